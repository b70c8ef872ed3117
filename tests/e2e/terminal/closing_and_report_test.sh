#!/usr/bin/env bash
# Leaving through "E&xit": every closing box of this machine in order, one at a time,
# then exit status 0, the terminal given back and the report's exact bytes in the
# directory vedudav was started in, replacing a longer old one, and a line on the
# terminal saying where it is.
. "$(dirname "$0")/terminal_harness.sh"

head -c 5000 /dev/zero | tr '\0' 'x' >"$REPORT"   # an old, longer report
start_vedudav 80 25
wait_main_window
keys M-x
close_boxes_in_order 6
status=$(wait_exit_status)
[ "$status" = 0 ] || fail "exit status $status, expected 0"
expect_not_on_screen "ZOR"   # the terminal's own screen is back
expect_told "vedudav: the report is in $(cd "$RUN_DIR" && pwd -P)/VEDUDAV.TXT"
cmp <(expected_report) "$REPORT" || { od -c "$REPORT" | head -40 >&2; fail "the report differs"; }
[ -s "$SCRATCH/stderr" ] && fail "standard error: $(cat "$SCRATCH/stderr")"

# The same boxes when the window is closed with Alt+F4.
rm -f "$SCRATCH/status"
tmx kill-server
start_vedudav 80 25
wait_main_window
keys M-F4
close_boxes_in_order 6
status=$(wait_exit_status)
[ "$status" = 0 ] || fail "exit status $status after Alt+F4, expected 0"

# And through the system menu itself, opened with Alt+Space, where the desktop keeps
# Alt+F4 for its own.
rm -f "$SCRATCH/status"
tmx kill-server
start_vedudav 80 25
wait_main_window
keys M-Space
wait_for "Alt+F4"
keys c
close_boxes_in_order 6
status=$(wait_exit_status)
[ "$status" = 0 ] || fail "exit status $status after the system menu's Close, expected 0"
echo PASS

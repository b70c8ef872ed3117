#!/usr/bin/env bash
# A read-only VEDUDAV.TXT: the "File I/O Error" box, then the diagnosis as usual, the
# closing summary without the report note, the file exactly as it was, and a line on the
# terminal that no report could be written.
. "$(dirname "$0")/terminal_harness.sh"

printf 'an older report\r\n' >"$REPORT"
chmod 444 "$REPORT"
cp -p "$REPORT" "$SCRATCH/before"
start_vedudav 80 25
wait_for "Unable to create the output file."
expect_on_screen "File I/O Error"
keys Enter
wait_gone "Unable to create the output file."
wait_main_window
keys M-x
close_boxes_in_order 5
status=$(wait_exit_status)
[ "$status" = 0 ] || fail "exit status $status, expected 0"
expect_told "vedudav: no report could be written: $(cd "$RUN_DIR" && pwd -P)/VEDUDAV.TXT could not be created"
cmp "$SCRATCH/before" "$REPORT" || fail "the read-only report was changed"
[ "$(stat -c %a "$REPORT")" = 444 ] || fail "the report's permissions changed"
echo PASS

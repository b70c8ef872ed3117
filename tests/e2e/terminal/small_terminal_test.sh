#!/usr/bin/env bash
# A terminal too small even for 80x24 shows only the notice: what it lacks, how to get
# it, and how to leave. Until the screen can be seen nothing starts: no diagnosis, no
# report (Ctrl+C then leaves an old one untouched), and keys typed meanwhile are dropped.
# Once the terminal fits the window comes; shrunk again later, the notice comes back.
. "$(dirname "$0")/terminal_harness.sh"

printf 'an older report\r\n' >"$REPORT"
cp -p "$REPORT" "$SCRATCH/before"
start_vedudav 80 23
wait_for "Please enlarge the window by a row: vedudav needs 80x24 (it is 80x23 now)."
expect_on_screen "An xterm started with -geometry 80x25 has the whole screen."
expect_on_screen "Ctrl+C ends vedudav."
expect_not_on_screen "resize"
expect_not_on_screen "CPU Type"
sleep 0.3
cmp -s "$SCRATCH/before" "$REPORT" || fail "the report was replaced while the notice showed"
[ -s "$SCRATCH/status" ] && fail "vedudav ended in a small terminal"

# Alt+X, then Esc, unseen: neither the closing summary nor its first box is closed.
keys M-x
sleep 0.3
keys Escape
sleep 0.3
tmx resize-window -t t -x 80 -y 25
wait_main_window
expect_at 2 17 "CPU Type: 80486 - Ok"
expect_not_on_screen "Please enlarge"
for box in "${CLOSING_BOXES[@]}"; do expect_not_on_screen "$box"; done
cmp -s "$SCRATCH/before" "$REPORT" && fail "no report once the window showed"

# Shrinking again brings the notice back, wrapped to the width; Alt+A typed now is
# dropped too.
tmx resize-window -t t -x 40 -y 25
wait_for "Please enlarge the window by 40"
expect_on_screen "(it is 40x25 now)."
keys M-a
sleep 0.3
tmx resize-window -t t -x 90 -y 28
wait_for "CPU Type: 80486 - Ok"
sleep 0.3
expect_not_on_screen "Use this utility"
tmx kill-server

# Ctrl+C on the notice at the start: status 130, and the old report as it was.
cp -p "$SCRATCH/before" "$REPORT"
rm -f "$SCRATCH/status"
start_vedudav 60 24
wait_for "Please enlarge the window by 20 columns"
keys C-c
status=$(wait_exit_status)
[ "$status" = 130 ] || fail "status $status after Ctrl+C, expected 130"
wait_gone "Please enlarge"
cmp -s "$SCRATCH/before" "$REPORT" || fail "Ctrl+C on the notice changed the old report"
echo PASS

#!/usr/bin/env bash
# A terminal smaller than 80x25 (80x24 is most terminals' default) shows only the notice:
# how to get the size and how to leave. Keys typed meanwhile are dropped, so that nothing
# acts unseen; once the terminal fits the window comes back as it was. Ctrl+C still ends
# the program and gives the terminal back.
. "$(dirname "$0")/terminal_harness.sh"

start_vedudav 80 24
wait_for "Please enlarge this terminal to 80x25 (it is 80x24 now)."
expect_on_screen "In xterm: Ctrl+Z, then resize -s 25 80, then fg."
expect_on_screen "Ctrl+C ends vedudav."
expect_not_on_screen "CPU Type"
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

# Shrinking again brings the notice back, wrapped to the width; Alt+A typed now is
# dropped too.
tmx resize-window -t t -x 40 -y 25
wait_for "Please enlarge this terminal to 80x25"
expect_on_screen "(it is 40x25 now)."
keys M-a
sleep 0.3
tmx resize-window -t t -x 90 -y 28
wait_for "CPU Type: 80486 - Ok"
sleep 0.3
expect_not_on_screen "Use this utility"
tmx kill-server

# Ctrl+C on the notice.
start_vedudav 80 24
wait_for "Please enlarge this terminal"
keys C-c
status=$(wait_exit_status)
[ "$status" = 130 ] || fail "status $status after Ctrl+C, expected 130"
wait_gone "Please enlarge"
echo PASS

#!/usr/bin/env bash
# A terminal smaller than 80x25 shows only the notice to enlarge it; keys typed meanwhile
# wait, and once it fits the window comes back and they take effect.
. "$(dirname "$0")/terminal_harness.sh"

start_vedudav 60 20
wait_for "Please enlarge this terminal to 80x25"
expect_not_on_screen "CPU Type"
[ -s "$SCRATCH/status" ] && fail "vedudav ended in a small terminal"

tmx resize-window -t t -x 80 -y 25
wait_main_window
expect_at 2 17 "CPU Type: 80486 - Ok"
expect_not_on_screen "Please enlarge"

# Shrinking again brings the notice back; Alt+A typed now opens the About window only
# once the terminal fits again.
tmx resize-window -t t -x 79 -y 25
wait_for "Please enlarge this terminal to 80x25"
keys M-a
sleep 0.3
expect_not_on_screen "Use this utility"
tmx resize-window -t t -x 90 -y 28
wait_for "Use this utility to determine"
expect_at 2 17 "CPU Type: 80486 - Ok"
echo PASS

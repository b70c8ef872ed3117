#!/usr/bin/env bash
# Ctrl+Z in an interactive shell, the terminal resized while vedudav is stopped, then
# fg: the screen is measured again and drawn for the terminal's real size at once, not
# at the next key.
. "$(dirname "$0")/terminal_harness.sh"

printf 'PS1="$ "\n' >"$SCRATCH/bashrc"
new_session 80 25 "bash --noprofile --rcfile $SCRATCH/bashrc -i"
wait_for "$ "
keys -l "$VEDUDAV; echo status=\$?"
keys Enter
wait_main_window

suspend_and_resize() {
  keys C-z
  wait_for "Stopped"
  tmx resize-window -t t -x "$1" -y "$2"
  keys -l "clear; fg"
  keys Enter
}

# Shrunk while stopped: the notice, not a cut-off window.
suspend_and_resize 80 23
wait_for "Please enlarge the window by a row: vedudav needs 80x24 (it is 80x23 now)."
expect_not_on_screen "CPU Type"

# Enlarged while stopped: the window, centred, and no notice.
suspend_and_resize 100 31
ORIGIN_ROW=3
ORIGIN_COLUMN=10
wait_for "No VESA Driver Installed"
expect_at 2 17 "CPU Type: 80486 - Ok"
expect_not_on_screen "Please enlarge"

# It still takes keys: Alt+X starts the closing summary.
keys M-x
wait_for "${CLOSING_BOXES[0]}"
echo PASS

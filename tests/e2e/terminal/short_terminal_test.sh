#!/usr/bin/env bash
# 80x24, most terminals' default: the screen without its last row, which holds only the
# main window's lower frame line. Every screen the program shows is compared with the
# same screen in an 80x25 terminal driven alike: the 24 rows are its first 24, and the
# row left out is that frame line or blank, so no window, box or menu loses a cell. The
# mouse works on the rows shown. An 80x25 terminal with tmux's status line in it gives
# tmux's window 24 rows, and the program shows there too.
. "$(dirname "$0")/terminal_harness.sh"

mkdir "$SCRATCH/reference"
keys() { tmx send-keys -t t "$@"; tmx send-keys -t r "$@"; }

same_as_25_rows() {
  local step view reference lost
  for ((step = 0; step < WAIT_STEPS; step++)); do
    view=$(tmx capture-pane -p -N -t t)
    reference=$(tmx capture-pane -p -N -t r)
    lost=$(sed -n 25p <<<"$reference")
    if [ "$view" == "$(sed -n 1,24p <<<"$reference")" ]; then
      [[ $lost =~ ^(╚═{78}╝|└─{78}┘|\ *)$ ]] || fail "$1: the row left out holds \"$lost\""
      return 0
    fi
    sleep "$POLL_S"
  done
  fail "$1: the 24 rows are not the 80x25 screen's first 24; at 80x25:"$'\n'"$reference"
}

start_both() {
  rm -f "$SCRATCH/status"
  start_vedudav 80 24
  tmx new-session -d -s r -x 80 -y 25 -c "$SCRATCH/reference" "$VEDUDAV; exec sleep 600"
}
start_both
expect_not_on_screen "Please enlarge"
walk_every_screen same_as_25_rows
tmx kill-server

# The "File I/O Error" box of a report that cannot be replaced.
for dir in "$RUN_DIR" "$SCRATCH/reference"; do
  printf 'an older report\r\n' >"$dir/VEDUDAV.TXT"
  chmod 444 "$dir/VEDUDAV.TXT"
done
start_both
wait_for "Unable to create the output file."
same_as_25_rows "the File I/O Error box"
tmx kill-server
rm -f "$RUN_DIR/VEDUDAV.TXT"
keys() { tmx send-keys -t t "$@"; }

# The mouse on the rows shown: "&About", its "Ok", then "E&xit".
rm -f "$SCRATCH/status"
start_vedudav 80 24
wait_main_window
click 12 72
wait_for "Use this utility to determine"
click 15 50
wait_gone "Use this utility to determine"
click 9 72
wait_for "${CLOSING_BOXES[0]}"
tmx kill-server

# An 80x25 terminal running tmux with its status line: tmux's window has 24 rows. The
# outer tmux is the terminal; the inner one, with its status line on, runs vedudav.
INNER="tmux -L $SOCKET-inner -f /dev/null"
inner_cleanup() { $INNER kill-server 2>/dev/null; cleanup; }
trap inner_cleanup EXIT
rm -f "$SCRATCH/status"
printf '#!/bin/sh\nexec %s new-session -s inner "sh %s"\n' "$INNER" "$SCRATCH/run.sh" >"$SCRATCH/inner.sh"
printf '#!/bin/sh\n"%s"\necho $? >"%s/status"\nexec sleep 600\n' "$VEDUDAV" "$SCRATCH" >"$SCRATCH/run.sh"
new_session 80 25 "sh $SCRATCH/inner.sh"
wait_main_window
[ "$($INNER display-message -p -t inner '#{status} #{window_height}')" == "on 24" ] ||
  fail "tmux's window is not 24 rows under its status line"
expect_at 0 0 "╔[≡]"
expect_at 23 2 "└───"
[[ $(screen | sed -n 25p) == "[inner]"* ]] || fail "no status line in the last row"
keys M-a
wait_for "Use this utility to determine"
keys Escape
wait_gone "Use this utility to determine"
keys M-x
close_boxes_in_order 6
[ "$(wait_exit_status)" = 0 ] || fail "exit status $(cat "$SCRATCH/status"), expected 0"
echo PASS

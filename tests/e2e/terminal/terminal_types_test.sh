#!/usr/bin/env bash
# What vedudav makes of the terminal's type: one that cannot place the cursor or clear
# the screen is refused with one line and status 2; without colour (vt100) nothing
# disabled stands out, the cursor rests on the focused control and only the active
# window's focused button is in reverse video; in a locale that is
# not UTF-8 the lines come from the terminal's own line-drawing set, or + - | = where it
# has none.
. "$(dirname "$0")/terminal_harness.sh"

# Terminal descriptions of our own: screen without cursor addressing, without clearing,
# without a line-drawing set.
export TERMINFO=$SCRATCH/terminfo
infocmp -x screen >"$SCRATCH/screen.src" || fail "no terminal description of screen"
for name in nocup noclear noacs; do
  case $name in
    nocup) drop='cup' ;;
    noclear) drop='clear' ;;
    noacs) drop='acsc\|enacs\|smacs\|rmacs' ;;
  esac
  sed -e "s/^screen|[^,]*,/$name|screen without $drop,/" -e "s/\\b\\($drop\\)=\\([^,\\\\]\\|\\\\.\\)*,//g" \
    "$SCRATCH/screen.src" >"$SCRATCH/$name.src"
  tic -x -o "$TERMINFO" "$SCRATCH/$name.src" 2>/dev/null || fail "tic $name"
done

expect_refused() {
  local term=$1 why=$2
  RUN_ENV="TERM=$term"
  rm -f "$SCRATCH/status"
  start_vedudav 80 25
  local status
  status=$(wait_exit_status)
  [ "$status" = 2 ] || fail "TERM=$term: exit status $status, expected 2"
  [ "$(wc -l <"$SCRATCH/stderr")" = 1 ] || fail "TERM=$term: standard error is not one line: $(cat "$SCRATCH/stderr")"
  grep -qF "$why" "$SCRATCH/stderr" || fail "TERM=$term: standard error says $(cat "$SCRATCH/stderr")"
  [ ! -e "$REPORT" ] || fail "TERM=$term: a report was written"
  tmx kill-server
}
expect_refused dumb "cannot place the cursor or clear the screen"
expect_refused nocup "cannot place the cursor or clear the screen"
expect_refused noclear "cannot place the cursor or clear the screen"
expect_refused no-such-terminal "the terminal type TERM=no-such-terminal is unknown"

# vt100: no colour, no way to hide the cursor.
RUN_ENV="TERM=vt100"
start_vedudav 80 25
wait_main_window
wait_cursor_at 16 3    # the empty list's first line
keys Tab
wait_cursor_at 9 71    # the "E" of "Exit"
keys BTab
wait_cursor_at 16 3
# The system menu's disabled entries are plain or dim, never bold or reversed; its
# usable Close is reversed.
keys M-Space
wait_for "Restore"
for row in 2 3 4 5 6; do
  look=$(cell_look "$row" 3)
  [[ $look == plain || $look == dim ]] || fail "disabled entry on row $row is drawn $look"
done
[ "$(cell_look 8 3)" == reverse ] || fail "Close is drawn $(cell_look 8 3)"
keys Escape
wait_gone "Restore"
# With About open only its Ok looks focused, not the main window's About behind it; once
# About is closed, the main window's About is the focused one again.
keys M-a
wait_for "Use this utility to determine"
wait_cursor_at 15 53   # the "O" of "Ok"
[[ $(cell_look 15 54) == *reverse* ]] || fail "the focused Ok is drawn $(cell_look 15 54)"
[[ $(cell_look 12 72) != *reverse* ]] || fail "the main window's About behind the box looks focused"
keys Escape
wait_cursor_at 12 70
[[ $(cell_look 12 72) == *reverse* ]] || fail "the focused About is drawn $(cell_look 12 72)"
tmx kill-server

# LANG=C: the frame and the list's border from the line-drawing set (tmux shows such a
# cell as the letter naming it), the system-menu mark as "=".
RUN_ENV="LC_ALL=C"
start_vedudav 80 25
wait_for "No VESA Driver Installed"
expect_at 0 0 "l[=]"
expect_at 0 79 "k"
expect_at 12 79 "x"
expect_at 15 2 "lqqqq"
expect_at 24 0 "mqqqq"
tmx capture-pane -p -e -t t | grep -q $'\x0e' || fail "no cell is drawn in the line-drawing set"
tmx kill-server

RUN_ENV="LC_ALL=C TERM=noacs"
start_vedudav 80 25
wait_for "No VESA Driver Installed"
expect_at 0 0 "+[=]"
expect_at 12 79 "|"
expect_at 15 2 "+----"
expect_at 24 0 "+===="
echo PASS

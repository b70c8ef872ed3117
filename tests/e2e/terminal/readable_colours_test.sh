#!/usr/bin/env bash
# Every screen the program shows, at 8, 16 and 256 colours and without colour: no
# character has its background's colour, and none is white on light grey at 16 colours
# (Debian's xterm is TERM=xterm, 8 colours; its 16-colour white is almost its light
# grey). At 256 colours the PC's own colours are drawn, the access key of the focused
# button white on light grey as on the PC.
. "$(dirname "$0")/terminal_harness.sh"

# A 16-colour xterm of our own: xterm-256color cut to 16 colours (xterm-16color comes
# with a package the tests do not need otherwise).
export TERMINFO=$SCRATCH/terminfo
infocmp -x xterm-256color |
  sed -e 's/^xterm-256color|[^,]*,/xterm-16|xterm with 16 colours,/' \
      -e 's/colors#[0-9x]*/colors#16/' -e 's/pairs#[0-9x]*/pairs#256/' >"$SCRATCH/xterm-16.src"
tic -x -o "$TERMINFO" "$SCRATCH/xterm-16.src" 2>/dev/null || fail "tic xterm-16"
[ "$(tput -T xterm-16 colors)" = 16 ] || fail "xterm-16 does not have 16 colours"

DEPTH=""
check_readable() {
  local bad
  bad=$(tmx capture-pane -p -e -t t | python3 "$(dirname "$0")/readable_cells.py" "$DEPTH") ||
    fail "$1 at $DEPTH colours: characters that do not stand out:"$'\n'"$bad"
}

for run in xterm:8 xterm-16:16 xterm-256color:256 vt100:none; do
  DEPTH=${run#*:}
  RUN_ENV="TERM=${run%%:*}"
  [ "$(tput -T "${run%%:*}" colors)" = "${DEPTH/none/-1}" ] || fail "TERM=${run%%:*} is not $DEPTH colours"
  rm -f "$SCRATCH/status"
  start_vedudav 80 25
  walk_every_screen check_readable
  tmx kill-server
  rm -f "$SCRATCH/status"
  walk_file_error_box check_readable 80 25
done

# The focused "Exit" at 16 colours: its access key black and underlined on the light
# grey face; at 256 colours white (231) on light grey (248), as on the PC.
for run in xterm-16:'\[30m' xterm-256color:'\[38;5;231m'; do
  RUN_ENV="TERM=${run%%:*}"
  rm -f "$SCRATCH/status"
  start_vedudav 80 25
  wait_main_window
  keys Tab
  wait_cursor_at 9 71
  row=$(tmx capture-pane -p -e -t t | sed -n 10p)
  grep -q "${run#*:}x" <<<"$row" || fail "TERM=${run%%:*}: the focused Exit's x is not drawn ${run#*:}: $(cat -v <<<"$row")"
  [ "${run%%:*}" = xterm-16 ] && [[ $(cell_look 9 72) != *underline* ]] && fail "the access key is drawn $(cell_look 9 72)"
  tmx kill-server
done
echo PASS

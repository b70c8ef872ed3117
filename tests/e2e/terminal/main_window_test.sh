#!/usr/bin/env bash
# The main window as the terminal shows it: maximised over the 80x25 screen, each naming
# label ending at column 25 with its finding one column after it, the buttons at the
# right and the list below; a larger terminal shows the screen centred.
. "$(dirname "$0")/terminal_harness.sh"

check_main_window() {
  # The double-line frame on the screen's edges, the caption in its top line.
  expect_at 24 0 "╚"
  expect_at 24 79 "╝"
  expect_at 24 1 "══════════════════════════════════════════════════════════════════════════════"
  local row
  for ((row = 1; row <= 23; row++)); do
    expect_at "$row" 0 "║"
    expect_at "$row" 79 "║"
  done
  expect_within 0 1 78 "ZOR System Diagnosis"

  # Naming labels (screen column = inside column + 1) and the findings beside them.
  expect_at 2 17 "CPU Type: 80486 - Ok"
  expect_at 3 14 "XMS Version: ?.??"
  expect_at 4 3 "Memory Manager Version: ?.??"
  expect_at 5 5 "Free Extended Memory: ?????????"
  expect_at 7 5 "Mouse Driver Version: No Microsoft Compatible Mouse Installed"
  expect_at 8 5 "Voyetra Audio Driver: No Voyetra Driver Installed"
  expect_at 10 11 "VESA Driver ID: No VESA Driver Installed"
  expect_at 11 6 "VESA Driver Version: ?.??"
  expect_at 14 4 "Availible Hi-Color VESA Modes:"

  # The buttons' captions inside their faces (rows 8 to 10 and 11 to 13, columns 68 to 77), the "&" not shown.
  expect_within 9 68 10 "Exit"
  expect_within 12 68 10 "About"
  expect_not_on_screen "&"

  # The list's single-line border at rows 15 to 23, columns 2 to 78, and no item in it.
  expect_at 15 2 "┌"
  expect_at 23 2 "└"
  for ((row = 16; row <= 22; row++)); do
    expect_at "$row" 2 "│                                                                           "
  done
  expect_not_on_screen "Mode "
}

start_vedudav 80 25
wait_main_window
check_main_window

# The title's colours are the PC's white on red, from the fixed entries of the 256-colour
# table (231 on 124) rather than the theme's own first 16.
tmx capture-pane -p -e -t t | sed -n 1p | grep -qF "38;5;231" || fail "the title is not drawn in white 231"
tmx capture-pane -p -e -t t | sed -n 1p | grep -qF "48;5;124" || fail "the title is not on red 124"
tmx kill-server

# A larger terminal, 132x43: the same window centred (rows 9 to 33, columns 26 to 105),
# the terminal's own blank cells in its own colours all around it, and the mouse
# counted from where the screen stands.
ORIGIN_ROW=9
ORIGIN_COLUMN=26
start_vedudav 132 43
wait_main_window
check_main_window
for ((row = 0; row < 43; row++)); do
  line=$(screen | sed -n "$((row + 1))p")
  if [ "$row" -ge 9 ] && [ "$row" -le 33 ]; then
    rest="${line:0:26}${line:106}"
  else
    rest=$line
  fi
  [ -z "${rest// /}" ] || fail "row $row is not clear around the screen: \"$rest\""
done
# Rows above and below, and the columns left of the screen, carry no colour of ours
# (tmux starts a line by going back to the default colours).
coloured=$(tmx capture-pane -p -e -t t | sed 's/\x1b\[\(39\|49\|0\)m//g')
for row in 0 8 34 42; do
  [ -z "$(sed -n "$((row + 1))p" <<<"$coloured" | tr -d ' ')" ] || fail "row $row is coloured"
done
sed -n 10,34p <<<"$coloured" | grep -qv $'^ \{26\}\e' && fail "a row is coloured left of the screen"
click 12 72   # "&About"
wait_for "Use this utility to determine"
expect_at 7 39 "Use this utility to determine"
echo PASS

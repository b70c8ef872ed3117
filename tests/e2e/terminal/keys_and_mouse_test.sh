#!/usr/bin/env bash
# Driving the main window from the terminal: Tab and Enter, Alt+A and Esc, Shift+Tab,
# and mouse presses reported by the terminal; the cursor marks the focus.
. "$(dirname "$0")/terminal_harness.sh"
ABOUT_TEXT="Use this utility to determine"

start_vedudav 80 25
wait_main_window

# The focus starts on the empty list, and the text cursor shows it in the list's first
# line; it follows the focus to the start of each button's caption. Two Tabs reach
# "&About", whose Enter opens the About window over the main window (screen rows 5 to
# 18, columns 9 to 69).
wait_cursor_at 16 3
keys Tab
wait_cursor_at 9 71
keys Tab
wait_cursor_at 12 70
keys Enter
wait_for "$ABOUT_TEXT"
expect_at 7 39 "$ABOUT_TEXT"
expect_at 8 39 "the compatibility of the ZOR"
expect_at 9 39 "animation builder and player"
expect_at 10 39 "software on your computer."
expect_within 5 9 61 "About"
expect_at 2 17 "CPU Type: 80486 - Ok"   # the main window still stands behind it

# Esc closes it (after a pause, so that it is not taken for the start of a sequence).
keys Escape
wait_gone "$ABOUT_TEXT"
expect_at 2 17 "CPU Type: 80486 - Ok"

# Only the left button presses: the right and the middle one on "&About" (rows 11 to
# 13, columns 68 to 77) or on the system-menu box do nothing, nor does the wheel.
click 12 72 2
click 12 72 1
click 0 2 2
wheel_down 12 72
sleep 0.3
expect_not_on_screen "$ABOUT_TEXT"
expect_not_on_screen "Restore"

# Alt+A presses "&About" from wherever the focus is.
keys M-a
wait_for "$ABOUT_TEXT"
# A click on "Ok" (rows 14 to 16, columns 49 to 58) closes it.
click 15 53
wait_gone "$ABOUT_TEXT"

# A click on "&About" (rows 11 to 13, columns 68 to 77) opens it again, and Enter closes it.
click 12 72
wait_for "$ABOUT_TEXT"
keys Enter
wait_gone "$ABOUT_TEXT"

# The focus is on "&About" now: Tab wraps to the list, Shift+Tab comes back to "&About".
keys Tab
keys BTab
keys Enter
wait_for "$ABOUT_TEXT"
keys Escape
wait_gone "$ABOUT_TEXT"

# Enter with the focus on the list presses "E&xit": the closing summary begins.
keys Tab
keys Enter
wait_for "${CLOSING_BOXES[0]}"
expect_not_on_screen "CPU Type:"
echo PASS

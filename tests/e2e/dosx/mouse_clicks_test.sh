#!/usr/bin/env bash
# The int 33h mouse, driven through the emulator: DOSBox-X's own mouse driver on its
# plain VGA machine (16 MB with XMS, nothing on int 7Fh). "&About" is clicked, then its
# "Ok", then "E&xit" and the OK of each of the four closing boxes (no VESA driver, no
# Voyetra driver, "Critical Message", "Exit to Dos"); the run must end after exactly
# these clicks, with no key given.
#
# Each click waits for the screen it is meant for, read as the background colour of
# one cell: the active window's title bar is red (appearance setting 16 is 4 from the
# load event on), the main window blue, the boxes light grey on black. A message box
# of h text lines (at most 76 columns wide, the texts wrapped at blanks) is h + 7 rows
# high and centred: its title row, an empty row, the text, an empty row, the three
# rows of OK, its bottom row. OK is centred too, so column 39 is always on it.
. "$(dirname "$0")/dosx_run.sh"

cp "$EXE" "$WORK/c/"
{
  ReportHeader
  CrLf "CPU Type = 80486 - Ok"
  CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
  CrLf "Free Extended Memory=$(( $(DosboxFreeXmsKb 16 false) * 1024 ))"
  CrLf "Mouse Driver Version=8.5"
  CrLf "Voyetra Driver=None"
  CrLf "Vesa Driver=None" "Vesa Driver Version=?.??"
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
} > "$WORK/expected.txt"

# Screen rows and columns; the main window's controls are one further down and to the
# right than their places inside it.
cat > "$WORK/steps.txt" <<STEPS
await-file VEDUDAV.TXT $WORK/expected.txt   the diagnosis is over: its report is closed
click 12 72     "&About": rows 11-13, columns 68-77
await-cell 5 39 4   the About window is active: its title bar on screen row 5
click 15 53     its "Ok": rows 14-16, columns 49-58
await-cell 0 39 4   the main window is active again
move 3 40       the pointer off the place where "Ok" was
await-cell 15 53 1  the list box there again: the pointer's cursor was hidden while it was drawn
click 9 72      "E&xit": rows 8-10, columns 68-77
await-cell 7 39 4   the no-VESA box: heading, empty line, 2 detail lines; rows 7-17
click 15 39     its OK
await-cell 6 39 4   the no-Voyetra box: heading, empty line, 3 detail lines; rows 6-17
click 15 39     its OK
await-cell 8 39 4   "Critical Message": 2 lines; rows 8-16
click 14 39     its OK
await-cell 6 39 4   "Exit to Dos": the request in 3 lines, the BBS line, an empty line, the sign-off; rows 6-18
click 16 39     its OK: the program ends
STEPS

MACHINE=vgaonly MOUSE_STEPS=$WORK/steps.txt RunDosx
CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: About, Ok, Exit and four closing boxes clicked with the mouse"

#!/usr/bin/env bash
# The hardware cursor shows the focus. A plain VGA card without a VESA BIOS leaves the
# list of modes empty. SCRDUMP.COM copies the screen and the BIOS's cursor at each
# keystroke read: the main window with the empty list focused, then after Tab with
# "Exit" focused, then the four closing boxes (no VESA driver, the Voyetra warning,
# "Critical Message", "Exit to Dos"). The cursor must be shown at each, on the list's
# first line just inside its frame, on the "E" of "Exit", and on the "O" of each "OK".
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
MACHINE=vgaonly BEFORE_RUN='C:\SCRDUMP.COM'$'\nC:' AFTER_RUN='C:\SCRDUMP.COM W' \
  RunDosbox $KEY_TAB $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER

python3 - "$WORK/c/SCREENS.BIN" "$WORK/c/CURSORS.BIN" <<'PY'
import sys

screens_data = open(sys.argv[1], "rb").read()
cursors_data = open(sys.argv[2], "rb").read()
screens = [screens_data[i:i + 4000] for i in range(0, len(screens_data), 4000)]
cursors = [cursors_data[i:i + 4] for i in range(0, len(cursors_data), 4)]
failures = []

def check(condition, what):
    if not condition:
        failures.append(what)

def char(screen, row, column):
    return screen[row * 160 + column * 2]

names = ["the main window", "the main window after Tab"] + [f"closing box {n}" for n in range(1, 5)]
check(len(screens) == len(names), f"{len(screens)} keystroke reads, not {len(names)}")
for number, (screen, cursor) in enumerate(zip(screens, cursors)):
    column, row, end_line, start_line = cursor
    where = f"{names[number]}: cursor at row {row} column {column}, shape {start_line:02X}{end_line:02X}h"
    if start_line & 0x20 or row >= 25 or column >= 80:
        failures.append(f"{where}: not shown")
        continue
    if number == 0:
        # Just inside the list's frame: its left side to the left, its corner above that,
        # and the line itself empty.
        check(char(screen, row, column - 1) in (0xB3, 0xBA) and
              char(screen, row - 1, column - 1) in (0xDA, 0xC9) and char(screen, row, column) == 0x20,
              f"{where}: not on the empty list's first line")
    elif number == 1:
        check(bytes(screen[row * 160 + column * 2:row * 160 + column * 2 + 8:2]) == b"Exit",
              f"{where}: not on the E of Exit")
    else:
        check(bytes(screen[row * 160 + column * 2:row * 160 + column * 2 + 4:2]) == b"OK",
              f"{where}: not on the O of OK")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
echo "PASS: the hardware cursor shows the focus"

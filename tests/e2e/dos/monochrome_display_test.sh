#!/usr/bin/env bash
# A Hercules card (machine=hercules): the BIOS is in mode 7 with text memory at B000h,
# and there is no VESA BIOS. SCRDUMP.COM copies B000h at each keystroke the program
# reads: the main window before Alt+X, then the four closing boxes (no VESA driver, the
# Voyetra warning, "Critical Message", "Exit to Dos"), each closed with Enter. The copies
# must show the window and the boxes in the three attributes every monochrome card shows
# alike (07h normal, 0Fh intense, 70h reverse): the frame and the texts normal, the
# title bar and the message boxes reverse, the access keys intense. The report is the
# one any machine with these drivers gives.
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
MACHINE=hercules BEFORE_RUN='C:\SCRDUMP.COM'$'\nC:' AFTER_RUN='C:\SCRDUMP.COM W' \
  RunDosbox $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER

{
  ReportHeader
  CrLf "CPU Type = 80486 - Ok"
  CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
  CrLf "Free Extended Memory=$(( $(DosboxFreeXmsKb 16 true) * 1024 ))"
  CrLf "Mouse Driver Version=8.5"
  CrLf "Voyetra Driver=None"
  # DOSBox's Hercules BIOS has no VBE: function 4F00h comes back unsupported.
  CrLf "Vesa Driver=None" "Vesa Driver Version=?.??"
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
} > "$WORK/expected.txt"
CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"

FREE_BYTES=$(( $(DosboxFreeXmsKb 16 true) * 1024 )) python3 - "$WORK/c/SCREENS.BIN" <<'PY'
import os
import sys

NORMAL, INTENSE, REVERSE = 0x07, 0x0F, 0x70
# DOSBox's mouse driver shows its text cursor in the middle of the screen, where the
# pointer starts, by turning the cell's attribute around (XOR 77h); it is not the
# program's.
MOUSE_CURSOR = (12, 40)
data = open(sys.argv[1], "rb").read()
screens = [data[i:i + 4000] for i in range(0, len(data), 4000)]
failures = []

def check(condition, what):
    if not condition:
        failures.append(what)

def text(screen, row):
    return bytes(screen[row * 160:(row + 1) * 160:2]).decode("cp437")

def attribute(screen, row, column):
    return screen[row * 160 + column * 2 + 1]

def find(screen, words):
    """(row, column) of the first cell of `words`, or None."""
    for row in range(25):
        column = text(screen, row).find(words)
        if column >= 0:
            return row, column
    return None

def shown_as(screen, words, wanted):
    place = find(screen, words)
    check(place is not None, f"{words!r} is not on the screen")
    if place:
        row, column = place
        got = {attribute(screen, row, column + i) for i in range(len(words))
               if words[i] != " " and (row, column + i) != MOUSE_CURSOR}
        check(got == {wanted}, f"{words!r} in attributes {sorted(map(hex, got))}, not {wanted:#04x}")

check(len(screens) == 5, f"{len(screens)} keystroke reads, not 5")
for number, screen in enumerate(screens):
    odd = {attribute(screen, r, c) for r in range(25) for c in range(80)} - {NORMAL, INTENSE, REVERSE}
    check(not odd, f"screen {number}: attributes {sorted(map(hex, odd))} outside 07h, 0Fh and 70h")

if screens:
    window = screens[0]
    shown_as(window, "ZOR System Diagnosis", REVERSE)
    check(attribute(window, 0, 0) == NORMAL and attribute(window, 24, 79) == NORMAL,
          "the window's frame corners are not normal")
    for label in ["CPU Type: 80486 - Ok", "XMS Version: 3.0", "Memory Manager Version: 3.1",
                  "Free Extended Memory: " + os.environ["FREE_BYTES"], "Mouse Driver Version: 8.5",
                  "Voyetra Audio Driver: No Voyetra Driver Installed",
                  "VESA Driver ID: No VESA Driver Installed", "VESA Driver Version: ?.??"]:
        shown_as(window, label, NORMAL)
    # The access keys of "E&xit" and "&About".
    for caption, key in [(" Exit ", 2), (" About ", 1)]:
        place = find(window, caption)
        check(place is not None, f"no button {caption.strip()!r}")
        if place:
            check(attribute(window, place[0], place[1] + key) == INTENSE,
                  f"the access key of {caption.strip()!r} is not intense")
if len(screens) > 1:
    box = screens[1]
    shown_as(box, "ZOR Diagnostics - Error", REVERSE)
    shown_as(box, "The ZOR software will NOT run in your computers current configuration!", REVERSE)
    shown_as(box, "There is no VESA driver loaded. To resolve the problem, place a line in your", REVERSE)
    shown_as(box, "AUTOEXEC.BAT file to load your video cards VESA driver.", REVERSE)
    # The focused "OK" stands out from the reverse box the other way round.
    shown_as(box, "   OK   ", NORMAL)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
echo "PASS: a monochrome display shows the window and the boxes readable from B000h"

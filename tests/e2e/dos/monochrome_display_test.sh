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

free_bytes=$(( $(DosboxFreeXmsKb 16 true) * 1024 ))
python3 "$HERE/monochrome_screens.py" "$WORK/c/SCREENS.BIN" 5 \
  "CPU Type: 80486 - Ok" "XMS Version: 3.0" "Memory Manager Version: 3.1" \
  "Free Extended Memory: $free_bytes" "Mouse Driver Version: 8.5" \
  "Voyetra Audio Driver: No Voyetra Driver Installed" \
  "VESA Driver ID: No VESA Driver Installed" "VESA Driver Version: ?.??" -- \
  "ZOR Diagnostics - Error" \
  "The ZOR software will NOT run in your computers current configuration!" \
  "There is no VESA driver loaded. To resolve the problem, place a line in your" \
  "AUTOEXEC.BAT file to load your video cards VESA driver."
echo "PASS: a monochrome display shows the window and the boxes readable from B000h"

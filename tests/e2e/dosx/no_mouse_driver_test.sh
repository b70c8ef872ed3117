#!/usr/bin/env bash
# DOSBox-X with its mouse driver switched off (int33=false), on its plain VGA machine
# with a VMP driver stand-in on int 7Fh. The main window is closed with Alt+F4; four
# closing boxes follow: no VESA driver, no mouse ("Warning - No 100% Microsoft
# compatible mouse was detected."), "Critical Message", "Exit to Dos".
. "$(dirname "$0")/dosx_run.sh"

cp "$EXE" "$WORK/c/"
MACHINE=vgaonly INT33=false BEFORE_RUN='VMPSTUB.COM' \
  RunDosx $KEY_ALT_F4 $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER

{
  ReportHeader
  CrLf "CPU Type = 80486 - Ok"
  CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
  CrLf "Free Extended Memory=$(( $(DosboxFreeXmsKb 16 false) * 1024 ))"
  # Nothing answers function 24h, so BX stays 0.
  CrLf "Mouse Driver Version=None"
  CrLf "Voyetra Driver=Installed"
  CrLf "Vesa Driver=None" "Vesa Driver Version=?.??"
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
} > "$WORK/expected.txt"

CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: DOSBox-X without its mouse driver"

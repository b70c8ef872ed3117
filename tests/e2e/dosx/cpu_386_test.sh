#!/usr/bin/env bash
# DOSBox-X's 80386 (cputype=386: the alignment-check bit of EFLAGS cannot be changed) on
# its plain VGA machine (no VESA BIOS), 16 MB with XMS, its mouse driver, nothing on
# int 7Fh. Exit through Alt+X; four closing boxes follow, each closed with Enter: no
# VESA driver, no Voyetra driver, "Critical Message", "Exit to Dos".
. "$(dirname "$0")/dosx_run.sh"

cp "$EXE" "$WORK/c/"
CPUTYPE=386 MACHINE=vgaonly RunDosx $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER

{
  ReportHeader
  CrLf "CPU Type = 80386 - Ok - Fair Performance"
  # DOSBox-X's XMS driver answers version 0300h and driver revision 0301h, as DOSBox's.
  CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
  CrLf "Free Extended Memory=$(( $(DosboxFreeXmsKb 16 false) * 1024 ))"
  # Its mouse driver answers function 24h with BX = 0805h.
  CrLf "Mouse Driver Version=8.5"
  CrLf "Voyetra Driver=None"
  # Its int 10h knows function 4Fh only on the S3 card: AX comes back as 4F00h.
  CrLf "Vesa Driver=None" "Vesa Driver Version=?.??"
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
} > "$WORK/expected.txt"

CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: DOSBox-X's 80386 on plain VGA"

#!/usr/bin/env bash
# A plain VGA card (no VESA BIOS), 4 MB of memory, no mouse driver at all (int 33h
# vector emptied) and a VMP driver answering on int 7Fh. The main window is closed
# with Alt+F4 rather than Exit; five closing boxes follow: no VESA driver, limited
# extended memory, no mouse, "Critical Message", "Exit to Dos".
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
MACHINE=vgaonly MEMSIZE=4 BEFORE_RUN=$'C:\nNOMOUSE.COM\nVMPSTUB.COM' \
  RunDosbox $KEY_ALT_F4 $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER

free_kb=$(DosboxFreeXmsKb 4 true)   # 2880 KB: below the 3000 KB the program wants
{
  ReportHeader
  CrLf "CPU Type = 80486 - Ok"
  CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
  CrLf "Free Extended Memory=$((free_kb * 1024))"
  CrLf "Mouse Driver Version=None"
  CrLf "Voyetra Driver=Installed"
  # DOSBox's int 10h knows function 4Fh only on the S3 card: AX comes back as 4F00h.
  CrLf "Vesa Driver=None" "Vesa Driver Version=?.??"
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
} > "$WORK/expected.txt"

CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: VGA only, 4 MB, no mouse driver, VMP driver present"

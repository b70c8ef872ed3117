#!/usr/bin/env bash
# DOSBox's VBE 1.2 BIOS (machine=vesa_oldvbe) without XMS, a mouse driver reporting
# version 8.32 through a filter in front of DOSBox's own, and an int 7Fh routine that
# is not a VMP driver. Exit is pressed with Enter (the focus starts on the list, and
# Enter there presses the window's Enter button, Exit); four closing boxes follow: no
# XMS driver, no Voyetra driver, "Critical Message", "Exit to Dos".
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
MACHINE=vesa_oldvbe XMS=false BEFORE_RUN=$'C:\nMOUSEVER.COM\nVMPSTUB.COM -' \
  RunDosbox $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER

{
  ReportHeader
  CrLf "CPU Type = 80486 - Ok"
  NoXmsRows
  CrLf "Mouse Driver Version=8.32"
  # The routine returns AX = 564Dh unchanged: not a VMP driver.
  CrLf "Voyetra Driver=None"
  # The same OEM string with version 0102h; the VBE 1.2 mode list stops before the
  # 16Xh/17Xh/2XXh modes that VBE 2.0 adds.
  VesaRow "S3 Incorporated. Trio64"
  CrLf "Vesa Driver Version=1.2"
  ModeLine 0x10D 320 200 15
  ModeLine 0x10E 320 200 16
  ModeLine 0x110 640 480 15
  ModeLine 0x111 640 480 16
  ModeLine 0x113 800 600 15
  ModeLine 0x114 800 600 16
  ModeLine 0x116 1024 768 15
  ModeLine 0x117 1024 768 16
  Rule
  CrLf "One or more warnings occured!" "One or more critical errors occured!"
} > "$WORK/expected.txt"

CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: VBE 1.2, no XMS, mouse 8.32, a non-VMP int 7Fh routine"

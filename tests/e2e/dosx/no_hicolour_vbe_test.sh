#!/usr/bin/env bash
# Two VESA BIOSes of DOSBox-X whose mode lists hold no mode of 15 or 16 bits per pixel:
# VBE 1.0 (machine=vesa_oldvbe10), whose list stops before the hi-colour modes that VBE
# 1.2 added, and the S3 card's VBE 2.0 with those modes hidden ("allow 15bpp vesa
# modes" and "allow 16bpp vesa modes" off). A VMP driver stand-in answers on int 7Fh,
# so the only problem is the missing hi-colour mode. Exit is pressed with Enter (the
# focus starts on the list); three closing boxes follow: the bit-8 box ("Warning - No
# Hi-color VESA modes are available."), "Critical Message", "Exit to Dos".
. "$(dirname "$0")/dosx_run.sh"

cp "$EXE" "$WORK/c/"
while IFS='|' read -r machine video version; do
  rm -f "$WORK/c/VEDUDAV.TXT"
  MACHINE=$machine VIDEO=$video BEFORE_RUN='VMPSTUB.COM' \
    RunDosx $KEY_ENTER $KEY_ENTER $KEY_ENTER $KEY_ENTER
  {
    ReportHeader
    CrLf "CPU Type = 80486 - Ok"
    CrLf "XMS Version=3.0" "Extended Memory Manager Version=3.1"
    CrLf "Free Extended Memory=$(( $(DosboxFreeXmsKb 16 false) * 1024 ))"
    CrLf "Mouse Driver Version=8.5"
    CrLf "Voyetra Driver=Installed"
    # DOSBox-X's S3 BIOS gives the same OEM string as DOSBox's.
    VesaRow "S3 Incorporated. Trio64"
    CrLf "Vesa Driver Version=$version"
    CrLf "Hi-Color Vesa Modes=None"
    Rule
    CrLf "One or more critical errors occured!"
  } > "$WORK/expected.txt"
  CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
  echo "machine=$machine${video:+ ($video)}: VBE $version without hi-colour modes"
done <<CASES
vesa_oldvbe10||1.0
svga_s3|allow 15bpp vesa modes=false;allow 16bpp vesa modes=false|2.0
CASES
echo "PASS: a VESA BIOS without hi-colour modes"

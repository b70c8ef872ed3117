#!/usr/bin/env bash
# VEDUDAV.EXE on DOSBox's default machine: S3 Trio64 VESA BIOS, 16 MB with XMS and EMS,
# its mouse driver, nothing on int 7Fh. Exit through Alt+X, then the three closing
# boxes (the Voyetra warning, "Success", "Exit to Dos") each closed with Enter.
. "$(dirname "$0")/dosbox_run.sh"
. "$(dirname "$0")/default_machine_report.sh"

cp "$EXE" "$WORK/c/"
BEFORE_RUN='C:' RunDosbox $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER

DefaultMachineReport > "$WORK/expected.txt"

CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: default DOSBox machine"

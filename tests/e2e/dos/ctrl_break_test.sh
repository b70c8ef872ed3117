#!/usr/bin/env bash
# Ctrl+Break during the run. DOSBox's shell knows no BREAK command, so DOSTRAP.COM
# raises int 23h itself before every write of the report, as MS-DOS
# does with BREAK=ON when it finds a break pending; and Ctrl+Break's own keystroke
# (0000h) and Ctrl+C's (2E03h) wait in the keyboard buffer before the default machine's
# keys (Alt+X, then the three closing boxes). The program must ignore all three: exit
# status 0 after exactly those keys, and the whole report.
. "$(dirname "$0")/dosbox_run.sh"
. "$(dirname "$0")/default_machine_report.sh"

KEY_CTRL_BREAK=0000
KEY_CTRL_C=2E03
cp "$EXE" "$WORK/c/"
BEFORE_RUN='C:\DOSTRAP.COM B'$'\nC:' AFTER_RUN=$TRAP_TO_RESULT \
  RunDosbox $KEY_CTRL_BREAK $KEY_CTRL_C $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER

DefaultMachineReport > "$WORK/expected.txt"
CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: Ctrl+Break and Ctrl+C neither end the run nor count as keys"

#!/usr/bin/env bash
# The default machine behind OLDKBD.COM, a keyboard BIOS without the enhanced keyboard's
# functions 10h to 12h and with the enhanced-keyboard bit clear. The program must read
# the keys with functions 00h and 01h: the run ends by itself after exactly its keys
# (Alt+X and the three closing boxes), where asking 11h would find a key that was
# never pressed again and again, and the report is the default machine's.
. "$(dirname "$0")/dosbox_run.sh"
. "$(dirname "$0")/default_machine_report.sh"

cp "$EXE" "$WORK/c/"
SAFETY_SECONDS=40 BEFORE_RUN='C:\OLDKBD.COM'$'\nC:' \
  RunDosbox $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER

DefaultMachineReport > "$WORK/expected.txt"
CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
echo "PASS: a keyboard BIOS without the enhanced functions"

#!/usr/bin/env bash
# A VBE BIOS that writes the 512-byte form of its blocks: the controller information
# (4F00h) or the mode information (4F01h), with the bytes past the first 256 filled
# with A5h or with zeros. The blocks' fields are DOSBox's own, so every run gives the
# default machine's report byte for byte, after the default machine's keys: Alt+X, then
# the three closing boxes.
. "$(dirname "$0")/dosbox_run.sh"
. "$(dirname "$0")/default_machine_report.sh"

cp "$EXE" "$WORK/c/"
DefaultMachineReport > "$WORK/expected.txt"
for stand_in in "0 A5" "0 00" "1 A5" "1 00"; do
  rm -f "$WORK/c/VEDUDAV.TXT"
  BEFORE_RUN="C:\\VBE512.COM $stand_in"$'\nC:' \
    RunDosbox $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER
  CompareReport "$WORK/expected.txt" "$WORK/c/VEDUDAV.TXT"
  echo "ok: function 4F0${stand_in% *}h writing 512 bytes, fill ${stand_in#* }h"
done
echo "PASS: 512-byte VBE blocks leave the findings as they are"

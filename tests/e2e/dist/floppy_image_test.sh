#!/usr/bin/env bash
# build/dist/VEDUDAV.IMG as its users take it: a 1.44 MB FAT12 floppy holding this
# build's VEDUDAV.EXE and README.TXT, mounted as drive A: of DOSBox's default machine
# and the program run from there. Exit through Alt+X and the three closing boxes (the
# Voyetra warning, "Success", "Exit to Dos"); the report the program wrote onto the
# floppy, read back with mtools, is the one that machine must give.
. "$(dirname "$0")/../dos/dosbox_run.sh"
. "$(dirname "$0")/../dos/default_machine_report.sh"

img=$BUILD_DIR/dist/VEDUDAV.IMG
[ -f "$img" ] || { echo "FAIL: $img is missing (make dist)"; exit 1; }
# DOSBox writes the report into the image, and mtools opens it for writing: a copy.
cp "$img" "$WORK/VEDUDAV.IMG"
floppy=$WORK/VEDUDAV.IMG

[ "$(stat -c %s "$floppy")" = 1474560 ] || { echo "FAIL: the image is not 1,474,560 bytes"; exit 1; }
[ "$(minfo -i "$floppy" :: | sed -n 's/^sectors per fat: //p')" = 9 ] &&
  [ "$(dd if="$floppy" bs=1 skip=54 count=8 status=none)" = "FAT12   " ] ||
  { echo "FAIL: the image is not a FAT12 floppy of 9 sectors per FAT"; minfo -i "$floppy" ::; exit 1; }
files=$(mdir -b -i "$floppy" :: | sort)
[ "$files" = $'::/README.TXT\n::/VEDUDAV.EXE' ] || { echo "FAIL: the floppy holds"$'\n'"$files"; exit 1; }
mcopy -n -i "$floppy" ::VEDUDAV.EXE "$WORK/from_floppy.exe"
cmp -s "$WORK/from_floppy.exe" "$EXE" || { echo "FAIL: VEDUDAV.EXE on the floppy is not $EXE"; exit 1; }
mcopy -n -i "$floppy" ::README.TXT "$WORK/from_floppy.txt"
unzip -p "$BUILD_DIR/dist/VEDUDAV.ZIP" README.TXT | cmp -s - "$WORK/from_floppy.txt" ||
  { echo "FAIL: README.TXT on the floppy is not the one in VEDUDAV.ZIP"; exit 1; }

BEFORE_RUN="imgmount a $floppy -t floppy"$'\nA:' RunDosbox $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER

mcopy -n -i "$floppy" ::VEDUDAV.TXT "$WORK/report.txt" ||
  { echo "FAIL: no VEDUDAV.TXT on the floppy"; mdir -i "$floppy" ::; exit 1; }
DefaultMachineReport > "$WORK/expected.txt"
CompareReport "$WORK/expected.txt" "$WORK/report.txt"
[ ! -e "$WORK/c/VEDUDAV.TXT" ] || { echo "FAIL: a report appeared on C:"; exit 1; }
echo "PASS: the floppy image in DOSBox's drive A: gives the default machine's report"

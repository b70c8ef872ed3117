#!/usr/bin/env bash
# DOSBox-X's 8086 and 80286 (cputype=8086, cputype=286): the processor test at the start
# of VEDUDAV.EXE finds no 386, the program prints its one line and ends with status 0
# before anything else, so an old report on the drive stays as it was. No key is given,
# none is waited for.
. "$(dirname "$0")/dosx_run.sh"

cp "$EXE" "$WORK/c/"
for cpu in 8086 286; do
  printf 'an older report, longer than nothing\r\n' > "$WORK/c/VEDUDAV.TXT"
  cp "$WORK/c/VEDUDAV.TXT" "$WORK/old_report.txt"
  CPUTYPE=$cpu RunDosx
  CompareReport "$WORK/old_report.txt" "$WORK/c/VEDUDAV.TXT"
  CrLf "VEDUDAV needs an 80386 or later processor." > "$WORK/line.txt"
  ProgramOutput > "$WORK/output.txt"
  cmp -s "$WORK/line.txt" "$WORK/output.txt" ||
    { echo "FAIL: cputype=$cpu printed:"; od -c "$WORK/output.txt" | head; exit 1; }
  echo "cputype=$cpu: the one line, status 0, the old report untouched"
done
echo "PASS: 8086 and 80286 end at the processor test"

#!/usr/bin/env bash
# The conformance program built by the 16-bit tool chain, on DOSBox-X's 8086 and 80286
# and on DOSBox 0.74's 386: each run must print the host program's output byte for byte
# (with DOS's CR LF line ends), end with status 0 and say on its last line that no case
# failed.
#
#   conformance_dos_test.sh BUILD_DIR HOST_PROGRAM DOS_PROGRAM
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: $0 BUILD_DIR HOST_PROGRAM DOS_PROGRAM" >&2; exit 2; }
host_program=$2
EXE=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
. "$(dirname "$0")/../e2e/dosx/dosx_run.sh" "$1"

"$host_program" > "$WORK/host.txt" || { echo "FAIL: the host program failed:"; grep -a expected "$WORK/host.txt"; exit 1; }
sed 's/$/\r/' "$WORK/host.txt" > "$WORK/expected.txt"
[ "$(tail -n 1 "$WORK/host.txt")" = "failed: 0" ] || { echo "FAIL: the host program's last line is not the summary"; exit 1; }
cp "$EXE" "$WORK/c/CONFORM.EXE"

# CompareRun NAME OUTPUT: the run's output and its exit status, as STATUS.TXT recorded it.
CompareRun() {
  if ! cmp -s "$WORK/expected.txt" "$2"; then
    echo "FAIL: $1 printed other lines than the host program (< host, > DOS):"
    diff <(tr -d '\r' < "$WORK/expected.txt") <(tr -d '\r' < "$2") | head -40
    exit 1
  fi
  if [ -s "$WORK/c/STATUS.TXT" ]; then
    echo "FAIL: $1: $(tr -d '\r' < "$WORK/c/STATUS.TXT")"
    exit 1
  fi
  echo "$1: $(grep -c . "$WORK/host.txt") lines as on the host, status 0"
}

# The DOSBox-X session: the program's output comes from the DOS console.
DosxSteps() {
  cat <<STEPS
@echo off
mount c .
c:
echo DOSX-PROGRAM-START
CONFORM.EXE
if errorlevel 1 echo CONFORM.EXE ended with a non-zero exit status>STATUS.TXT
echo DOSX-RUN-END
STEPS
}
for cpu in 8086 286; do
  rm -f "$WORK/c/STATUS.TXT"
  CPUTYPE=$cpu RunDosx
  ProgramOutput > "$WORK/output-$cpu.txt"
  CompareRun "DOSBox-X cputype=$cpu" "$WORK/output-$cpu.txt"
done

# The DOSBox session: the output redirected to a file.
RunSteps() {
  cat <<STEPS
mount c $WORK/c
C:
CONFORM.EXE > C:\\OUTPUT.TXT
if errorlevel 1 echo CONFORM.EXE ended with a non-zero exit status>C:\\STATUS.TXT
STEPS
}
rm -f "$WORK/c/STATUS.TXT"
RunDosbox
CompareRun "DOSBox 0.74" "$WORK/c/OUTPUT.TXT"
echo "PASS: the conformance program gives the host's output on the 8086, the 80286 and the 386"

#!/usr/bin/env bash
# The runtime helpers of toolchain/runtime, called directly on DOSBox-X's 8086 with the
# cases of runtime_helpers/cases.py: every result as Python computes it, and SI, BP,
# __msp_r4 to __msp_r8, the stack and the direction flag as the helpers found them.
#
#   runtime_helpers_test.sh BUILD_DIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
EXE=$here/runtime_helpers/driver.S  # no program of the build is run
. "$here/../e2e/dosx/dosx_run.sh" "$1"

"$here/runtime_helpers/cases.py" "$WORK"
objects=()
for source in "$here/runtime_helpers/driver.S" "$root"/toolchain/runtime/*.S; do
  objects+=("$WORK/$(basename "$source" .S).o")
  gcc -m32 -c "$source" -o "${objects[-1]}"
done
programs=()
for cases in "$WORK"/cases*.S; do
  name=$(basename "$cases" .S)
  gcc -m32 -c "$cases" -o "$WORK/$name.o"
  ld -m elf_i386 -Ttext 0x100 --oformat binary -e _start -o "$WORK/c/${name^^}.COM" \
    "${objects[@]}" "$WORK/$name.o"
  programs+=("${name^^}.COM")
done

DosxSteps() {
  printf '%s\n' "@echo off" "mount c ." "c:" "echo DOSX-PROGRAM-START" "${programs[@]}" \
    "echo DOSX-RUN-END"
}
CPUTYPE=8086 RunDosx
ProgramOutput > "$WORK/output.txt"
summaries=$(grep -c '^cases [0-9A-F]\{4\} failed 0000 ' "$WORK/output.txt" || true)
if [ "$summaries" != ${#programs[@]} ]; then
  echo "FAIL: helper, AX, DX, BX, __msp_r15 > AX, DX of each case that failed:"
  tr -d '\r' < "$WORK/output.txt" | head -40
  exit 1
fi
echo "PASS: $(grep -c '\.word' "$WORK"/cases*.S | awk -F: '{ n += $2 } END { print n }') cases of the helpers on the 8086"

#!/usr/bin/env bash
# The DOS platform's assembly as VEDUDAV.EXE's build assembles it, start code and all,
# with the tool chain's runtime helpers, linked by dos.ld with a main of its own
# (asm_routines_8086.S) that calls every routine in the translated code's convention, on
# DOSBox-X's 8086 and 80286: each check prints its line, and the program ends with
# status 0 when none failed.
. "$(dirname "$0")/dosx_run.sh"
ROOT=$(cd "$DOSX_HERE/../../.." && pwd)

objects=()
for source in "$ROOT"/platform/dos/*.S "$ROOT"/toolchain/runtime/*.S "$DOSX_HERE/asm_routines_8086.S"; do
  object=$WORK/$(basename "$source" .S).o
  gcc -m16 -I"$ROOT" -c "$source" -o "$object"
  objects+=("$object")
done
ld -m elf_i386 -T "$ROOT/platform/dos/dos.ld" --gc-sections --no-warn-rwx-segments \
  --build-id=none -o "$WORK/routines.elf" "${objects[@]}"
objcopy -O binary "$WORK/routines.elf" "$WORK/c/VEDUDAV.EXE"

for name in memset memcpy "memmove, both ways" memchr "DataSegment and CodeSegment" \
            "far reads and writes" "ReadFlags and WriteFlags" "ReadPort and WritePort" \
            "FillCellWords and WriteTextCells" "BiosCallOnly and BiosCall" DosInterrupt \
            DosFarCall "video memory runs" DosClearBiosBreakFlag \
            "SI, BP, segments and direction kept"; do
  CrLf "$name ok"
done > "$WORK/expected.txt"

for cpu in 8086 286; do
  ( CPUTYPE=$cpu RunDosx ) || { echo "cputype=$cpu printed:"; ProgramOutput; exit 1; }
  ProgramOutput > "$WORK/output.txt"
  diff <(tr -d '\r' < "$WORK/expected.txt") <(tr -d '\r' < "$WORK/output.txt") ||
    { echo "FAIL: cputype=$cpu, the lines above differ"; exit 1; }
  echo "cputype=$cpu: $(wc -l < "$WORK/output.txt") checks ok, status 0"
done
echo "PASS: the DOS platform's assembly routines keep the convention on an 8086 and an 80286"

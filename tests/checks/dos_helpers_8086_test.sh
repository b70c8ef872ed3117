#!/usr/bin/env bash
# The helper programs that the DOS tests and benchmarks load into the emulators (the key
# stuffer, the stand-ins, the clock, the 8086 routines' test program) run on an 8086 too:
# each says `.arch i8086`, so that the assembler refuses any later instruction when the
# runners build it, and each assembles as 8086 code. The assembler is the judge here, not
# a listing of the objects (tests/checks/above_8086.sh), which would read the helpers'
# texts and tables as instructions. The check also fails on a helper planted with an
# 80186 shift and on one without the directive.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT

# Check FILE...: prints a line for each helper that fails; status 1 if any does.
Check() {
  local file status=0
  for file in "$@"; do
    if ! grep -qE '^\s*\.arch\s+i8086\b' "$file"; then
      echo "no .arch i8086: $file"; status=1; continue
    fi
    # Forced to the 8086 from its first line on, in case the directive comes too late.
    # The stack-depth finder's layout is set by bench/dos_stack_depth.sh; any will do.
    {
      echo '.code16'
      echo '.arch i8086'
      echo '.set CODE_PARAGRAPHS, 1'
      echo '.set STACK_BOTTOM, 2'
      echo '.set STACK_TOP, 4'
      echo '.set SIGNATURE_OFFSET, 16'
      echo '.set SIGNATURE_BYTES, 1'
      echo "#include \"$file\""
      echo '.text'
      echo 'signature: .byte 0'
    } > "$work/wrapped.S"
    if ! out=$(gcc -m16 -I"$root" -c "$work/wrapped.S" -o "$work/wrapped.o" 2>&1); then
      echo "not 8086 code: $file: $out"; status=1
    fi
  done
  return $status
}

fail=0
if ! out=$(Check "$root"/tests/e2e/dos/*.S "$root"/tests/e2e/dosx/*.S "$root"/bench/*.S); then
  echo "FAIL: $out"; fail=1
fi

sed 's/^\(\s*\)shl\s\+%cx$/\1shl $4, %cx/' "$root/tests/e2e/dos/stuff_keys.S" > "$work/shift_by_four.S"
grep -vE '^\s*\.arch' "$root/tests/e2e/dos/stuff_keys.S" > "$work/no_directive.S"
cmp -s "$work/shift_by_four.S" "$root/tests/e2e/dos/stuff_keys.S" &&
  { echo "FAIL: no shift to plant in stuff_keys.S"; fail=1; }
for planted in shift_by_four no_directive; do
  Check "$work/$planted.S" > /dev/null &&
    { echo "FAIL: the check passed the planted helper $planted.S"; fail=1; }
done
[ $fail = 0 ] && echo "PASS: every DOS helper is 8086 code"
exit $fail

#!/usr/bin/env bash
# Every assembly file of platform/dos assembles as VEDUDAV.EXE's build assembles it, and
# its objects hold no instruction the 8086 lacks outside .text.eflags_386, the section of
# the one routine that only a 386 reaches. The check is shown to fail on a 386 instruction
# planted past the assembler's own refusal (its bytes, or a switch of .arch), and to let
# the 386 routine's section through.
set -euo pipefail
ROOT=$(cd "$1" && pwd)
. "$ROOT/tests/checks/above_8086.sh"
OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
ALLOWED='^\.text\.eflags_386$'

assemble() { g++ -m16 -I"$ROOT" -c "$@"; }
above() { objdump -d -w -m i8086 "$1" | Above8086 "$ALLOWED"; }

failed=0
for source in "$ROOT"/platform/dos/*.S; do
  name=$(basename "$source" .S)
  if ! assemble "$source" -o "$OUT/$name.o"; then
    echo "FAIL: $name.S does not assemble"; failed=1; continue
  fi
  found=$(above "$OUT/$name.o")
  [ -z "$found" ] || { echo "FAIL: above the 8086 in $name.S:"; echo "$found"; failed=1; }
done
objdump -h "$OUT/eflags_386.o" | grep -q ' \.text\.eflags_386 ' ||
  { echo "FAIL: the 386 routine is not in .text.eflags_386"; failed=1; }

# Planted: each must be found, in its own section, and no 8086 instruction with it; the
# 386 routine's section is let through.
cat > "$OUT/planted.s" <<'PLANTED'
        .code16
        .arch   i8086
        .section .text.bytes, "ax"
        .byte   0x66, 0x9c              # PUSHFL, as bytes
        .arch   i386
        .section .text.arch, "ax"
        movzwl  %sp, %esp
        .section .text.prefixed, "ax"
        pushw   %cs:4(%bx)
        movw    %fs:(%bx), %ax
        .section .text.eflags_386, "ax"
        pushfl
PLANTED
assemble "$OUT/planted.s" -o "$OUT/planted.o"
found=$(above "$OUT/planted.o")
for section in .text.bytes .text.arch .text.prefixed; do
  grep -q "^$section: " <<< "$found" ||
    { echo "FAIL: the check misses the 386 instruction planted in $section"; failed=1; }
done
if grep -q '^\.text\.eflags_386: ' <<< "$found" ||
   [ "$(grep -c '^\.text\.prefixed: ' <<< "$found")" != 1 ]; then
  echo "FAIL: the check flags 8086 code or the 386 routine's section:"; echo "$found"; failed=1
fi

[ $failed = 0 ] && echo "PASS: platform/dos assembles, 8086 code outside the 386 routine"
exit $failed

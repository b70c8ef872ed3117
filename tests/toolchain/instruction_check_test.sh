#!/usr/bin/env bash
# i8086_program_check.sh fails on each instruction above the 8086 planted in a
# small linked program, names the routine it is in, passes the same program when that
# routine is the one left out, and still checks the routine after it.
set -euo pipefail
check=$(cd "$(dirname "$0")" && pwd)/i8086_program_check.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Program PLANTED_IN INSTRUCTION: three routines of 8086 code, the instruction (assembled
# for the 386) in the one named.
Program() {
  local in_planted="nop" in_after="nop"
  [ "$1" = planted ] && in_planted=$2
  [ "$1" = after ] && in_after=$2
  cat > "$work/p.s" <<PROGRAM
        .code16
        .text
        .globl clean, planted, after
        .arch i8086
clean:  mov %ss, %ax
        shl %ax
        shl %cl, %ax
        push %ax
        ret
        .arch i386
planted:
        $in_planted
        ret
after:  $in_after
        ret
PROGRAM
  as --32 "$work/p.s" -o "$work/p.o"
  ld -m elf_i386 -Ttext 0 -e clean -o "$work/p.elf" "$work/p.o"
}

failures=0
Expect() {  # Expect pass|fail WHAT CHECK-ARGUMENTS...
  local want=$1 what=$2 status=0
  shift 2
  "$check" "$work/p.elf" "$@" > "$work/out.txt" 2>&1 || status=$?
  if { [ "$want" = pass ] && [ $status != 0 ]; } || { [ "$want" = fail ] && [ $status != 1 ]; }; then
    echo "FAIL: expected the check to $want on $what (status $status):"; cat "$work/out.txt"
    failures=$((failures + 1))
  fi
}

Program none ""
Expect pass "8086 code only"

planted=("movzbw %al, %ax" "movl %eax, %ebx" "pushw \$5" "shlw \$3, %ax" "movw %fs, %ax"
         "movw %ax, %gs:(%bx)" "enter \$4, \$0" "leave" "pusha" "imul \$3, %ax, %ax"
         "lmsw %ax" "movl %cr0, %eax" "bound %ax, (%bx)" "insb (%dx), %es:(%di)")
for instruction in "${planted[@]}"; do
  Program planted "$instruction"
  Expect fail "$instruction"
  grep -q "in planted$" "$work/out.txt" ||
    { echo "FAIL: the report of $instruction does not name its routine:"; cat "$work/out.txt"; failures=$((failures + 1)); }
  Expect pass "$instruction in the routine left out" planted
  Program after "$instruction"
  Expect fail "$instruction after the routine left out" planted
done

Program none ""
Expect fail "a routine that is not there" nowhere
[ $failures = 0 ] && echo "PASS: ${#planted[@]} planted instructions each found, and left out only in their routine"
exit $(( failures > 0 ))

#!/usr/bin/env bash
# What VEDUDAV.EXE runs on an 8086 must be 8086 code: no 32-bit prefixes, no 0Fh
# opcodes, nothing the 80186 or 80286 added. In the program built for every processor
# that is the whole code but the one 386 routine, Eflags386Change, which the processor
# test reaches only on a 386 or later. In the 386 build it is the first instructions, up
# to the point where a 386 has been found, and the path that tells an older processor
# so. (DOSBox has no 8086 or 80286 to run them on, so the instructions are read instead.)
set -euo pipefail
elf=$1/dos/vedudav.elf
[ -f "$elf" ] || { echo "FAIL: $elf is missing"; exit 1; }
# A symbol's address, or the address itself where one is given.
address() {
  [[ $1 == 0x* ]] && { echo "$1"; return; }
  nm "$elf" | awk -v name="$1" '$3 == name { print "0x" $1 }'
}

HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../../checks/above_8086.sh"

bad=0
check_range() {
  local from=$(address "$1") to=$(address "$2")
  [ -n "$from" ] && [ -n "$to" ] || { echo "FAIL: symbols $1/$2 not found"; exit 1; }
  local listing
  listing=$(objdump -d -w -m i8086 --start-address="$from" --stop-address="$to" "$elf")
  local count=$(grep -cP '^ +[0-9a-f]+:\t' <<< "$listing" || true)
  [ "$count" -gt 0 ] || { echo "FAIL: nothing between $1 and $2"; exit 1; }
  local found=$(Above8086 <<< "$listing")
  [ -z "$found" ] || { echo "FAIL: not an 8086 instruction between $1 and $2:"; echo "$found"; bad=1; }
  echo "$1..$2: $count instructions checked"
}
if [ -n "$(address dos_start_386)" ]; then
  check_range _start dos_start_386
  check_range dos_below_386 dos_below_386_end
  [ $bad = 0 ] && echo "PASS: the processor test and the below-386 exit are 8086 code"
  exit $bad
fi
# The symbol after the 386 routine ends it.
after_386=$(nm -n "$elf" | awk '$3 == "Eflags386Change" { found = 1; next } found { print $3; exit }')
[ -n "$after_386" ] || { echo "FAIL: no symbol follows Eflags386Change"; exit 1; }
check_range _start Eflags386Change
read -r text_size text_start < <(objdump -h "$elf" | awk '$2 == ".text" { print $3, $4 }')
text_end=$(printf '0x%x' $((0x$text_start + 0x$text_size)))
check_range "$after_386" "$text_end"
[ $bad = 0 ] && echo "PASS: everything but the one 386 routine is 8086 code"
exit $bad

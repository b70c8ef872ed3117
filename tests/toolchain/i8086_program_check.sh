#!/usr/bin/env bash
# A linked 16-bit program (its ELF before objcopy) holds no instruction the 8086 lacks,
# as tests/checks/above_8086.sh tells them, outside the routines named after it: each
# from its symbol to its .size, or to the next symbol when it has none. Prints each
# instruction found with its routine; exits 1 if there is any.
#
#   i8086_program_check.sh PROGRAM.elf [ROUTINE...]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 PROGRAM.elf [ROUTINE...]" >&2; exit 2; }
elf=$1
shift
[ -f "$elf" ] || { echo "FAIL: $elf is missing"; exit 1; }
. "$(dirname "$0")/../checks/above_8086.sh"

# The ranges left out, "FROM TO" in decimal, in address order.
symbols=$(nm -n -S "$elf" | awk '$(NF - 1) ~ /^[Tt]$/')  # code symbols only
left_out=$(for routine in "$@"; do
  read -r address size _ < <(awk -v name="$routine" '$NF == name { print $1, (NF == 4 ? $2 : 0) }' <<< "$symbols")
  [ -n "${address:-}" ] || { echo "FAIL: $elf has no routine $routine" >&2; exit 1; }
  from=$((16#$address))
  to=$((from + 16#$size))
  if [ "$size" = 0 ]; then
    next=$(awk -v from="$from" '{ print $1 }' <<< "$symbols" | while read -r a; do
             [ $((16#$a)) -gt "$from" ] && { echo $((16#$a)); break; }; done)
    to=${next:-4294967296}
  fi
  echo "$from $to"
  unset address
done | sort -n)

# The listing of everything between the ranges left out.
listing=$(
  start=0
  while read -r from to; do
    [ -n "$from" ] || continue
    [ "$from" -gt "$start" ] &&
      objdump -d -w -M i8086 --start-address="$start" --stop-address="$from" "$elf"
    [ "$to" -gt "$start" ] && start=$to
  done <<< "$left_out"
  objdump -d -w -M i8086 --start-address="$start" "$elf")
checked=$(grep -cP '^ +[0-9a-f]+:\t' <<< "$listing" || true)
[ "$checked" -gt 0 ] || { echo "FAIL: no instructions found in $elf"; exit 1; }
found=$(Above8086 <<< "$listing")
if [ -n "$found" ]; then
  echo "FAIL: instructions the 8086 does not have:"
  echo "$found"
  exit 1
fi
echo "$checked instructions checked: 8086 code only${1:+, outside $*}"

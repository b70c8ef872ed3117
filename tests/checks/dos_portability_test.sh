#!/usr/bin/env bash
# The portability check passes on the core and fails on each fault planted in a copy of
# it: a value cut to 16 bits, a constant a 16-bit int cannot hold, and a use of the heap.
. "$(dirname "$0")/planted_copy.sh"
check=$root/scripts/dos-portability-check

CopyTree
ExpectPass

# what is added at the end of probes/cpu.cpp | what the check must say
cases=(
  "int Cut(int32_t value) { return value; }|-Wimplicit-int-conversion"
  "constexpr unsigned kAboveEveryKey = 0x10000;|-Wconstant-conversion"
  "int* Heap() { return new int; }|needs a hosted runtime: probes/cpu.cpp uses operator new"
)
for row in "${cases[@]}"; do
  IFS='|' read -r planted expected <<<"$row"
  CopyTree
  printf '#include <cstdint>\n%s\n' "$planted" >> "$work/tree/probes/cpu.cpp"
  ExpectFailure "$planted" "$expected"
done

[ $fail = 0 ] && echo "the portability check passes on the core and fails on each planted fault"
exit $fail

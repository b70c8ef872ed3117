#!/usr/bin/env bash
# The portability check passes on the core and fails on each fault planted in a copy of
# it: a value cut to 16 bits, a constant a 16-bit int cannot hold, and a use of the heap.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
check=$root/scripts/dos-portability-check
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0

copy_tree() { rm -rf "$work/tree"; mkdir -p "$work/tree"; cp -r "$root"/{app,probes,screens,platform,toolchain} "$work/tree"/; }

copy_tree
if ! out=$("$check" "$work/tree"); then echo "FAIL: the core itself: $out"; fail=1; fi

# what is added at the end of probes/cpu.cpp | what the check must say
cases=(
  "int Cut(int32_t value) { return value; }|-Wimplicit-int-conversion"
  "constexpr unsigned kAboveEveryKey = 0x10000;|-Wconstant-conversion"
  "int* Heap() { return new int; }|needs a hosted runtime: probes/cpu.cpp uses operator new"
)
for row in "${cases[@]}"; do
  IFS='|' read -r planted expected <<<"$row"
  copy_tree
  printf '#include <cstdint>\n%s\n' "$planted" >> "$work/tree/probes/cpu.cpp"
  out=$("$check" "$work/tree"); rc=$?
  if [ $rc = 0 ] || ! grep -qF -- "$expected" <<<"$out"; then
    echo "FAIL: $planted: rc $rc, said: $out"; fail=1
  fi
done

[ $fail = 0 ] && echo "the portability check passes on the core and fails on each planted fault"
exit $fail

#!/usr/bin/env bash
# scripts/skipped-tests names each skipped test of a CTest log with its reason, and
# nothing for a run without skips or a test that merely prints "SKIP:" within a line.
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/Testing/Temporary"
log=$work/Testing/Temporary/LastTest.log

# Block NAME OUTPUT-LINE: one test's record, as CTest writes it.
Block() {
  printf '%s\n' "1/3 Testing: $1" "1/3 Test: $1" "Command: \"/x/$1.sh\"" "Output:" \
    "----------------------------------------------------------" "$2" "<end of output>" \
    "Test time =   0.01 sec" "----------------------------------------------------------"
}

[ -z "$("$src/scripts/skipped-tests" "$work")" ] || fail "output without a log"
{ Block e2e_a "PASS"; Block e2e_b "checked: SKIP: is part of this line"; } >"$log"
[ -z "$("$src/scripts/skipped-tests" "$work")" ] || fail "output for a run without skips"
{ Block e2e_a "PASS"; Block e2e_freedos "SKIP: no floppy at /f"; Block e2e_c "SKIP: no emulator"; } >"$log"
expected=$'2 tests skipped:\n  e2e_freedos: no floppy at /f\n  e2e_c: no emulator'
[ "$("$src/scripts/skipped-tests" "$work")" = "$expected" ] ||
  fail "for two skips: $("$src/scripts/skipped-tests" "$work")"
echo PASS

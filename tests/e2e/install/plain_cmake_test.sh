#!/usr/bin/env bash
# A plain CMake build as a distribution runs it, without any option: it builds vedudav
# alone (none of the DOS tools, the packers or GoogleTest is needed), takes warnings as
# warnings, and installs the program, its man page, LICENSE and README.md into the GNU directories of the
# prefix it is given. The C++ runtime is linked in unless VEDUDAV_STATIC_RUNTIME is off.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
src=$(cd "$(dirname "$0")/../../.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
b=$work/b

Run() { "$@" > "$work/log" 2>&1 || { cat "$work/log"; fail "$*"; }; }
Run cmake -S "$src" -B "$b"
Run cmake --build "$b" -j 3
Run cmake --install "$b" --prefix "$work/stage"

built=$(cd "$b" && find . -path ./CMakeFiles -prune -o -type f -executable -print)
[ "$built" = ./vedudav ] || fail "a plain build made more than vedudav:"$'\n'"$built"
! grep -q -- '-Werror' "$b/compile_commands.json" || fail "a plain build treats warnings as errors"
installed=$(cd "$work/stage" && find . -not -type d | sort)
[ "$installed" = $'./bin/vedudav\n./share/doc/VEDUDAV/LICENSE\n./share/doc/VEDUDAV/README.md\n./share/man/man1/vedudav.1' ] ||
  fail "cmake --install put in place:"$'\n'"$installed"
cmp -s "$work/stage/bin/vedudav" "$b/vedudav" || fail "the installed vedudav is not the one built"

Needs() { readelf -d "$b/vedudav" | grep -c 'NEEDED.*libstdc++' || true; }
[ "$(Needs)" = 0 ] || fail "vedudav loads libstdc++ although the runtime is linked in by default"
Run cmake -S "$src" -B "$b" -DVEDUDAV_STATIC_RUNTIME=OFF
Run cmake --build "$b" -j 3
[ "$(Needs)" = 1 ] || fail "with VEDUDAV_STATIC_RUNTIME=OFF vedudav does not load libstdc++"
echo "PASS: a plain cmake build and install give vedudav, its man page, LICENSE and README.md alone; the runtime links in unless turned off"

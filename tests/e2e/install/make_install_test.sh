#!/usr/bin/env bash
# `make install` as a user or a packager runs it: it asks only for the packages of
# `make run`, builds vedudav alone in a tree of its own, and puts the stripped program,
# its man page, LICENSE and README.md where PREFIX says (/usr/local unless told) under
# DESTDIR; the man page renders without a warning, and `make uninstall` takes away what
# the install's manifest lists. make dist and a plain make ask for the DOS packages only.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
src=$(cd "$(dirname "$0")/../../.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree

# The chains of make install (the run packages only), make dist and a plain make (the DOS
# build's packages only): never the whole test tool chain.
# ExpectChain LIST TARGET...
ExpectChain() {
  local list=$1 plan
  shift
  plan=$(make -C "$src" --no-print-directory -n "$@" RUN_BUILD="$tree" BUILD="$tree")
  grep -qx "scripts/install-deps.sh $list" <<< "$plan" ||
    fail "make $* does not ask for the $list packages:"$'\n'"$plan"
  ! grep -Eq 'install-deps.sh$|--preset default|ctest' <<< "$plan" ||
    fail "make $* does more than its target needs:"$'\n'"$plan"
}
ExpectChain run install
ExpectChain dist dist
ExpectChain dist

# CheckInstall PREFIX [MAKE_ARGS...]
CheckInstall() {
  local stage=$work/stage prefix=$1
  shift
  rm -rf "$stage" && mkdir "$stage"
  make -C "$src" --no-print-directory install JOBS=3 RUN_BUILD="$tree" DESTDIR="$stage" "$@" \
    > "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make install $*"; }
  local program=$stage$prefix/bin/vedudav page=$stage$prefix/share/man/man1/vedudav.1
  local installed
  installed=$(cd "$stage" && find . -not -type d | sort)
  local expected
  expected=$(printf '.%s\n' "$prefix/bin/vedudav" "$prefix/share/doc/VEDUDAV/LICENSE" \
    "$prefix/share/doc/VEDUDAV/README.md" "$prefix/share/man/man1/vedudav.1" | sort)
  [ "$installed" = "$expected" ] || fail "make install $* put in place:"$'\n'"$installed"
  cmp -s "$stage$prefix/share/doc/VEDUDAV/LICENSE" "$src/LICENSE" || fail "the installed LICENSE differs"
  [ -x "$program" ] || fail "$program is not executable"
  ! readelf -S "$program" | grep -Eq '\.(symtab|debug_info)' || fail "$program is not stripped"
  # Not on a terminal, the program says so in one line and ends with status 2.
  local status=0
  "$program" < /dev/null > "$work/out" 2> "$work/err" || status=$?
  [ "$status" = 2 ] && [ ! -s "$work/out" ] && [ "$(wc -l < "$work/err")" = 1 ] ||
    fail "the installed program off a terminal: status $status, said: $(cat "$work/out" "$work/err")"
  cmp -s "$page" "$src/packaging/vedudav.1" || fail "$page is not packaging/vedudav.1"

  local warnings
  warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff cannot render $page"
  [ -z "$warnings" ] || fail "groff warns about the man page:"$'\n'"$warnings"

  # What the install did not put there stays.
  touch "$stage$prefix/bin/other"
  make -C "$src" --no-print-directory uninstall RUN_BUILD="$tree" DESTDIR="$stage" "$@" \
    > "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make uninstall $*"; }
  local left
  left=$(cd "$stage" && find . -not -type d)
  [ "$left" = ".$prefix/bin/other" ] || fail "make uninstall $* left:"$'\n'"$left"
}
CheckInstall /usr/local
CheckInstall /opt/vedudav PREFIX=/opt/vedudav

# vedudav is all that tree built: no test, no VEDUDAV.EXE.
built=$(cd "$tree" && find . -path ./CMakeFiles -prune -o -type f -executable -print)
[ "$built" = ./vedudav ] || fail "make install built more than vedudav:"$'\n'"$built"
echo "PASS: make install (run packages, vedudav alone, stripped) and make uninstall, with the default and another PREFIX"

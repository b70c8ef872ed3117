#!/usr/bin/env bash
# `make install` as a user or a packager runs it: it asks only for the packages of
# `make run`, builds vedudav alone in a tree of its own, and puts the stripped program
# and its man page where PREFIX says (/usr/local unless told) under DESTDIR; the man page
# renders without a warning, and `make uninstall` takes both away again.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
src=$(cd "$(dirname "$0")/../../.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree

# The chain of make install: the run packages only, never the whole build.
plan=$(make -C "$src" --no-print-directory -n install RUN_BUILD="$tree")
grep -qx 'scripts/install-deps.sh run' <<< "$plan" || fail "make install does not ask for the run packages:"$'\n'"$plan"
! grep -Eq 'install-deps.sh$|--preset default|ctest' <<< "$plan" || fail "make install does more than make run needs:"$'\n'"$plan"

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
  [ "$installed" = $'.'"$prefix/bin/vedudav"$'\n.'"$prefix/share/man/man1/vedudav.1" ] ||
    fail "make install $* put in place:"$'\n'"$installed"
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

  make -C "$src" --no-print-directory uninstall RUN_BUILD="$tree" DESTDIR="$stage" "$@" \
    > "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make uninstall $*"; }
  local left
  left=$(cd "$stage" && find . -not -type d)
  [ -z "$left" ] || fail "make uninstall $* left:"$'\n'"$left"
}
CheckInstall /usr/local
CheckInstall /opt/vedudav PREFIX=/opt/vedudav

# vedudav is all that tree built: no test, no VEDUDAV.EXE.
built=$(cd "$tree" && find . -path ./CMakeFiles -prune -o -type f -executable -print)
[ "$built" = ./vedudav ] || fail "make install built more than vedudav:"$'\n'"$built"
echo "PASS: make install (run packages, vedudav alone, stripped) and make uninstall, with the default and another PREFIX"

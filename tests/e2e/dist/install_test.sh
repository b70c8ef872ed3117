#!/usr/bin/env bash
# `make install` into a staging directory puts vedudav and its man page where PREFIX
# says (/usr/local unless told), the man page renders without a warning, and
# `make uninstall` takes both away again, leaving no file behind.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/../../.." && pwd)
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# CheckInstall PREFIX [MAKE_ARGS...]
CheckInstall() {
  local stage=$work/stage prefix=$1
  shift
  rm -rf "$stage" && mkdir "$stage"
  make -C "$src" --no-print-directory install BUILD="$build" DESTDIR="$stage" "$@" \
    > "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make install $*"; }
  local program=$stage$prefix/bin/vedudav page=$stage$prefix/share/man/man1/vedudav.1
  [ -x "$program" ] && cmp -s "$program" "$build/vedudav" || fail "$program is not $build/vedudav"
  cmp -s "$page" "$src/packaging/vedudav.1" || fail "$page is not packaging/vedudav.1"
  local installed
  installed=$(cd "$stage" && find . -not -type d | sort)
  [ "$installed" = $'.'"$prefix/bin/vedudav"$'\n.'"$prefix/share/man/man1/vedudav.1" ] ||
    fail "make install $* put in place:"$'\n'"$installed"

  local warnings
  warnings=$(groff -man -ww -z "$page" 2>&1) || fail "groff cannot render $page"
  [ -z "$warnings" ] || fail "groff warns about the man page:"$'\n'"$warnings"

  make -C "$src" --no-print-directory uninstall BUILD="$build" DESTDIR="$stage" "$@" \
    > "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make uninstall $*"; }
  local left
  left=$(cd "$stage" && find . -not -type d)
  [ -z "$left" ] || fail "make uninstall $* left:"$'\n'"$left"
}
CheckInstall /usr/local
CheckInstall /opt/vedudav PREFIX=/opt/vedudav
echo "PASS: make install and make uninstall, with the default and another PREFIX"

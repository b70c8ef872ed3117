# Shared by the tests of a check of the tree (sourced, not run), each run with $check set:
# the check must pass on a copy of the tree, and fail, saying the expected words, on each
# fault planted in a fresh copy.
set -u
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
fail=0

# CopyTree: a fresh copy of the folders the checks read, in $work/tree.
CopyTree() { rm -rf "$work/tree"; mkdir -p "$work/tree"; cp -r "$root"/{app,probes,screens,platform,toolchain} "$work/tree"/; }

# ExpectPass: the check passes on the copy as it is.
ExpectPass() {
  local out
  if ! out=$("$check" "$work/tree"); then echo "FAIL: the tree itself: $out"; fail=1; fi
}

# ExpectFailure WHAT EXPECTED: the check fails on the copy and says EXPECTED; WHAT names
# the planted fault in the message otherwise.
ExpectFailure() {
  local out rc
  out=$("$check" "$work/tree"); rc=$?
  if [ $rc = 0 ] || ! grep -qF -- "$2" <<<"$out"; then
    echo "FAIL: $1: rc $rc, said: $out"; fail=1
  fi
}

#!/usr/bin/env bash
# At least half of VEDUDAV.EXE's stack stays unused on every way through the program, by
# keys and by the mouse: bench/dos_stack_depth.sh, one run of each session, fails where a
# run used more.
set -euo pipefail
[ $# = 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
"$(dirname "$0")/../../../bench/dos_stack_depth.sh" "$1" --runs 1
echo "PASS: every run left at least half of the stack unused"

#!/usr/bin/env bash
# Whether two builds of VEDUDAV.EXE show the same screens in every DOS end-to-end test:
# each test runs on both builds with SCREEN_DUMPS set, which keeps the text screen at
# every keystroke the program reads and once more after it has ended, and the two sets
# of screens are compared cell for cell and attribute for attribute.
#
#     bench/dos_screens_compare.sh BASE_BUILD_DIR NEW_BUILD_DIR
#
# Exit status 1 when a test fails on either build or any screen differs.
set -euo pipefail

[ $# = 2 ] || { echo "usage: $0 BASE_BUILD_DIR NEW_BUILD_DIR" >&2; exit 2; }
TESTS=$(cd "$(dirname "$0")/../tests/e2e/dos" && pwd)
DUMPS=$(mktemp -d)
trap 'rm -rf "$DUMPS"' EXIT

for side in base new; do
  build=$1
  [ "$side" = new ] && build=$2
  mkdir -p "$DUMPS/$side"
  for test in "$TESTS"/*_test.sh; do
    if ! SCREEN_DUMPS=$DUMPS/$side "$test" "$build" > "$DUMPS/$side.log" 2>&1; then
      echo "FAIL: $(basename "$test") on $build:"
      tail -5 "$DUMPS/$side.log"
      exit 1
    fi
  done
done

python3 - "$DUMPS/base" "$DUMPS/new" <<'PY'
import os
import sys

base, new = sys.argv[1], sys.argv[2]


def masked(dump):
    """The cells with the name of the run's temporary directory (tmp.XXXXXXXXXX), which
    DOSBox's mount line shows on the DOS screen, made the same in every run."""
    cells = bytearray(dump)
    characters = bytes(cells[0::2])
    at = characters.find(b"tmp.")
    while at >= 0:
        for cell in range(at + 4, min(at + 14, len(characters))):
            cells[2 * cell] = ord("X")
        at = characters.find(b"tmp.", at + 1)
    return bytes(cells)

names = sorted(set(os.listdir(base)) | set(os.listdir(new)))
different = 0
for name in names:
    try:
        a = masked(open(os.path.join(base, name), "rb").read())
        b = masked(open(os.path.join(new, name), "rb").read())
    except FileNotFoundError:
        print(f"{name}: kept by one build only")
        different += 1
        continue
    if len(a) != len(b):
        print(f"{name}: {len(a) // 4000} screens against {len(b) // 4000}")
        different += 1
        continue
    cells = [i // 2 for i in range(0, len(a), 2) if a[i:i + 2] != b[i:i + 2]]
    if cells:
        screen, cell = divmod(cells[0], 2000)
        print(f"{name}: {len(cells)} cells differ, the first on screen {screen + 1} "
              f"at row {cell // 80}, column {cell % 80}")
        different += 1
    else:
        print(f"{name}: {len(a) // 4000} screens, every cell the same")
print(f"{len(names)} runs compared, {different} with differences")
sys.exit(1 if different or not names else 0)
PY

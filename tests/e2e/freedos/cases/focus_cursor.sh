#!/usr/bin/env bash
# The hardware cursor on the empty list under the FreeDOS kernel: VIDMODE.COM stands in
# for a video BIOS without VESA functions (int 10h AH = 4Fh returns as it came), so the
# list of modes stays empty. At the first wait for a key the BIOS's cursor must be shown
# on the list's first line, just inside its frame; after Tab, on the "E" of "Exit".
# Then Exit and the closing boxes (no VESA driver, the mouse and Voyetra warnings,
# "Critical Message", "Exit to Dos"), and a normal end.
. "$(dirname "$0")/../freedos_run.sh"

FreeDosBuildCom VIDMODE ../dos/video_mode.S

QEMU_ARGS='-cpu 486' FILES=$WORK/VIDMODE.COM HIMEM=1 BEFORE_RUN='A:\VIDMODE.COM N 4F' \
  FreeDosRun cursor tab alt-x ret ret ret ret ret || exit 1
[ "$(FreeDosEndOf cursor VEDUDAV.EXE)" = 0000 ] || { echo "FAIL: ended with AX=$(FreeDosEndOf cursor VEDUDAV.EXE)"; exit 1; }

python3 - "$WORK/cursor" <<'PY'
import os
import re
import sys

out = sys.argv[1]
waits = [line for line in open(os.path.join(out, "events.txt")) if line.startswith("=WAIT")]
failures = []
for number, what in [(1, "list"), (2, "Exit")]:
    found = re.search(r"cursor=([0-9A-F]{4}) shape=([0-9A-F]{4})", waits[number - 1])
    row, column = int(found.group(1)[:2], 16), int(found.group(1)[2:], 16)
    shape = int(found.group(2), 16)
    cells = open(os.path.join(out, "wait-%02d.scr" % number), "rb").read()
    char = lambda r, c: cells[(r * 80 + c) * 2]
    where = f"wait {number}: cursor at row {row} column {column}, shape {shape:04X}h"
    if shape & 0x2000 or row >= 25 or column >= 80:
        failures.append(f"{where}: not shown")
    elif what == "list":
        if not (char(row, column - 1) in (0xB3, 0xBA) and char(row - 1, column - 1) in (0xDA, 0xC9)
                and char(row, column) == 0x20):
            failures.append(f"{where}: not on the empty list's first line")
    elif bytes(char(row, column + i) for i in range(4)) != b"Exit":
        failures.append(f"{where}: not on the E of Exit")
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PY
echo "PASS: under FreeDOS the cursor shows the focus on the empty list and on Exit"

#!/usr/bin/env bash
# The colour text screen as the program leaves it in B800h, cell for cell, at every
# keystroke it reads on the default S3 machine: the main window (before Alt+A), the
# About window (before Enter), the main window again (before Alt+X) and the three
# closing boxes. The DOS console writes only the runs of cells that differ from what
# text memory holds, so a run cut short, written to the wrong place or missed shows
# here. colour_screens.txt holds each screen's characters and a digest of its
# attributes; UPDATE_FIXTURE=1 writes it anew from this run.
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
KEY_ALT_A=1E00
BEFORE_RUN='C:\SCRDUMP.COM'$'\nC:' AFTER_RUN='C:\SCRDUMP.COM W' \
  RunDosbox $KEY_ALT_A $KEY_ENTER $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER

python3 - "$WORK/c/SCREENS.BIN" "$HERE/colour_screens.txt" <<'PY'
import hashlib
import os
import sys

data = open(sys.argv[1], "rb").read()
screens = [data[i:i + 4000] for i in range(0, len(data), 4000)]
lines = []
for number, screen in enumerate(screens, 1):
    digest = hashlib.sha256(screen[1::2]).hexdigest()
    lines.append(f"screen {number}, attributes sha256 {digest}")
    lines += [bytes(screen[row * 160:(row + 1) * 160:2]).decode("cp437").rstrip()
              for row in range(25)]
got = "\n".join(lines) + "\n"
if os.environ.get("UPDATE_FIXTURE"):
    open(sys.argv[2], "w", encoding="utf-8").write(got)
    sys.exit(0)
want = open(sys.argv[2], encoding="utf-8").read()
if got != want:
    import difflib
    sys.stdout.writelines(difflib.unified_diff(want.splitlines(True), got.splitlines(True),
                                               "expected", "shown", n=1))
    print("FAIL: the screens differ from colour_screens.txt")
    sys.exit(1)
PY
echo "PASS: every screen of the colour run as expected, cell for cell"

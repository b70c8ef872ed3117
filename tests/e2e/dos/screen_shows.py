#!/usr/bin/env python3
"""Whether one screen that SCRDUMP.COM kept shows each of the given texts on one row.

    screen_shows.py SCREENS.BIN NUMBER TEXT...

NUMBER counts the screens from 1. Exit status 1, naming each text that is missing and
showing the screen, when one is not there."""
import sys

dump, number, texts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
data = open(dump, "rb").read()
screen = data[(number - 1) * 4000:number * 4000]
if len(screen) < 4000:
    print(f"FAIL: {len(data) // 4000} screens kept, no screen {number}")
    sys.exit(1)
rows = [bytes(screen[row * 160:(row + 1) * 160:2]).decode("cp437") for row in range(25)]
missing = [text for text in texts if not any(text in row for row in rows)]
for text in missing:
    print(f"FAIL: screen {number} does not show {text!r}")
if missing:
    print("\n".join(row.rstrip() for row in rows))
sys.exit(1 if missing else 0)

#!/usr/bin/env python3
"""The text screens that SCRDUMP.COM kept (SCREENS.BIN, 4000 bytes each), against a
fixture that holds each screen's characters, row by row, and a digest of its attributes.

    screens_fixture.py FIXTURE [RUN=]SCREENS.BIN...

Each dump named RUN gets a heading "run RUN" in the fixture, so one fixture can hold
several runs; a dump given without a name has none. UPDATE_FIXTURE=1 writes the fixture
anew from the dumps instead. Exit status 1, with a diff, when they differ."""
import difflib
import hashlib
import os
import sys


def ScreenLines(dump):
    lines = []
    screens = [dump[i:i + 4000] for i in range(0, len(dump), 4000)]
    for number, screen in enumerate(screens, 1):
        digest = hashlib.sha256(screen[1::2]).hexdigest()
        lines.append(f"screen {number}, attributes sha256 {digest}")
        lines += [bytes(screen[row * 160:(row + 1) * 160:2]).decode("cp437").rstrip()
                  for row in range(25)]
    return lines


def main():
    fixture, dumps = sys.argv[1], sys.argv[2:]
    lines = []
    for dump in dumps:
        name, _, path = dump.rpartition("=")
        if name:
            lines.append(f"run {name}")
        lines += ScreenLines(open(path, "rb").read())
    got = "\n".join(lines) + "\n"
    if os.environ.get("UPDATE_FIXTURE"):
        open(fixture, "w", encoding="utf-8").write(got)
        return 0
    want = open(fixture, encoding="utf-8").read()
    if got == want:
        return 0
    sys.stdout.writelines(difflib.unified_diff(want.splitlines(True), got.splitlines(True),
                                               "expected", "shown", n=1))
    print(f"FAIL: the screens differ from {os.path.basename(fixture)}")
    return 1


sys.exit(main())

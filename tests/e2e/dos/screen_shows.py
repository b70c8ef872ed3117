#!/usr/bin/env python3
"""Whether the screens that SCRDUMP.COM kept show the given texts, each on one row.

    screen_shows.py SCREENS.BIN NUMBER TEXT...          screen NUMBER shows every TEXT
    screen_shows.py SCREENS.BIN NUMBER --in-turn TEXT...  screen NUMBER shows the first
                                                        TEXT, the next screen the next

NUMBER counts the screens from 1. Exit status 1, naming each text that is missing and
showing its screen, when one is not there."""
import sys

dump, number, texts = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
in_turn = texts[:1] == ["--in-turn"]
data = open(dump, "rb").read()
wanted = [(number + i, [text]) for i, text in enumerate(texts[1:])] if in_turn else [(number, texts)]
failed = False
for screen_number, screen_texts in wanted:
    screen = data[(screen_number - 1) * 4000:screen_number * 4000]
    if len(screen) < 4000:
        print(f"FAIL: {len(data) // 4000} screens kept, no screen {screen_number}")
        sys.exit(1)
    rows = [bytes(screen[row * 160:(row + 1) * 160:2]).decode("cp437") for row in range(25)]
    missing = [text for text in screen_texts if not any(text in row for row in rows)]
    for text in missing:
        print(f"FAIL: screen {screen_number} does not show {text!r}")
    if missing:
        print("\n".join(row.rstrip() for row in rows))
        failed = True
sys.exit(1 if failed else 0)

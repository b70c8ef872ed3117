#!/usr/bin/env python3
"""Whether the screens SCRDUMP.COM kept from B000h are readable on any monochrome card:
only the three attributes every such card shows alike (07h normal, 0Fh intense, 70h
reverse), the main window's frame and texts normal, its title bar reverse, the access
keys of "E&xit" and "&About" intense, and the first closing box reverse with its focused
"OK" the other way round.

    monochrome_screens.py SCREENS.BIN SCREENS LABEL... -- BOX_TEXT...

SCREENS is how many screens were kept; each LABEL is a text of the main window (the
first screen), each BOX_TEXT one of the first closing box (the second). Exit status 1,
naming each failure."""
import sys

NORMAL, INTENSE, REVERSE = 0x07, 0x0F, 0x70
# The mouse driver shows its text cursor in the middle of the screen, where the pointer
# starts, by turning the cell's attribute around (XOR 77h); it is not the program's.
MOUSE_CURSOR = (12, 40)

args = sys.argv[1:]
dump, count = args[0], int(args[1])
split = args.index("--")
labels, box_texts = args[2:split], args[split + 1:]
data = open(dump, "rb").read()
screens = [data[i:i + 4000] for i in range(0, len(data), 4000)]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def text(screen, row):
    return bytes(screen[row * 160:(row + 1) * 160:2]).decode("cp437")


def attribute(screen, row, column):
    return screen[row * 160 + column * 2 + 1]


def find(screen, words):
    """(row, column) of the first cell of `words`, or None."""
    for row in range(25):
        column = text(screen, row).find(words)
        if column >= 0:
            return row, column
    return None


def shown_as(screen, words, wanted):
    place = find(screen, words)
    check(place is not None, f"{words!r} is not on the screen")
    if place:
        row, column = place
        got = {attribute(screen, row, column + i) for i in range(len(words))
               if words[i] != " " and (row, column + i) != MOUSE_CURSOR}
        check(got == {wanted}, f"{words!r} in attributes {sorted(map(hex, got))}, not {wanted:#04x}")


check(len(screens) == count, f"{len(screens)} keystroke reads, not {count}")
for number, screen in enumerate(screens):
    odd = {attribute(screen, r, c) for r in range(25) for c in range(80)} - {NORMAL, INTENSE, REVERSE}
    check(not odd, f"screen {number}: attributes {sorted(map(hex, odd))} outside 07h, 0Fh and 70h")

if screens:
    window = screens[0]
    shown_as(window, "ZOR System Diagnosis", REVERSE)
    check(attribute(window, 0, 0) == NORMAL and attribute(window, 24, 79) == NORMAL,
          "the window's frame corners are not normal")
    for label in labels:
        shown_as(window, label, NORMAL)
    for caption, key in [(" Exit ", 2), (" About ", 1)]:
        place = find(window, caption)
        check(place is not None, f"no button {caption.strip()!r}")
        if place:
            check(attribute(window, place[0], place[1] + key) == INTENSE,
                  f"the access key of {caption.strip()!r} is not intense")
if len(screens) > 1:
    box = screens[1]
    for words in box_texts:
        shown_as(box, words, REVERSE)
    shown_as(box, "   OK   ", NORMAL)

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)

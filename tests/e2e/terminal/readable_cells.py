"""Checks that every character tmux shows stands out from its background.

Reads `tmux capture-pane -p -e` on standard input and, for the colour depth given
(8, 16, 256 or none), fails where a cell's character has the same colour as its
background (at 8 colours bold is ignored: many terminals do not brighten it) or,
at 16 colours, is white on light grey, which most themes draw almost alike. Blanks
have no character to see. Prints each bad cell and exits 1.
"""
import re
import sys

BLANKS = {" ", "\u00a0", "\x0e", "\x0f"}
DEFAULT_FG, DEFAULT_BG = "default foreground", "default background"


def cells(line):
    """(character, foreground, background) of each cell, reverse video applied."""
    fg, bg, reverse = DEFAULT_FG, DEFAULT_BG, False
    for sgr, text in re.findall(r"\x1b\[([\d;]*)m|([^\x1b])", line):
        if text:
            if text in "\x0e\x0f":  # shift in and out of the line-drawing set
                continue
            yield (text, bg, fg) if reverse else (text, fg, bg)
            continue
        codes = [int(c) if c else 0 for c in sgr.split(";")]
        while codes:
            code = codes.pop(0)
            if code == 0:
                fg, bg, reverse = DEFAULT_FG, DEFAULT_BG, False
            elif code in (38, 48):
                colour = codes[1] if codes[:1] == [5] else tuple(codes[1:4])
                del codes[: 2 if codes[:1] == [5] else 4]
                if code == 38:
                    fg = colour
                else:
                    bg = colour
            elif 30 <= code <= 37:
                fg = code - 30
            elif 90 <= code <= 97:
                fg = code - 90 + 8
            elif 40 <= code <= 47:
                bg = code - 40
            elif 100 <= code <= 107:
                bg = code - 100 + 8
            elif code == 39:
                fg = DEFAULT_FG
            elif code == 49:
                bg = DEFAULT_BG
            elif code == 7:
                reverse = True
            elif code == 27:
                reverse = False


def main():
    depth = sys.argv[1]
    bad = []
    for row, line in enumerate(sys.stdin.read().split("\n")):
        for column, (character, fg, bg) in enumerate(cells(line)):
            if character in BLANKS:
                continue
            if fg == bg:
                bad.append(f"row {row} column {column} {character!r}: colour {fg} on {bg}")
            elif depth == "16" and fg == 15 and bg == 7:
                bad.append(f"row {row} column {column} {character!r}: white on light grey")
    if bad:
        print("\n".join(bad))
        sys.exit(1)


main()

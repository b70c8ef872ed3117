#pragma once
// How each code page 437 character looks on a terminal: its Unicode form, and the ASCII
// character that stands in for it where the terminal cannot show Unicode. Every one of
// the 256 values has a printable glyph, the control range included, so no byte of a
// cell (a driver's OEM text may hold anything) is ever sent to the terminal as it is.
#include <cstdint>
#include <optional>

namespace cp437 {

// The Unicode code point of the character as the PC's text mode draws it (00h, which the
// PC shows as a blank, gives a space).
char32_t ToUnicode(uint8_t character);

// A printable ASCII stand-in (20h to 7Eh): line drawing becomes + - | =, letters with
// accents their base letter, blocks #, arrows > < ^ v, anything else a near look-alike.
char AsciiFallback(uint8_t character);

// Where the locale is not UTF-8: the letter that names the character of a terminal's
// line-drawing set (its "acsc" capability; the curses library's ACS characters) that
// draws this one, if there is one alike: lines and corners, shades and the full block,
// arrows, and a few signs.
std::optional<char> LineSetLetter(uint8_t character);

// The code page 437 character a typed Unicode character stands for, if there is one;
// control characters (below 20h, and 7Fh) are keys, not characters, and give none.
std::optional<uint8_t> FromUnicode(char32_t code_point);

}  // namespace cp437

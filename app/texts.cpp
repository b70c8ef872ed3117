#include "app/texts.h"

#include <string_view>

namespace {

// The digits of a magnitude, most significant first, no leading zeros, written to end
// just before `end`; returns the first.
char* DigitsBefore(char* end, uint32_t magnitude) {
  do {
    *--end = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  return end;
}

NumberText Digits(uint32_t magnitude) {
  char digits[10];
  char* const end = digits + sizeof digits;
  const char* const first = DigitsBefore(end, magnitude);
  return NumberText(std::string_view(first, static_cast<size_t>(end - first)));
}

uint32_t Magnitude(int32_t value) {
  return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

}  // namespace

NumberText IntText(int16_t value) { return Digits(Magnitude(value)); }

NumberText LongText(int32_t value) { return Digits(Magnitude(value)); }

VersionNumberText VersionText(int16_t major, int16_t minor) {
  VersionNumberText text(IntText(major));
  text.Append('.').Append(IntText(minor));
  return text;
}

ModeLineText ModeLine(uint16_t mode_number, uint16_t x_resolution, uint16_t y_resolution,
                      HiColourDepth depth) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  // The number in hex without leading zeros, then "h", in the last places of five.
  char number[5];
  number[4] = 'h';
  int first = 4;
  unsigned rest = mode_number;
  do {
    number[--first] = kHexDigits[rest & 0xFu];
    rest >>= 4;
  } while (rest != 0);

  // Whole pieces appended, not characters: a list holds a hundred of these. A number
  // shorter than four digits comes after "Mode " and a blank for each digit it lacks.
  ModeLineText line;
  if (first > 0) line.Append(std::string_view("Mode    ", static_cast<size_t>(5 + first)));
  line.Append(std::string_view(number + first, static_cast<size_t>(5 - first)));
  // The resolutions as IntText gives them, the X one after blanks up to four places, and
  // " x " between them, put together in one piece.
  char numbers[4 + 5 + 3 + 5];
  char* const end = numbers + sizeof numbers;
  char* const x_end = DigitsBefore(end, Magnitude(static_cast<int16_t>(y_resolution))) - 3;
  __builtin_memcpy(x_end, " x ", 3);
  char* piece = DigitsBefore(x_end, Magnitude(static_cast<int16_t>(x_resolution)));
  while (x_end - piece < 4) *--piece = ' ';
  line.Append(std::string_view(piece, static_cast<size_t>(end - piece)));
  // Deliberately "65,535", not 65,536: support reads the report's mode lines as they are.
  line.Append(depth == HiColourDepth::Bits15 ? " 32,768 Colors, 15 Bit Per Pixel"
                                             : " 65,535 Colors, 16 Bit Per Pixel");
  return line;
}

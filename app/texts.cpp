#include "app/texts.h"

#include <string_view>

namespace {

// Digits of a magnitude, most significant first, no leading zeros.
NumberText Digits(uint32_t magnitude) {
  char reversed[10];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  NumberText text;
  while (count > 0) text.Append(reversed[--count]);
  return text;
}

uint32_t Magnitude(int32_t value) {
  return value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
}

}  // namespace

NumberText IntText(int16_t value) { return Digits(Magnitude(value)); }

NumberText LongText(int32_t value) { return Digits(Magnitude(value)); }

FixedText<24> VersionText(int16_t major, int16_t minor) {
  FixedText<24> text(IntText(major));
  text.Append('.').Append(IntText(minor));
  return text;
}

ModeLineText ModeLine(uint16_t mode_number, uint16_t x_resolution, uint16_t y_resolution,
                      HiColourDepth depth) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  FixedText<5> mode_text;
  bool leading = true;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const unsigned digit = (mode_number >> shift) & 0xFu;
    if (leading && digit == 0 && shift != 0) continue;
    leading = false;
    mode_text.Append(kHexDigits[digit]);
  }
  mode_text.Append('h');

  ModeLineText line;
  if (mode_text.size() < 5) {
    line.Append("Mode ");
    for (size_t i = mode_text.size(); i < 5; ++i) line.Append(' ');
  }
  line.Append(mode_text);

  const NumberText x_text = IntText(static_cast<int16_t>(x_resolution));
  for (size_t i = x_text.size(); i < 4; ++i) line.Append(' ');
  line.Append(x_text).Append(" x ").Append(IntText(static_cast<int16_t>(y_resolution)));
  // Deliberately "65,535", not 65,536: support reads the report's mode lines as they are.
  line.Append(depth == HiColourDepth::Bits15 ? " 32,768 Colors, 15 Bit Per Pixel"
                                             : " 65,535 Colors, 16 Bit Per Pixel");
  return line;
}

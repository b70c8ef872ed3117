#include "platform/host/cp437_glyphs.h"

#include <array>

namespace cp437 {
namespace {

// 00h-1Fh: the symbols the PC's character generator draws for the control codes.
constexpr std::array<char16_t, 32> kLow = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC',
};

// 80h-FFh: accented letters, line drawing, blocks, Greek letters and mathematical signs.
constexpr std::array<char16_t, 128> kHigh = {
    // 80h
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    // 90h
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    // A0h
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    // B0h
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    // C0h
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    // D0h
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    // E0h
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    // F0h
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',
};

// ASCII stand-ins for 00h-1Fh and 80h-FFh, in the same order as the tables above.
constexpr char kLowAscii[] = " oo*****#o#**!!*><|!PS-|^v><L-^v";
constexpr char kHighAscii[] =
    "CueaaaaceeeiiiAA"   // 80h
    "EaAooouuyOUcLYPf"   // 90h
    "aiounNao?--%%!<>"   // A0h
    "###|++++++|+++++"   // B0h: shades, then single and double lines
    "++++-++++++++=++"   // C0h
    "+++++++++++#####"   // D0h: blocks from DBh
    "aBGpSsutFOOd8fen"   // E0h
    "=+><()/~o..vn2# ";  // F0h
static_assert(sizeof kLowAscii == 33 && sizeof kHighAscii == 129);

// B0h-DFh in the terminal's own line-drawing set, by the letters that name its
// characters in a terminal description (q a horizontal line, l the top-left corner, ...);
// blank where it has nothing alike. The set has single lines only, so double lines take
// their single shapes.
constexpr char kLineSet[] =
    "aaaxuuukkuxkjjjk"   // B0h: shades, then single and double lines
    "mvwtqnttmlvwtqnv"   // C0h
    "vwwmmllnnjl0    ";  // D0h: the full block; no half blocks
static_assert(sizeof kLineSet == 49);

}  // namespace

char32_t ToUnicode(uint8_t character) {
  if (character < 0x20) return kLow[character];
  if (character == 0x7F) return U'\u2302';
  if (character < 0x80) return character;
  return kHigh[character - 0x80];
}

char AsciiFallback(uint8_t character) {
  if (character < 0x20) return kLowAscii[character];
  if (character == 0x7F) return '^';
  if (character < 0x80) return static_cast<char>(character);
  return kHighAscii[character - 0x80];
}

std::optional<char> LineSetLetter(uint8_t character) {
  switch (character) {
    case 0x10: case 0x1A: return '+';  // arrows right
    case 0x11: case 0x1B: return ',';  // arrows left
    case 0x18: case 0x1E: return '-';  // arrows up
    case 0x19: case 0x1F: return '.';  // arrows down
    case 0x04: return '`';             // diamond
    case 0xF8: return 'f';             // degree
    case 0xF1: return 'g';             // plus-minus
    case 0xF9: case 0xFA: return '~';  // bullet
    default: break;
  }
  if (character < 0xB0 || character > 0xDF) return std::nullopt;
  const char letter = kLineSet[character - 0xB0];
  if (letter == ' ') return std::nullopt;
  return letter;
}

std::optional<uint8_t> FromUnicode(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<uint8_t>(code_point);
  if (code_point < 0xA0) return std::nullopt;
  for (int character = 0x80; character <= 0xFF; ++character) {
    if (kHigh[character - 0x80] == code_point) return static_cast<uint8_t>(character);
  }
  return std::nullopt;
}

}  // namespace cp437

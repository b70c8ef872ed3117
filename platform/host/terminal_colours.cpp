/*
 * Turns a PC text attribute into what a terminal can draw. DepthFor first sorts the terminal's
 * colour count into a depth, which the caller passes to LookOf for each cell. LookOf splits the
 * attribute into foreground (low four bits) and background (high four), then takes colour numbers
 * from the xterm table or the ANSI order, or returns -1 for both without colour. The two ANSI
 * depths also pass through Readable.
 */
#include "platform/host/terminal_colours.h"

#include <array>

#include "platform/console.h"

namespace terminal_colours {
namespace {

constexpr std::array<uint32_t, 16> kVgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// PC colour order is blue-green-red in its three low bits, ANSI order red-green-blue.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// Takes 16 to 255 only: a lower index would make `cube` negative. From 232 on come greys in steps
// of 10, so 240 is 88 in each channel.
uint32_t Xterm256Rgb(int index) {
  if (index >= 232) {
    const uint32_t level = static_cast<uint32_t>(8 + 10 * (index - 232));
    return level << 16 | level << 8 | level;
  }
  // The cube counts in base 6, red first: 130 gives 114, digits 3, 1, 0, so AF5F00h.
  const int cube = index - 16;
  const auto r = static_cast<uint32_t>(kCubeLevels[cube / 36]);
  const auto g = static_cast<uint32_t>(kCubeLevels[cube / 6 % 6]);
  const auto b = static_cast<uint32_t>(kCubeLevels[cube % 6]);
  return r << 16 | g << 8 | b;
}

int Distance(uint32_t a, uint32_t b) {
  int sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
    sum += d * d;
  }
  return sum;
}

constexpr int kAnsiBlack = 0;
constexpr int kAnsiLightGrey = 7;
constexpr int kAnsiWhite = 15;

// ANSI green, brown, cyan and light grey, and every bright colour, are light grounds.
bool IsLightGround(int ansi_colour) {
  return ansi_colour >= 8 || ansi_colour == 2 || ansi_colour == 3 || ansi_colour == 6 ||
         ansi_colour == kAnsiLightGrey;
}

// A look whose character the ANSI colours cannot tell from its ground is given one that
// they can (see CellLook).
CellLook Readable(CellLook look) {
  const bool lost = look.foreground == look.background ||
                    (look.foreground == kAnsiWhite && look.background == kAnsiLightGrey);
  if (!lost) return look;
  // PC 9 on 1 at 8 colours is ANSI 4 on 4, a dark ground, so it becomes 7 on 4, underlined.
  look.foreground = IsLightGround(look.background) ? kAnsiBlack : kAnsiLightGrey;
  look.bold = false;
  look.underline = true;
  return look;
}

}  // namespace

// Counts between two depths fall to the lower one: 88 colours are used as 16.
ColourDepth DepthFor(int terminal_colours) {
  if (terminal_colours >= 256) return ColourDepth::Colours256;
  if (terminal_colours >= 16) return ColourDepth::Colours16;
  if (terminal_colours >= 8) return ColourDepth::Colours8;
  return ColourDepth::None;
}

uint32_t VgaRgb(uint8_t pc_colour) { return kVgaPalette[pc_colour & 15]; }

int NearestXterm256(uint32_t rgb) {
  int best = 16;
  for (int index = 17; index < 256; ++index) {
    // Strictly less, so a tie keeps the lower index. 0000AAh ends at 19 (0000AFh), distance 25.
    if (Distance(Xterm256Rgb(index), rgb) < Distance(Xterm256Rgb(best), rgb)) best = index;
  }
  return best;
}

int AnsiColour(uint8_t pc_colour) {
  return kAnsiOfPc[pc_colour & 7] + ((pc_colour & 8) != 0 ? 8 : 0);
}

CellLook LookOf(uint8_t attribute, ColourDepth depth, uint8_t ground) {
  const uint8_t fg = attribute & 15;
  const uint8_t bg = attribute >> 4;
  switch (depth) {
    case ColourDepth::Colours256: {
      // Built on the first call only, since the search is too long to repeat for each cell.
      static const std::array<int, 16> nearest = [] {
        std::array<int, 16> table{};
        for (int c = 0; c < 16; ++c) table[c] = NearestXterm256(kVgaPalette[c]);
        return table;
      }();
      return {nearest[fg], nearest[bg], false, false};
    }
    case ColourDepth::Colours16:
      return Readable({AnsiColour(fg), AnsiColour(bg), false, false});
    case ColourDepth::Colours8:
      return Readable({AnsiColour(fg & 7), AnsiColour(bg & 7), (fg & 8) != 0, false});
    case ColourDepth::None:
      break;
  }
  constexpr auto kDarkGrey = static_cast<uint8_t>(console::TextColour::DarkGrey);
  // Must come before the background test below, which could reverse it.
  if (fg == kDarkGrey) return {-1, -1, false, false, true};
  return {-1, -1, (fg & 8) != 0, bg != (ground & 15)};
}

}  // namespace terminal_colours

#pragma once
// The 16 PC text colours on whatever colours a terminal has. The PC's own palette is
// fixed (blue is 0000AAh whatever the user's theme), so where the terminal offers 256
// colours the cells take the fixed entries of the xterm 256-colour table nearest to it,
// never the first 16, which themes redefine.
#include <cstdint>

namespace terminal_colours {

enum class ColourDepth : uint8_t {
  Colours256,  // xterm 256-colour table
  Colours16,   // the ANSI colours, bright ones included
  Colours8,    // the ANSI colours; a bright foreground is drawn bold
  None,        // no colour: reverse video marks what stands out from the screen's ground
};

ColourDepth DepthFor(int terminal_colours);

// 00RRGGBBh of PC colour 0 to 15.
uint32_t VgaRgb(uint8_t pc_colour);

// The entry 16 to 255 of the xterm 256-colour table nearest to `rgb` (00RRGGBBh).
int NearestXterm256(uint32_t rgb);

// ANSI colour number 0 to 15 of a PC colour (their orders differ: PC 1 is blue, ANSI 1 red).
int AnsiColour(uint8_t pc_colour);

// How one cell's attribute is drawn. `ground` is the background colour most of the screen
// has; without colour, a cell on another background is reversed, a bright foreground is
// bold, and dark grey (what is disabled) is dim and never reversed, so that it never
// stands out more than what can be used.
//
// With 16 or 8 colours some PC pairs cannot be told apart: a bright foreground on its own
// dark colour at 8 (bold grey on grey, where bold is not bright), or white on light grey
// in the ANSI colours, whose white most themes draw close to their light grey (the
// focused button's access key). Such a character is drawn in black (light grey on a dark
// ground) and underlined where the terminal can underline, so that it still stands out.
// With 256 colours every PC colour has its own fixed entry, and nothing changes.
struct CellLook {
  int foreground;  // terminal colour numbers; -1 where the depth has no colour
  int background;
  bool bold;
  bool reverse;
  bool dim = false;
  bool underline = false;
  friend bool operator==(CellLook, CellLook) = default;
};
CellLook LookOf(uint8_t attribute, ColourDepth depth, uint8_t ground);

}  // namespace terminal_colours

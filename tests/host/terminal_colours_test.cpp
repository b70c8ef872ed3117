#include "platform/host/terminal_colours.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using terminal_colours::CellLook;
using terminal_colours::ColourDepth;
using terminal_colours::LookOf;

// The fixed xterm entries the PC palette lands on: the 6x6x6 cube's 175 stands for AAh,
// its 95 for 55h; the greys come from the grey ramp.
TEST(TerminalColours, NearestXtermEntries) {
  struct Case { uint8_t pc; int xterm; };
  constexpr Case kCases[] = {
      {0, 16},  {1, 19},  {2, 34},  {3, 37},  {4, 124}, {5, 127}, {6, 130}, {7, 248},
      {8, 240}, {9, 63},  {10, 83}, {11, 87}, {12, 203}, {13, 207}, {14, 227}, {15, 231},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "PC colour " << int(c.pc));
    EXPECT_EQ(terminal_colours::NearestXterm256(terminal_colours::VgaRgb(c.pc)), c.xterm);
  }
}

TEST(TerminalColours, AnsiOrderDiffersFromPcOrder) {
  constexpr int kAnsi[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(terminal_colours::AnsiColour(static_cast<uint8_t>(pc)), kAnsi[pc]);
}

TEST(TerminalColours, LookAtEachDepth) {
  // White on red (the title), light grey on blue (the window), blue on light grey (focus).
  EXPECT_EQ(LookOf(0x4F, ColourDepth::Colours256, 1), (CellLook{231, 124, false, false}));
  EXPECT_EQ(LookOf(0x17, ColourDepth::Colours16, 1), (CellLook{7, 4, false, false}));
  EXPECT_EQ(LookOf(0x4F, ColourDepth::Colours16, 1), (CellLook{15, 1, false, false}));
  EXPECT_EQ(LookOf(0x4F, ColourDepth::Colours8, 1), (CellLook{7, 1, true, false}));
  EXPECT_EQ(LookOf(0x87, ColourDepth::Colours8, 1), (CellLook{7, 0, false, false}));
  // Without colour what stands on another ground than the screen's is reversed.
  EXPECT_EQ(LookOf(0x17, ColourDepth::None, 1), (CellLook{-1, -1, false, false}));
  EXPECT_EQ(LookOf(0x71, ColourDepth::None, 1), (CellLook{-1, -1, false, true}));
  EXPECT_EQ(LookOf(0x4F, ColourDepth::None, 1), (CellLook{-1, -1, true, true}));
  // A disabled menu entry (dark grey on the menu's light grey) is dim, not bold and
  // reversed: less than the usable Close (black on light grey) beside it.
  EXPECT_EQ(LookOf(0x78, ColourDepth::None, 1), (CellLook{-1, -1, false, false, true}));
  EXPECT_EQ(LookOf(0x70, ColourDepth::None, 1), (CellLook{-1, -1, false, true}));
}

// Whatever the attribute, the ANSI colours tell its character from its ground: never the
// same colour, never white on light grey; at 8 colours bold is no help, as many
// terminals draw it without brightening. Where a pair would be lost, the character is
// black (light grey on a dark ground) and underlined.
TEST(TerminalColours, EveryCharacterStandsOutFromItsGround) {
  for (const ColourDepth depth : {ColourDepth::Colours16, ColourDepth::Colours8}) {
    for (int attribute = 0; attribute < 256; ++attribute) {
      const CellLook look = LookOf(static_cast<uint8_t>(attribute), depth, 1);
      const std::string where = "attribute " + std::to_string(attribute) + " at " +
                                (depth == ColourDepth::Colours16 ? "16" : "8") + " colours";
      EXPECT_NE(look.foreground, look.background) << where;
      EXPECT_FALSE(look.foreground == 15 && look.background == 7) << where;
      EXPECT_LT(look.foreground, depth == ColourDepth::Colours16 ? 16 : 8) << where;
    }
  }
  struct Case { uint8_t attribute; ColourDepth depth; CellLook look; };
  const Case kCases[] = {
      // The focused button's access key: white on light grey.
      {0x7F, ColourDepth::Colours16, {0, 7, false, false, false, true}},
      {0x7F, ColourDepth::Colours8, {0, 7, false, false, false, true}},
      // Light blue on blue at 8 colours would be bold blue on blue.
      {0x19, ColourDepth::Colours8, {7, 4, false, false, false, true}},
      {0x19, ColourDepth::Colours16, {12, 4, false, false}},
      // Pairs the ANSI colours keep apart stay as they were.
      {0x74, ColourDepth::Colours16, {1, 7, false, false}},
      {0x1F, ColourDepth::Colours8, {7, 4, true, false}},
      {0x7F, ColourDepth::None, {-1, -1, true, true}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "attribute " << std::hex << int(c.attribute) << "h at depth "
                                      << int(c.depth));
    EXPECT_EQ(LookOf(c.attribute, c.depth, 1), c.look);
  }
}

// At 256 colours each PC colour keeps its own fixed entry, whatever the pair.
TEST(TerminalColours, At256ColoursEveryPairIsThePcsOwn) {
  for (int attribute = 0; attribute < 256; ++attribute) {
    const auto fg = static_cast<uint8_t>(attribute & 15);
    const auto bg = static_cast<uint8_t>(attribute >> 4);
    const CellLook expected{terminal_colours::NearestXterm256(terminal_colours::VgaRgb(fg)),
                            terminal_colours::NearestXterm256(terminal_colours::VgaRgb(bg)), false, false};
    EXPECT_EQ(LookOf(static_cast<uint8_t>(attribute), ColourDepth::Colours256, 1), expected) << attribute;
  }
}

TEST(TerminalColours, DepthOfTerminal) {
  EXPECT_EQ(terminal_colours::DepthFor(16777216), ColourDepth::Colours256);
  EXPECT_EQ(terminal_colours::DepthFor(256), ColourDepth::Colours256);
  EXPECT_EQ(terminal_colours::DepthFor(88), ColourDepth::Colours16);
  EXPECT_EQ(terminal_colours::DepthFor(8), ColourDepth::Colours8);
  EXPECT_EQ(terminal_colours::DepthFor(0), ColourDepth::None);
  EXPECT_EQ(terminal_colours::DepthFor(-1), ColourDepth::None);
}

}  // namespace

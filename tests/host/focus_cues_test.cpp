// The focus cues the terminal without colour settles: a button's focus line away from the
// cursor takes its face's background; the one with the cursor, and whatever is not a
// button's or a list's focus line, stay as they are.
#include "platform/host/focus_cues.h"

#include <gtest/gtest.h>

namespace {

using console::Cell;
using console::kColumns;

constexpr uint8_t kBlue = static_cast<uint8_t>(console::TextColour::Blue);
constexpr uint8_t kRed = static_cast<uint8_t>(console::TextColour::Red);
constexpr uint8_t kLightGrey = static_cast<uint8_t>(console::TextColour::LightGrey);
constexpr uint8_t kWhite = static_cast<uint8_t>(console::TextColour::White);

constexpr uint8_t Attribute(uint8_t background, uint8_t foreground) {
  return static_cast<uint8_t>(background << 4 | foreground);
}
constexpr uint8_t kFace = Attribute(kBlue, kLightGrey);     // a button on a blue window
constexpr uint8_t kFocus = Attribute(kLightGrey, kBlue);    // its focus line
constexpr uint8_t kAccess = Attribute(kLightGrey, kWhite);  // the access key on it

using Screen = std::array<Cell, console::kCells>;

Screen Filled(uint8_t attribute) {
  Screen screen;
  screen.fill({' ', attribute});
  return screen;
}

void Put(Screen& screen, int row, int column, int width, uint8_t attribute) {
  for (int c = column; c < column + width; ++c) screen[row * kColumns + c].attribute = attribute;
}

uint8_t At(const Screen& screen, int row, int column) { return screen[row * kColumns + column].attribute; }

// Two buttons, focus lines at row 5, columns 10 to 16 and 40 to 46, each with its
// access key in white.
Screen TwoFocusedButtons() {
  Screen screen = Filled(kFace);
  for (int column : {10, 40}) {
    Put(screen, 5, column, 7, kFocus);
    Put(screen, 5, column, 1, kAccess);
  }
  return screen;
}

TEST(FocusCues, OnlyTheCueWithTheCursorKeepsItsColours) {
  struct Case { const char* what; int row, column; uint8_t first, second; };
  constexpr Case kCases[] = {
      {"the cursor on the first", 5, 10, kFocus, kFace},
      {"the cursor within the second", 5, 44, kFace, kFocus},
      {"the cursor elsewhere", 12, 10, kFace, kFace},
      {"no cursor: a menu is open", -1, 0, kFocus, kFocus},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Screen screen = TwoFocusedButtons();
    focus_cues::Settle(screen, c.row, c.column);
    EXPECT_EQ(At(screen, 5, 12), c.first);
    EXPECT_EQ(At(screen, 5, 42), c.second);
    // A settled access key keeps its own foreground, on the face's background.
    EXPECT_EQ(At(screen, 5, 10) & 0x0F, kWhite);
    EXPECT_EQ(At(screen, 5, 40) >> 4, c.second == kFace ? kBlue : kLightGrey);
  }
}

TEST(FocusCues, WhatIsNoFocusLineStays) {
  struct Case { const char* what; int row, column, width; uint8_t attribute; };
  constexpr Case kCases[] = {
      {"a title bar in other colours", 5, 10, 20, Attribute(kRed, kWhite)},
      {"a swapped line on the top row", 0, 10, 7, kFocus},
      {"a swapped line at the left edge", 5, 0, 7, kFocus},
      {"a swapped line without the face's colour in it", 5, 10, 7, Attribute(kLightGrey, kWhite)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    Screen screen = Filled(kFace);
    Put(screen, c.row, c.column, c.width, c.attribute);
    const Screen before = screen;
    focus_cues::Settle(screen, 20, 0);
    EXPECT_EQ(screen, before);
  }
  // Two rows high: a box, not a line.
  Screen screen = Filled(kFace);
  Put(screen, 5, 10, 7, kFocus);
  Put(screen, 6, 10, 7, kFocus);
  const Screen before = screen;
  focus_cues::Settle(screen, 20, 0);
  EXPECT_EQ(screen, before);
}

}  // namespace

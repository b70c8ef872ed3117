#include "platform/host/terminal_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace {

using terminal_layout::Placement;

TEST(TerminalLayout, ScreenStandsCentred) {
  struct Case { int rows, columns; Placement placement; };
  const Case kCases[] = {
      {25, 80, {true, 0, 0}},
      {43, 132, {true, 9, 26}},
      {26, 81, {true, 0, 0}},   // the odd row and column go below and to the right
      {24, 80, {true, 0, 0, 24}},  // one row short: all rows but one shown
      {24, 90, {true, 0, 5, 24}},
      {23, 80, {false, 0, 0}},
      {25, 79, {false, 0, 0}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "a terminal of " << c.columns << "x" << c.rows);
    const Placement placement = terminal_layout::PlaceScreen(c.rows, c.columns);
    EXPECT_EQ(placement.fits, c.placement.fits);
    EXPECT_EQ(placement.row, c.placement.row);
    EXPECT_EQ(placement.column, c.placement.column);
    if (placement.fits) {
      EXPECT_EQ(placement.shown_rows, c.placement.shown_rows);
    }
  }
}

// Screens drawn from rows of text, each character standing for one cell: the frame
// characters as themselves (mapped to code page 437), the rest as they are.
struct Screen {
  std::array<console::Cell, console::kCells> cells{};
  Screen() {
    for (auto& cell : cells) cell = {' ', 0x17};
  }
  // Row `row`: `left`, `fill` up to the last column, `right` there.
  Screen& Line(int row, uint8_t left, uint8_t fill, uint8_t right, uint8_t attribute = 0x17) {
    for (int column = 0; column < console::kColumns; ++column) {
      const uint8_t c = column == 0 ? left : column == console::kColumns - 1 ? right : fill;
      cells[static_cast<size_t>(row * console::kColumns + column)] = {c, attribute};
    }
    return *this;
  }
  Screen& Put(int row, int column, std::string_view text, uint8_t attribute = 0x70) {
    for (char c : text) cells[static_cast<size_t>(row * console::kColumns + column++)] = {static_cast<uint8_t>(c), attribute};
    return *this;
  }
};
constexpr int kLast = console::kRows - 1;

// A terminal one row short leaves out the last row where it holds nothing but the lower
// frame line of a window over the whole screen, or nothing at all; anything else there
// belongs to a window in front, and the view moves down by a row to show it whole.
TEST(TerminalLayout, ViewOneRowShortShowsTheFrontWindowWhole) {
  struct Case { const char* name; Screen screen; int first_row; };
  const Case kCases[] = {
      {"active maximised window", Screen().Line(0, 0xC9, 0xCD, 0xBB).Line(kLast, 0xC8, 0xCD, 0xBC), 0},
      {"inactive maximised window", Screen().Line(0, 0xDA, 0xC4, 0xBF).Line(kLast, 0xC0, 0xC4, 0xD9), 0},
      {"blank last row", Screen(), 0},
      {"a box over the last row",
       Screen().Line(0, 0xC9, 0xCD, 0xBB).Line(kLast, 0xC8, 0xCD, 0xBC).Put(kLast, 30, "\xC8\xCD\xCD\xBC"), 1},
      {"a box's text on the last row",
       Screen().Line(0, 0xC9, 0xCD, 0xBB).Line(kLast, 0xC8, 0xCD, 0xBC).Put(kLast, 30, "OK"), 1},
      {"the line in another colour under a box's shadow",
       Screen().Line(0, 0xC9, 0xCD, 0xBB).Line(kLast, 0xC8, 0xCD, 0xBC).Put(kLast, 30, "\xCD", 0x08), 1},
      {"a full-width box ending on the last row, not the top's window",
       Screen().Line(0, 0xC9, 0xCD, 0xBB).Line(10, 0xDA, 0xC4, 0xBF).Line(kLast, 0xC0, 0xC4, 0xD9), 1},
      {"the lower line of another style than the top", Screen().Line(0, 0xDA, 0xC4, 0xBF).Line(kLast, 0xC8, 0xCD, 0xBC), 1},
      {"blanks on two backgrounds", Screen().Put(kLast, 0, "  ", 0x70), 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(terminal_layout::FirstRowToShow(c.screen.cells.data()), c.first_row);
  }
}

TEST(TerminalLayout, ScreenRowsInAViewOneRowShort) {
  Placement placement = terminal_layout::PlaceScreen(24, 84);
  EXPECT_EQ(terminal_layout::TerminalRow(placement, 0), 0);
  EXPECT_EQ(terminal_layout::TerminalRow(placement, 23), 23);
  EXPECT_FALSE(terminal_layout::TerminalRow(placement, 24));
  const auto top = terminal_layout::ToScreen(placement, 0, 2);
  ASSERT_TRUE(top);
  EXPECT_EQ(top->row, 0);
  EXPECT_EQ(top->column, 0);
  EXPECT_FALSE(terminal_layout::ToScreen(placement, 24, 2));
  // Scrolled by a row: the mouse and the cursor follow the view.
  placement.first_row = 1;
  EXPECT_FALSE(terminal_layout::TerminalRow(placement, 0));
  EXPECT_EQ(terminal_layout::TerminalRow(placement, 24), 23);
  const auto bottom = terminal_layout::ToScreen(placement, 23, 81);
  ASSERT_TRUE(bottom);
  EXPECT_EQ(bottom->row, 24);
  EXPECT_EQ(bottom->column, 79);
}

TEST(TerminalLayout, MouseCellsMapToTheScreen) {
  const Placement centred = terminal_layout::PlaceScreen(43, 132);
  const auto corner = terminal_layout::ToScreen(centred, 9, 26);
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->row, 0);
  EXPECT_EQ(corner->column, 0);
  const auto last = terminal_layout::ToScreen(centred, 33, 105);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->row, 24);
  EXPECT_EQ(last->column, 79);
  EXPECT_FALSE(terminal_layout::ToScreen(centred, 8, 30));
  EXPECT_FALSE(terminal_layout::ToScreen(centred, 34, 30));
  EXPECT_FALSE(terminal_layout::ToScreen(centred, 20, 25));
  EXPECT_FALSE(terminal_layout::ToScreen(centred, 20, 106));
  EXPECT_FALSE(terminal_layout::ToScreen(terminal_layout::PlaceScreen(23, 80), 0, 0));
}

TEST(TerminalLayout, NoticeWrapsAtBlanksParagraphByParagraph) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(terminal_layout::TooSmallNotice(23, 80),
            (Lines{"Please enlarge the window by a row: vedudav needs 80x24 (it is 80x23 now).",
                   "An xterm started with -geometry 80x25 has the whole screen.", "Ctrl+C ends vedudav."}));
  EXPECT_EQ(terminal_layout::TooSmallNotice(10, 20),
            (Lines{"Please enlarge the", "window by 14 rows", "and 60 columns:", "vedudav needs 80x24",
                   "(it is 20x10 now).", "An xterm started", "with -geometry 80x25", "has the whole", "screen.",
                   "Ctrl+C ends vedudav."}));
  EXPECT_EQ(terminal_layout::TooSmallNotice(30, 79)[0],
            "Please enlarge the window by a column: vedudav needs 80x24 (it is 79x30 now).");
  // A word longer than the terminal is cut; no width at all shows nothing.
  EXPECT_EQ(terminal_layout::TooSmallNotice(3, 6)[0], "Please");
  EXPECT_EQ(terminal_layout::TooSmallNotice(3, 6)[1], "enlarg");
  EXPECT_TRUE(terminal_layout::TooSmallNotice(5, 0).empty());
}

}  // namespace

#include "platform/host/terminal_layout.h"

#include <gtest/gtest.h>

namespace {

using terminal_layout::Placement;

TEST(TerminalLayout, ScreenStandsCentred) {
  struct Case { int rows, columns; Placement placement; };
  const Case kCases[] = {
      {25, 80, {true, 0, 0}},
      {43, 132, {true, 9, 26}},
      {26, 81, {true, 0, 0}},   // the odd row and column go below and to the right
      {24, 80, {false, 0, 0}},
      {25, 79, {false, 0, 0}},
  };
  for (const Case& c : kCases) {
    const Placement placement = terminal_layout::PlaceScreen(c.rows, c.columns);
    EXPECT_EQ(placement.fits, c.placement.fits) << c.columns << "x" << c.rows;
    EXPECT_EQ(placement.row, c.placement.row) << c.columns << "x" << c.rows;
    EXPECT_EQ(placement.column, c.placement.column) << c.columns << "x" << c.rows;
  }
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
  EXPECT_FALSE(terminal_layout::ToScreen(terminal_layout::PlaceScreen(24, 80), 0, 0));
}

TEST(TerminalLayout, NoticeWrapsAtBlanksParagraphByParagraph) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(terminal_layout::TooSmallNotice(24, 80),
            (Lines{"Please enlarge this terminal to 80x25 (it is 80x24 now).",
                   "In xterm: Ctrl+Z, then resize -s 25 80, then fg.", "Ctrl+C ends vedudav."}));
  EXPECT_EQ(terminal_layout::TooSmallNotice(10, 20),
            (Lines{"Please enlarge this", "terminal to 80x25", "(it is 20x10 now).", "In xterm: Ctrl+Z,",
                   "then resize -s 25", "80, then fg.", "Ctrl+C ends vedudav."}));
  // A word longer than the terminal is cut; no width at all shows nothing.
  EXPECT_EQ(terminal_layout::TooSmallNotice(3, 6)[0], "Please");
  EXPECT_EQ(terminal_layout::TooSmallNotice(3, 6)[1], "enlarg");
  EXPECT_TRUE(terminal_layout::TooSmallNotice(5, 0).empty());
}

}  // namespace

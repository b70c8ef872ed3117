// Writes and fills clipped once per call: only the cells inside the clip change, whole.
#include "screens/forms/private/cells/cell_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string RowText(const CellScreen& screen, int row, int column, int width) {
  std::string text;
  for (int c = column; c < column + width; ++c) text += static_cast<char>(screen.At(row, c).character);
  return text;
}

struct WriteCase {
  CellRect clip;
  int row, column;
  std::string text;
  int look_at;             // first column compared
  std::string expected;    // the row from there; '.' is an untouched cell
};

TEST(CellScreen, WriteKeepsToTheClip) {
  const std::string long_text = std::string(200, 'x') + "END";
  const WriteCase cases[] = {
      {kWholeScreen, 3, -3, "abcdef", 0, "def.."},
      {kWholeScreen, 3, 76, "abcdef", 75, ".abcd"},
      {{0, 10, 25, 4}, 3, 8, "abcdef", 8, "..cdef.."},
      {{4, 0, 2, 80}, 3, 0, "abcdef", 0, "......"},       // a row outside the clip
      {kWholeScreen, 3, -199, long_text, 0, "xEND."},     // longer than the screen, far left
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "\"" << c.text.substr(0, 10) << "\" at " << c.row << ","
                                      << c.column << ", clip at " << c.clip.row << "," << c.clip.column
                                      << " size " << c.clip.height << "x" << c.clip.width);
    CellScreen screen;
    screen.SetClip(kWholeScreen);
    screen.Fill(kWholeScreen, '.', 0x07);
    screen.SetClip(c.clip);
    screen.Write(c.row, c.column, c.text, 0x1E);
    EXPECT_EQ(RowText(screen, c.row, c.look_at, static_cast<int>(c.expected.size())), c.expected);
    EXPECT_EQ(screen.At(c.row, c.look_at + 1).attribute, c.expected[1] == '.' ? 0x07 : 0x1E);
  }
}

TEST(CellScreen, FillStoresCharacterAndAttributeInsideTheClipOnly) {
  CellScreen screen;
  screen.SetClip({2, 2, 2, 3});
  screen.Fill({0, 0, 5, 5}, '#', 0x4F);
  EXPECT_EQ(screen.At(2, 2), (console::Cell{'#', 0x4F}));
  EXPECT_EQ(screen.At(3, 4), (console::Cell{'#', 0x4F}));
  EXPECT_EQ(screen.At(1, 2), (console::Cell{0, 0}));
  EXPECT_EQ(screen.At(2, 5), (console::Cell{0, 0}));

  // Whole rows, stored as one run: exactly the rows the clip holds.
  screen.SetClip({10, 0, 3, 80});
  screen.Fill(kWholeScreen, '=', 0x70);
  EXPECT_EQ(screen.At(10, 0), (console::Cell{'=', 0x70}));
  EXPECT_EQ(screen.At(12, 79), (console::Cell{'=', 0x70}));
  EXPECT_EQ(screen.At(9, 79), (console::Cell{0, 0}));
  EXPECT_EQ(screen.At(13, 0), (console::Cell{0, 0}));
}

// A box drawn within any clip equals the whole box cut to that clip; corners win over
// lines, the right and bottom ones where a box is one cell wide or high.
struct BoxCase {
  CellRect box;
  CellRect clip;
  std::string expected;  // rows 0-5, columns 0-6; '.' is an untouched cell
};

TEST(CellScreen, BoxDrawsOnlyItsLinesWithinTheClip) {
  constexpr glyph::BoxLines kLines{'a', 'b', 'c', 'd', '-', '|'};
  const BoxCase cases[] = {
      {{1, 1, 4, 5}, kWholeScreen,
       ".......|.a---b.|.|...|.|.|...|.|.c---d.|......."},
      {{1, 1, 4, 5}, {2, 2, 2, 3},  // inside the lines: nothing drawn
       ".......|.......|.......|.......|.......|......."},
      {{1, 1, 4, 5}, {0, 3, 6, 4},
       ".......|...--b.|.....|.|.....|.|...--d.|......."},
      {{1, 1, 4, 5}, {3, 0, 3, 7},
       ".......|.......|.......|.|...|.|.c---d.|......."},
      {{1, 1, 4, 5}, {0, 2, 6, 3},  // the middle columns: top and bottom lines only
       ".......|..---..|.......|.......|..---..|......."},
      {{1, 1, 1, 5}, kWholeScreen,
       ".......|.c---d.|.......|.......|.......|......."},
      {{1, 1, 4, 1}, kWholeScreen,
       ".......|.b.....|.|.....|.|.....|.d.....|......."},
      {{1, 1, 1, 1}, kWholeScreen,
       ".......|.d.....|.......|.......|.......|......."},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "box at " << c.box.row << "," << c.box.column << " size "
                                      << c.box.height << "x" << c.box.width << ", clip at "
                                      << c.clip.row << "," << c.clip.column << " size "
                                      << c.clip.height << "x" << c.clip.width);
    CellScreen screen;
    screen.SetClip(kWholeScreen);
    screen.Fill(kWholeScreen, '.', 0x07);
    screen.SetClip(c.clip);
    screen.Box(c.box, kLines, 0x1E);
    std::string picture;
    for (int row = 0; row < 6; ++row) picture += (row ? "|" : "") + RowText(screen, row, 0, 7);
    EXPECT_EQ(picture, c.expected);
    EXPECT_EQ(screen.At(c.box.Bottom() - 1, c.box.Right() - 1).attribute,
              c.clip.Contains(c.box.Bottom() - 1, c.box.Right() - 1) ? 0x1E : 0x07);
  }
}

}  // namespace

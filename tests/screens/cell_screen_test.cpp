// Writes and fills clipped once per call: only the cells inside the clip change, whole.
#include "screens/cell_screen.h"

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
    CellScreen screen;
    screen.SetClip(kWholeScreen);
    screen.Fill(kWholeScreen, '.', 0x07);
    screen.SetClip(c.clip);
    screen.Write(c.row, c.column, c.text, 0x1E);
    EXPECT_EQ(RowText(screen, c.row, c.look_at, static_cast<int>(c.expected.size())), c.expected)
        << "at column " << c.column << ": " << c.text.substr(0, 10);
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
}

}  // namespace

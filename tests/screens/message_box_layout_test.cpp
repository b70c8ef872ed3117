/*
 * Checks the geometry LayOutMessageBox works out from a text and a title: box size and position,
 * line breaks, and where the OK button goes. A table of texts covers sizing and breaking; the
 * other tests look at positions on the 80 by 25 screen and at texts with more lines than fit.
 */
#include "screens/forms/private/cells/message_box_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct BoxCase {
  std::string text;
  std::string title;
  int box_width;
  int box_height;
  std::vector<std::string> lines;
};

TEST(MessageBoxLayout, SizesAndBreaksTheProgramsTexts) {
  const std::string detail = "Your computer must contain at least on 80386 in order to run.";
  // The first case's box width rests on this length: 61 characters plus 4 columns make 65.
  ASSERT_EQ(detail.size(), 61u);
  const std::string verdict =
      "All diagnostic tests were passed! Your system is properly configured to run the ZOR "
      "software.";
  // Each height is the line count plus 7, so three lines give 10. The verdict's box is 80 wide
  // although its longest broken line has 75 characters: the width comes from the unbroken line,
  // capped at 76, plus 4.
  const std::vector<BoxCase> cases = {
      {"The ZOR software will NOT run on your computer!\r\n\r\n" + detail,
       "ZOR Diagnostics - Error", 65, 10,
       {"The ZOR software will NOT run on your computer!", "", detail}},
      {verdict, "ZOR Diagnostics", 80, 9,
       {"All diagnostic tests were passed! Your system is properly configured to run",
        "the ZOR software."}},
      // A long title widens a short text's box to the title's length + 6.
      {"Hi", "A title that is rather long", 33, 8, {"Hi"}},
      // The button's width is the narrowest text area.
      {"Hi", "", 14, 8, {"Hi"}},
      // LF alone and CR alone end lines too.
      {"one\ntwo\rthree", "", 14, 10, {"one", "two", "three"}},
      // No blank to break at: cut at the width and carried on.
      {std::string(80, 'x'), "", 80, 9, {std::string(76, 'x'), "xxxx"}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE("text \"" + c.text + "\", title \"" + c.title + "\"");
    const MessageBoxGeometry g = LayOutMessageBox(c.text, c.title);
    EXPECT_EQ(g.box.width, c.box_width);
    EXPECT_EQ(g.box.height, c.box_height);
    std::vector<std::string> lines;
    // Only the first line_count entries of g.lines belong to the text.
    for (int i = 0; i < g.line_count; ++i) lines.emplace_back(g.lines[static_cast<size_t>(i)]);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(MessageBoxLayout, CentresTheBoxAndPutsOkCentredBelowTheText) {
  const MessageBoxGeometry g = LayOutMessageBox(
      "The ZOR software will NOT run on your computer!\r\n\r\nYour computer must contain at "
      "least on 80386 in order to run.",
      "ZOR Diagnostics - Error");
  EXPECT_EQ(g.box.row, 7);      // (25 - 10) / 2
  EXPECT_EQ(g.box.column, 7);   // (80 - 65) / 2
  // Two rows below the box's top; the three lines take rows 9 to 11, so row 12 is the blank one.
  EXPECT_EQ(g.text_area.row, 9);
  EXPECT_EQ(g.text_area.column, 9);
  EXPECT_EQ(g.button.row, 13);  // one blank row below the three text lines
  EXPECT_EQ(g.button.width, 10);
  EXPECT_EQ(g.button.height, 3);
  // The inside is 63 wide from column 8: (63 - 10) / 2 = 26.
  EXPECT_EQ(g.button.column, 34);
}

TEST(MessageBoxLayout, KeepsAtMostEighteenLines) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "line\r\n";
  const MessageBoxGeometry g = LayOutMessageBox(text, "");
  EXPECT_EQ(g.text_height, 18);
  // 18 lines plus 7 fill all 25 rows, which puts the box at row 0.
  EXPECT_EQ(g.box.height, 25);
  EXPECT_EQ(g.box.row, 0);
}

TEST(MessageBoxLayout, TakesItsWidthFromEveryLineThoughOnlyEighteenShow) {
  std::string text;
  // The wide line is number 26, past the 18 kept, yet it still sets the text width.
  for (int i = 0; i < 30; ++i) text += i == 25 ? std::string(40, 'w') + "\r\n" : "line\r\n";
  const MessageBoxGeometry g = LayOutMessageBox(text, "");
  EXPECT_EQ(g.text_width, 40);
  EXPECT_EQ(g.line_count, 18);
}

}  // namespace

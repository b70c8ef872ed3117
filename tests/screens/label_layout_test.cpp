#include "screens/forms/private/cells/label_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/about_form.h"

namespace {

struct LayoutCase {
  std::string text;
  int width;
  int height;
  LabelAlignment alignment;
  std::vector<std::string> rows;  // each row as shown, padded to the width
};

std::vector<std::string> Render(const LayoutCase& c) {
  const LabelLayout layout = LayOutLabel(c.text, c.width, c.height, c.alignment);
  std::vector<std::string> rows;
  for (int i = 0; i < layout.line_count; ++i) {
    const LabelLine& line = layout.lines[static_cast<size_t>(i)];
    std::string row(static_cast<size_t>(c.width), ' ');
    for (int k = 0; k < line.length && line.column + k < c.width; ++k) {
      row[static_cast<size_t>(line.column + k)] = line.chars[static_cast<size_t>(k)];
    }
    rows.push_back(row);
  }
  return rows;
}

std::string Pad(const std::string& text, size_t width) {
  return text + std::string(width - text.size(), ' ');
}

TEST(LabelLayout, LaysOutTextsAsTheWindowsShowThem) {
  const std::vector<LayoutCase> cases = {
      {"80386 - Ok - Fair Performance", 22, 1, LabelAlignment::Left, {Pad("80386 - Ok - Fair", 22)}},
      {"8086 - Error, must 386+", 22, 1, LabelAlignment::Left, {Pad("8086 - Error, must", 22)}},
      {"80486 - Ok", 22, 1, LabelAlignment::Left, {Pad("80486 - Ok", 22)}},
      // Exactly the label's width shows whole.
      {"0123456789", 10, 1, LabelAlignment::Left, {"0123456789"}},
      // A word longer than the label is cut and the rest of it dropped.
      {"Supercalifragilistic word", 8, 2, LabelAlignment::Left, {"Supercal", "word    "}},
      {"Supercalifragilistic", 8, 1, LabelAlignment::Left, {"Supercal"}},
      {"", 10, 1, LabelAlignment::Left, {}},
      // Line ends of every kind, none shown.
      {"ab\r\ncd\n\ref\rgh\nij", 4, 6, LabelAlignment::Left, {"ab  ", "cd  ", "ef  ", "gh  ", "ij  "}},
      {"a\r\n\r\nb", 3, 3, LabelAlignment::Left, {"a  ", "   ", "b  "}},
      // Access keys take no column; "&&" shows one "&".
      {"E&xit", 6, 1, LabelAlignment::Left, {"Exit  "}},
      {"R&&D", 5, 1, LabelAlignment::Left, {"R&D  "}},
      // Alignment: the remaining columns before the line, or half of them rounded down.
      {"abc", 8, 1, LabelAlignment::Right, {"     abc"}},
      {"abc", 8, 1, LabelAlignment::Centred, {"  abc   "}},
      // Lines beyond the height are not drawn.
      {"one two three", 5, 2, LabelAlignment::Left, {"one  ", "two  "}},
      // A trailing blank that fits is kept; one past the width goes with its line.
      {"abc ", 4, 1, LabelAlignment::Right, {"abc "}},
      {"abc ", 3, 2, LabelAlignment::Right, {"abc"}},
      {"ab  cd", 3, 3, LabelAlignment::Left, {"ab ", "cd "}},
      {"ab   cd", 3, 3, LabelAlignment::Left, {"ab ", " cd"}},
      // A blank just past the width; a leading blank as the only place to break.
      {"abc def", 3, 2, LabelAlignment::Left, {"abc", "def"}},
      {" abcdef", 4, 2, LabelAlignment::Left, {"    ", "abcd"}},
      // A tab shows as a blank and breaks like one.
      {"ab\tcd", 3, 2, LabelAlignment::Left, {"ab ", "cd "}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "text \"" << c.text << "\" in " << c.width << "x" << c.height);
    EXPECT_EQ(Render(c), c.rows);
  }
}

// Plain texts (no "&", line end or tab) have a quicker layout of their own; a trailing
// "&" marks nothing and sends the same text through the general one.
TEST(LabelLayout, PlainTextsLayOutAsThroughTheGeneralRules) {
  const char* texts[] = {"", "a", "abc", "abc ", " abc", "ab  cd", "abc def ghi", "abcdefgh ij",
                         "Free Extended Memory:", "a b c d e f", "   ", "abcdef  gh", "ab   cd"};
  for (const char* text : texts) {
    for (int width = 1; width <= 12; ++width) {
      for (int height = 0; height <= 4; ++height) {
        for (LabelAlignment alignment : {LabelAlignment::Left, LabelAlignment::Centred}) {
          SCOPED_TRACE(::testing::Message() << "\"" << text << "\" in " << width << "x" << height
                                            << (alignment == LabelAlignment::Left ? ", left" : ", centred"));
          const std::string marked = std::string(text) + "&";
          ASSERT_TRUE(IsPlainText(text));
          ASSERT_FALSE(IsPlainText(marked));
          const LabelLayout plain = LayOutLabel(text, width, height, alignment);
          const LabelLayout general = LayOutLabel(marked, width, height, alignment);
          ASSERT_EQ(plain.line_count, general.line_count);
          for (int i = 0; i < plain.line_count; ++i) {
            const LabelLine& a = plain.lines[static_cast<size_t>(i)];
            const LabelLine& b = general.lines[static_cast<size_t>(i)];
            EXPECT_EQ(a.Text(), b.Text()) << "line " << i;
            EXPECT_EQ(a.column, b.column) << "line " << i;
            EXPECT_EQ(a.access_key_at, kNoAccessKey) << "line " << i;
          }
        }
      }
    }
  }
}

// Plain texts are found four characters at a time: a character that makes a text not
// plain is found at every place in a word and in the characters after the last whole
// word, beside characters just above CR and "&" and with their top bit set.
TEST(LabelLayout, FindsTheCharactersThatMakeATextNotPlain) {
  const std::string plain = "\x0E\x27\xA6\x8D\xFF\x80 %'~\x0E";
  ASSERT_TRUE(IsPlainText(plain));
  for (const char special : {'&', '\r', '\n', '\t', '\0', '\x01'}) {
    for (size_t at = 0; at < plain.size(); ++at) {
      SCOPED_TRACE(::testing::Message() << "character " << int{special} << " at " << at);
      std::string text = plain;
      text[at] = special;
      EXPECT_FALSE(IsPlainText(text));
      EXPECT_FALSE(IsPlainText(std::string_view(text).substr(at))) << "as the first character";
    }
  }
  EXPECT_TRUE(IsPlainText(""));
  EXPECT_TRUE(IsPlainText(std::string_view(plain).substr(3)));
}

// Where a window's descriptions are written, each knows whether its text is plain; one
// not so marked counts as not plain.
constexpr auto kMarked = MarkPlainTexts<5>({{{.text = "\x0E\x27\xA6 %'~"}, {.text = "E&xit"},
                                             {.text = "two\r\nlines"}, {.text = "a\ttab"}, {}}});
static_assert(kMarked[0].text_form == TextForm::Plain && kMarked[4].text_form == TextForm::Plain);
static_assert(kMarked[1].text_form == TextForm::Marked && kMarked[2].text_form == TextForm::Marked &&
              kMarked[3].text_form == TextForm::Marked);
static_assert(ControlDescription{.text = "plain"}.text_form == TextForm::Marked);
static_assert(kAppAboutControls[AppAboutControls::Label1].text_form == TextForm::Plain);

TEST(LabelLayout, AboutSentenceBreaksIntoFourLinesAndLeavesTheFifthRowBlank) {
  const LabelLayout layout = LayOutLabel(
      "Use this utility to determine the compatibility of the ZOR animation builder and "
      "player software on your computer.",
      29, 5, LabelAlignment::Left);
  ASSERT_EQ(layout.line_count, 4);
  const char* expected[] = {"Use this utility to determine", "the compatibility of the ZOR",
                            "animation builder and player", "software on your computer."};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(::testing::Message() << "line " << i);
    std::string line(layout.lines[static_cast<size_t>(i)].Text());
    line.erase(line.find_last_not_of(' ') + 1);
    EXPECT_EQ(line, expected[i]);
    EXPECT_LE(layout.lines[static_cast<size_t>(i)].length, 29);
  }
}

TEST(LabelLayout, MarksTheAccessKeyLetter) {
  const LabelLayout layout = LayOutLabel("&About", 10, 1, LabelAlignment::Left);
  ASSERT_EQ(layout.line_count, 1);
  EXPECT_EQ(layout.lines[0].access_key_at, 0);
  EXPECT_EQ(AccessKeyOf("E&xit"), 'x');
  EXPECT_EQ(AccessKeyOf("R&&D"), 0);
  EXPECT_EQ(AccessKeyOf("Ok"), 0);
}

// The "&" rules read alike by every reader of shown text: the caption, its length, the
// access key and a label's one line wide enough for it.
TEST(LabelLayout, EveryReaderOfShownTextKeepsTheSameMarks) {
  struct Case {
    std::string text;
    std::string shown;
    int key_at;  // -1: none
  };
  const std::string eighty(80, 'x');
  const Case kCases[] = {
      {"E&xit", "Exit", 1},
      {"R&&D", "R&D", -1},
      {"&&&x", "&x", 1},    // a pair, then a mark
      {"&a&b", "ab", 0},    // only the first mark is the key
      {"ab&", "ab", -1},    // a last "&" shows nothing
      {"&", "", -1},
      {"a&\tb", "a\tb", 1},  // a tab marked as it stands
      {eighty + "&y", eighty, -1},  // past the screen's row: not shown, no key
      {"&&" + eighty, "&" + eighty.substr(1), -1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const ShownCaption caption = ShowCaption(c.text);
    EXPECT_EQ(caption.Text(), c.shown);
    EXPECT_EQ(caption.access_key_at, c.key_at < 0 ? kNoAccessKey : c.key_at);
    EXPECT_EQ(CaptionLength(c.text, TextForm::Marked), static_cast<int>(c.shown.size()));
    EXPECT_EQ(AccessKeyOf(c.text), c.key_at < 0 ? 0 : c.shown[static_cast<size_t>(c.key_at)]);
    const LabelLayout layout = LayOutLabel(c.text, 80, 1, LabelAlignment::Left);
    std::string line = layout.line_count == 0 ? "" : std::string(layout.lines[0].Text());
    EXPECT_EQ(line, c.shown.find('\t') == std::string::npos ? c.shown : "a b");
    if (layout.line_count > 0) {
      EXPECT_EQ(layout.lines[0].access_key_at, caption.access_key_at);
    }
  }
}

}  // namespace

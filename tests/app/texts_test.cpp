/*
 * Pins down, character by character, the texts made from numbers: words, long integers, version
 * bytes and video mode lines. Each result is copied from its view into a string within the same
 * expression, while the temporary that made it still exists.
 */
#include "app/texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct IntCase {
  int16_t value;
  const char* text;
};

// The edge is -32768: its magnitude does not fit int16_t, so the sign has to be dropped in a wider
// or unsigned type.
TEST(IntText, DropsTheSignPosition) {
  const IntCase cases[] = {{0, "0"}, {640, "640"}, {-5, "5"}, {-32768, "32768"}, {32767, "32767"}};
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(std::string(IntText(c.value).View()), c.text);
  }
}

// The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
// 32-bit int.
TEST(LongText, PlainDigitsWithoutSeparators) {
  EXPECT_EQ(std::string(LongText(3072000).View()), "3072000");
  EXPECT_EQ(std::string(LongText(67107840).View()), "67107840");
  EXPECT_EQ(std::string(LongText(0).View()), "0");
  EXPECT_EQ(std::string(LongText(-2147483647 - 1).View()), "2147483648");
}

// 149 is 95h, so a version byte read as packed decimal would give 3.95 here instead of 3.149.
TEST(VersionText, BytesJoinedByAPointUndecoded) {
  EXPECT_EQ(std::string(VersionText(3, 0).View()), "3.0");
  EXPECT_EQ(std::string(VersionText(3, 95).View()), "3.95");
  EXPECT_EQ(std::string(VersionText(3, 149).View()), "3.149");
  EXPECT_EQ(std::string(VersionText(255, 1).View()), "255.1");
}

struct ModeCase {
  uint16_t mode, x, y;
  HiColourDepth depth;
  const char* line;
};

// The width is right-aligned in four places, so 640 gets a blank and 1024 touches the h; five
// digits push the rest along. A four-digit mode number stands without the word Mode.
TEST(ModeLine, MatchesTheListAndReportForm) {
  const ModeCase cases[] = {
      {0x110, 640, 480, HiColourDepth::Bits15, "Mode  110h 640 x 480 32,768 Colors, 15 Bit Per Pixel"},
      {0x111, 640, 480, HiColourDepth::Bits16, "Mode  111h 640 x 480 65,535 Colors, 16 Bit Per Pixel"},
      {0x117, 1024, 768, HiColourDepth::Bits16, "Mode  117h1024 x 768 65,535 Colors, 16 Bit Per Pixel"},
      {0x7F, 320, 200, HiColourDepth::Bits15, "Mode   7Fh 320 x 200 32,768 Colors, 15 Bit Per Pixel"},
      {0x1234, 640, 480, HiColourDepth::Bits16, "1234h 640 x 480 65,535 Colors, 16 Bit Per Pixel"},
      {0x0, 0, 0, HiColourDepth::Bits15, "Mode    0h   0 x 0 32,768 Colors, 15 Bit Per Pixel"},
      // Resolutions go through IntText as signed words: FFFFh is shown as 1.
      {0xFFFE, 0xFFFF, 0x8000, HiColourDepth::Bits16, "FFFEh   1 x 32768 65,535 Colors, 16 Bit Per Pixel"},
      // The longest line there is, 55 characters: a list item holds it whole.
      {0x110, 32768, 32768, HiColourDepth::Bits15,
       "Mode  110h32768 x 32768 32,768 Colors, 15 Bit Per Pixel"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << std::hex << c.mode << std::dec << " " << c.x
                                      << "x" << c.y << ", " << (c.depth == HiColourDepth::Bits15 ? 15 : 16)
                                      << " bits");
    EXPECT_EQ(std::string(ModeLine(c.mode, c.x, c.y, c.depth).View()), c.line);
  }
}

}  // namespace

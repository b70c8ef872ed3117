#include "platform/host/cp437_glyphs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Glyph {
  uint8_t character;
  char32_t unicode;
  char ascii;
};

// A sample from every range of the code page, with the ASCII stand-in each must get.
constexpr Glyph kGlyphs[] = {
    {0x00, U' ', ' '},       {0x01, U'\u263A', 'o'}, {0x07, U'\u2022', '*'},
    {0x0A, U'\u25D9', '#'},  {0x0D, U'\u266A', '!'}, {0x10, U'\u25BA', '>'},
    {0x18, U'\u2191', '^'},  {0x19, U'\u2193', 'v'}, {0x1A, U'\u2192', '>'},
    {0x1B, U'\u2190', '<'},  {0x1F, U'\u25BC', 'v'}, {0x41, U'A', 'A'},
    {0x7E, U'~', '~'},       {0x7F, U'\u2302', '^'}, {0x80, U'\u00C7', 'C'},
    {0x82, U'\u00E9', 'e'},  {0x9E, U'\u20A7', 'P'}, {0xA0, U'\u00E1', 'a'},
    {0xB0, U'\u2591', '#'},  {0xB3, U'\u2502', '|'}, {0xBA, U'\u2551', '|'},
    {0xBB, U'\u2557', '+'},  {0xBC, U'\u255D', '+'}, {0xC4, U'\u2500', '-'},
    {0xC5, U'\u253C', '+'},  {0xC8, U'\u255A', '+'}, {0xC9, U'\u2554', '+'},
    {0xCD, U'\u2550', '='},  {0xCE, U'\u256C', '+'}, {0xDA, U'\u250C', '+'},
    {0xD9, U'\u2518', '+'},  {0xDB, U'\u2588', '#'}, {0xDF, U'\u2580', '#'},
    {0xE0, U'\u03B1', 'a'},  {0xE1, U'\u00DF', 'B'}, {0xEC, U'\u221E', '8'},
    {0xF0, U'\u2261', '='},  {0xF8, U'\u00B0', 'o'}, {0xFE, U'\u25A0', '#'},
    {0xFF, U'\u00A0', ' '},
};

TEST(Cp437Glyphs, SampleOfEveryRange) {
  for (const Glyph& glyph : kGlyphs) {
    SCOPED_TRACE(testing::Message() << "character " << std::hex << int(glyph.character));
    EXPECT_EQ(cp437::ToUnicode(glyph.character), glyph.unicode);
    EXPECT_EQ(cp437::AsciiFallback(glyph.character), glyph.ascii);
  }
}

// No value may reach the terminal as a control code, whether as Unicode or as ASCII, and
// the 256 characters must stay distinguishable.
TEST(Cp437Glyphs, EveryCharacterPrintableAndDistinct) {
  std::set<char32_t> seen;
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(testing::Message() << "character " << std::hex << c);
    const char32_t unicode = cp437::ToUnicode(static_cast<uint8_t>(c));
    EXPECT_TRUE(unicode >= 0x20 && unicode != 0x7F && !(unicode >= 0x80 && unicode < 0xA0));
    const char ascii = cp437::AsciiFallback(static_cast<uint8_t>(c));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F);
    seen.insert(unicode);
  }
  // 00h and 20h are both a blank; every other character has a glyph of its own.
  EXPECT_EQ(seen.size(), 255u);
}

TEST(Cp437Glyphs, TypedCharactersMapBack) {
  for (int c = 0x80; c < 256; ++c) {
    EXPECT_EQ(cp437::FromUnicode(cp437::ToUnicode(static_cast<uint8_t>(c))), c) << std::hex << c;
  }
  EXPECT_EQ(cp437::FromUnicode(U'a'), 'a');
  EXPECT_EQ(cp437::FromUnicode(U'\u00E9'), 0x82);
  EXPECT_EQ(cp437::FromUnicode(U'\u001B'), std::nullopt);  // ESC is a key, never a character
  EXPECT_EQ(cp437::FromUnicode(U'\u007F'), std::nullopt);
  EXPECT_EQ(cp437::FromUnicode(U'\u0085'), std::nullopt);
  EXPECT_EQ(cp437::FromUnicode(U'\u20AC'), std::nullopt);  // the euro sign is not in the page
}

// Outside UTF-8: the terminal's line-drawing set (its letters: l k m j corners, q x
// lines, t u v w n tees and the cross) draws every line, single or double, by its shape.
TEST(Cp437Glyphs, LineSetLetters) {
  struct Case { uint8_t character; std::optional<char> letter; };
  constexpr Case kCases[] = {
      {0xDA, 'l'}, {0xBF, 'k'}, {0xC0, 'm'}, {0xD9, 'j'}, {0xC4, 'q'}, {0xB3, 'x'},  // single frame
      {0xC9, 'l'}, {0xBB, 'k'}, {0xC8, 'm'}, {0xBC, 'j'}, {0xCD, 'q'}, {0xBA, 'x'},  // double frame
      {0xC3, 't'}, {0xB4, 'u'}, {0xC1, 'v'}, {0xC2, 'w'}, {0xC5, 'n'}, {0xCE, 'n'},  // tees, crosses
      {0xD5, 'l'}, {0xB8, 'k'}, {0xD4, 'm'}, {0xBE, 'j'},                            // mixed corners
      {0xB0, 'a'}, {0xDB, '0'}, {0x18, '-'}, {0x19, '.'},                            // the scroll bar
      {0xDC, std::nullopt}, {0xF0, std::nullopt}, {0x41, std::nullopt}, {0x82, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "character " << std::hex << int(c.character) << "h");
    EXPECT_EQ(cp437::LineSetLetter(c.character), c.letter);
  }
  for (int c = 0xB3; c <= 0xDA; ++c) EXPECT_TRUE(cp437::LineSetLetter(static_cast<uint8_t>(c))) << std::hex << c;
}

}  // namespace

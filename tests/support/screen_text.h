#pragma once
// Turns the headless screen's 80x25 cells into text a test can compare with a raw string
// literal: characters as UTF-8 (code page 437 line drawing shown as itself), and colours
// as one hex digit per cell.
#include <string>

#include "platform/sim/console.h"

namespace screen_text {

struct Region {
  int row = 0;
  int column = 0;
  int height = console::kRows;
  int width = console::kColumns;
};

// One code page 437 character as UTF-8.
std::string Glyph(uint8_t character);

// The region's rows, each ended by "\n", trailing blanks kept.
std::string Text(const sim::Screen& screen, Region region = {});
// One row's characters (the whole row unless a part is given).
std::string Row(const sim::Screen& screen, int row, int column = 0, int width = console::kColumns);
// As Text, with trailing blanks of each row removed.
std::string TrimmedText(const sim::Screen& screen, Region region = {});

// One hex digit per cell: the background or the foreground colour.
std::string Backgrounds(const sim::Screen& screen, Region region = {});
std::string Foregrounds(const sim::Screen& screen, Region region = {});
// The attribute byte of one cell.
uint8_t AttributeAt(const sim::Screen& screen, int row, int column);
uint8_t CharacterAt(const sim::Screen& screen, int row, int column);

// Whether the screen's text anywhere holds `text` (compared as UTF-8).
bool Shows(const sim::Screen& screen, const std::string& text);

}  // namespace screen_text

#include "screens/forms/private/cells/cell_screen.h"

#include <algorithm>
#include <cstdint>

void CellScreen::Clear(uint8_t attribute) {
  console::FillCells(cells_.data(), static_cast<int>(cells_.size()), {' ', attribute});
}

void CellScreen::Put(int row, int column, uint8_t character, uint8_t attribute) {
  if (!clip_.Contains(row, column)) return;
  cells_[static_cast<size_t>(row * console::kColumns + column)] = {character, attribute};
}

namespace {

// A cell as the 16-bit word it is in memory, stored in one move: fills and texts store
// whole cells, not one byte and then the other.
uint16_t CellWord(uint8_t character, uint8_t attribute) {
  const console::Cell cell{character, attribute};
  uint16_t word;
  __builtin_memcpy(&word, &cell, sizeof word);
  return word;
}

void StoreCell(console::Cell* at, uint16_t word) { __builtin_memcpy(at, &word, sizeof word); }

// `count` cells down one column: one store and one step a row, the word in a register.
[[gnu::noinline]] void StoreColumn(console::Cell* at, int count, uint16_t word) {
  for (; count > 0; --count, at += console::kColumns) StoreCell(at, word);
}

}  // namespace

// Clipped once per call rather than per cell: painting fills and rules far more cells
// than it writes one by one, and each row is one block fill of the platform's. The clip
// is worked out here, not by a call to Intersect: fills are what painting calls most.
void CellScreen::Fill(const CellRect& area, uint8_t character, uint8_t attribute) {
  const int top = std::max(area.row, clip_.row);
  const int bottom = std::min(area.Bottom(), clip_.Bottom());
  const int left = std::max(area.column, clip_.column);
  const int width = std::min(area.Right(), clip_.Right()) - left;
  if (top >= bottom || width <= 0) return;
  const console::Cell cell{character, attribute};
  console::Cell* at = &cells_[static_cast<size_t>(top * console::kColumns + left)];
  // Whole rows lie one after the other: stored as one run (the desktop around a box).
  if (width == console::kColumns) return console::FillCells(at, (bottom - top) * width, cell);
  for (int r = top; r < bottom; ++r, at += console::kColumns) console::FillCells(at, width, cell);
}

// Clipped once per text: the part of the row inside the clip is found, then stored by the
// platform's own text store.
void CellScreen::Write(int row, int column, std::string_view text, uint8_t attribute) {
  if (row < clip_.row || row >= clip_.Bottom()) return;
  const int first = std::max(column, clip_.column);
  const int end = static_cast<int>(
      std::min(static_cast<long>(column) + static_cast<long>(text.size()), static_cast<long>(clip_.Right())));
  if (first >= end) return;
  console::WriteCells(&cells_[static_cast<size_t>(row * console::kColumns + first)],
                      text.data() + (first - column), end - first, attribute);
}

// Clipped once, then the top line, the sides and the bottom line drawn each as far as
// the clip reaches: a box that painting meets is mostly cut to a line or a side of it,
// or to none at all (a control repainted within its window's border), and a window's
// side alone is two stores a row.
void CellScreen::Box(const CellRect& area, const glyph::BoxLines& lines, uint8_t attribute) {
  const CellRect inside = area.Intersect(clip_);
  const int bottom = area.Bottom() - 1;
  const int right = area.Right() - 1;
  const bool left_shows = inside.column == area.column;
  const bool right_shows = inside.Right() == area.Right();
  const bool within_lines = !left_shows && !right_shows && inside.row > area.row &&
                            inside.Bottom() <= bottom;
  if (inside.Empty() || within_lines) return;
  const auto draw_line = [&](int row, uint8_t left_corner, uint8_t right_corner) {
    console::Cell* const line = &cells_[static_cast<size_t>(row * console::kColumns)];
    console::FillCells(line + inside.column, inside.width, {lines.horizontal, attribute});
    if (left_shows) StoreCell(line + area.column, CellWord(left_corner, attribute));
    if (right_shows) StoreCell(line + right, CellWord(right_corner, attribute));
  };
  // A one-row box is its bottom line; a one-column box, its right corners.
  if (inside.row == area.row && area.row != bottom) draw_line(area.row, lines.top_left, lines.top_right);
  if (left_shows || right_shows) {
    const uint16_t side = CellWord(lines.vertical, attribute);
    const int first = std::max(inside.row, area.row + 1);
    const int rows = std::min(inside.Bottom(), bottom) - first;
    console::Cell* const line = &cells_[static_cast<size_t>(first * console::kColumns)];
    if (left_shows) StoreColumn(line + area.column, rows, side);
    if (right_shows) StoreColumn(line + right, rows, side);
  }
  if (inside.Bottom() == area.Bottom()) draw_line(bottom, lines.bottom_left, lines.bottom_right);
}

void CellScreen::CopyOut(const CellRect& area, console::Cell* to) const {
  const console::Cell* line = cells_.data() + area.row * console::kColumns + area.column;
  for (int row = 0; row < area.height; ++row, line += console::kColumns, to += area.width) {
    __builtin_memcpy(to, line, static_cast<size_t>(area.width) * sizeof *to);
  }
}

void CellScreen::CopyIn(const CellRect& area, const console::Cell* from) {
  console::Cell* line = cells_.data() + area.row * console::kColumns + area.column;
  for (int row = 0; row < area.height; ++row, line += console::kColumns, from += area.width) {
    __builtin_memcpy(line, from, static_cast<size_t>(area.width) * sizeof *line);
  }
}

console::Cell CellScreen::At(int row, int column) const {
  if (!kWholeScreen.Contains(row, column)) return {' ', 0};
  return cells_[static_cast<size_t>(row * console::kColumns + column)];
}

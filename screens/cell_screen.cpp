/*
 * Draws characters and their attributes into a grid of cells held in memory. The shapes and text
 * all go through Put, which drops what falls outside clip_, so a caller may pass coordinates that
 * run past the edge. Clear ignores the clip and At reads regardless of it.
 */
#include "screens/cell_screen.h"

void CellScreen::Clear(uint8_t attribute) {
  for (console::Cell& cell : cells_) cell = {' ', attribute};
}

void CellScreen::Put(int row, int column, uint8_t character, uint8_t attribute) {
  // This is the sole bounds check before the index, so clip_ must lie within the screen.
  if (!clip_.Contains(row, column)) return;
  cells_[static_cast<size_t>(row * console::kColumns + column)] = {character, attribute};
}

void CellScreen::Fill(const CellRect& area, uint8_t character, uint8_t attribute) {
  const CellRect inside = area.Intersect(clip_);
  for (int r = inside.row; r < inside.Bottom(); ++r) {
    for (int c = inside.column; c < inside.Right(); ++c) Put(r, c, character, attribute);
  }
}

void CellScreen::Write(int row, int column, std::string_view text, uint8_t attribute) {
  // Clipped characters still advance the column, so text at column -2 can show from its third
  // character.
  for (char c : text) Put(row, column++, static_cast<uint8_t>(c), attribute);
}

void CellScreen::HorizontalLine(int row, int column, int width, uint8_t character,
                                uint8_t attribute) {
  for (int i = 0; i < width; ++i) Put(row, column + i, character, attribute);
}

void CellScreen::Box(const CellRect& area, const glyph::BoxLines& lines, uint8_t attribute) {
  if (area.height < 1 || area.width < 1) return;
  // Bottom() and Right() are one past the last cell.
  const int bottom = area.Bottom() - 1;
  const int right = area.Right() - 1;
  HorizontalLine(area.row, area.column, area.width, lines.horizontal, attribute);
  HorizontalLine(bottom, area.column, area.width, lines.horizontal, attribute);
  for (int r = area.row; r <= bottom; ++r) {
    Put(r, area.column, lines.vertical, attribute);
    Put(r, right, lines.vertical, attribute);
  }
  // Corners come last, over the line ends already drawn there.
  Put(area.row, area.column, lines.top_left, attribute);
  Put(area.row, right, lines.top_right, attribute);
  Put(bottom, area.column, lines.bottom_left, attribute);
  Put(bottom, right, lines.bottom_right, attribute);
}

console::Cell CellScreen::At(int row, int column) const {
  if (!kWholeScreen.Contains(row, column)) return {' ', 0};
  return cells_[static_cast<size_t>(row * console::kColumns + column)];
}

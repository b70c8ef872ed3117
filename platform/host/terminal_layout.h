#pragma once
// Where the 80x25 screen stands in a terminal of any size, and what a terminal too small
// for it shows instead.
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"

namespace terminal_layout {

// The fewest terminal rows that show the screen: one row fewer than it has. The main
// window's lower frame line is all its last row holds, so an 80x24 terminal (most
// terminals' default, and an 80x25 one inside tmux with its status line) loses nothing.
constexpr int kFewestRows = console::kRows - 1;

// Where the screen stands in the terminal: its rows from `first_row` on, `shown_rows` of
// them, the first at terminal row `row`. Centred, as full-screen dialogs stand, the odd
// row or column going below and to the right. Only meaningful where it fits.
struct Placement {
  bool fits;
  int row;
  int column;
  int shown_rows = console::kRows;
  int first_row = 0;
};
Placement PlaceScreen(int terminal_rows, int terminal_columns);

// The first screen row a terminal one row short shows: 0, leaving out the last row, where
// that row shows nothing but blanks or the lower frame line of a window over the whole
// screen; else 1, so that a box, menu or window reaching the last row shows whole.
int FirstRowToShow(const console::Cell* cells);

// The terminal row of a screen row, or none where the placement does not show it.
std::optional<int> TerminalRow(const Placement& placement, int screen_row);

// A terminal cell as a cell of the screen, or none where it lies outside the screen.
struct ScreenCell {
  int row;
  int column;
};
std::optional<ScreenCell> ToScreen(const Placement& placement, int terminal_row, int terminal_column);

// The notice a terminal too small for the screen shows, wrapped at blanks into lines of
// at most `terminal_columns` (a word longer than that is cut); each paragraph of it starts
// a line.
std::vector<std::string> TooSmallNotice(int terminal_rows, int terminal_columns);

}  // namespace terminal_layout

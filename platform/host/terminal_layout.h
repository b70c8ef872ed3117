#pragma once
// Where the 80x25 screen stands in a terminal of any size, and what a terminal too small
// for it shows instead.
#include <optional>
#include <string>
#include <vector>

namespace terminal_layout {

// The screen's top-left cell in the terminal: centred, as full-screen dialogs stand, the
// odd row or column going below and to the right. Only meaningful where it fits.
struct Placement {
  bool fits;
  int row;
  int column;
};
Placement PlaceScreen(int terminal_rows, int terminal_columns);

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

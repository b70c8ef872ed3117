/*
 * Decides which rows of the 80x25 screen a terminal shows and where, and words the notice for one
 * that is too small. PlaceScreen works from sizes alone and leaves first_row at 0; FirstRowToShow
 * reads the cells for the value that belongs there when one row is missing. TerminalRow and
 * ToScreen apply the same Placement in opposite directions, so a shown row maps there and back
 * unchanged. Nothing is kept between calls.
 */
#include "platform/host/terminal_layout.h"

#include <algorithm>
#include <array>

namespace terminal_layout {
namespace {

using console::Cell;
using console::kColumns;
using console::kRows;

const Cell& CellAt(const Cell* cells, int row, int column) { return cells[row * kColumns + column]; }

// Code page 437 draws 00h and FFh as empty cells, just like a space.
bool IsBlank(uint8_t character) { return character == ' ' || character == 0x00 || character == 0xFF; }

// A row that shows nothing: blanks, all on one background.
bool ShowsNothing(const Cell* cells, int row) {
  for (int column = 0; column < kColumns; ++column) {
    const Cell& cell = CellAt(cells, row, column);
    // The high four bits hold the background; the foreground is ignored because a blank shows none
    // of it. Attributes 07h and 0Fh therefore match, while 07h and 17h do not.
    if (!IsBlank(cell.character) || cell.attribute >> 4 != CellAt(cells, row, 0).attribute >> 4) return false;
  }
  return true;
}

// The code page 437 characters of a frame, double-lined (an active window) or single.
struct FrameStyle {
  uint8_t top_left, top_right, bottom_left, bottom_right, horizontal;
};
constexpr std::array<FrameStyle, 2> kFrameStyles = {{
    {0xC9, 0xBB, 0xC8, 0xBC, 0xCD},
    {0xDA, 0xBF, 0xC0, 0xD9, 0xC4},
}};

// The last row is the lower frame line of one window that covers the whole screen: its
// corners stand in the screen's four corners, and nothing else lies on that line.
bool IsWholeScreenLowerFrame(const Cell* cells) {
  const int last = kRows - 1;
  for (const FrameStyle& style : kFrameStyles) {
    if (CellAt(cells, 0, 0).character != style.top_left ||
        CellAt(cells, 0, kColumns - 1).character != style.top_right ||
        CellAt(cells, last, 0).character != style.bottom_left ||
        CellAt(cells, last, kColumns - 1).character != style.bottom_right) {
      continue;
    }
    // The lower left corner sets the attribute for the whole line, so one cell in another colour
    // is enough to make the row count as content.
    const uint8_t attribute = CellAt(cells, last, 0).attribute;
    bool plain_line = true;
    for (int column = 1; column < kColumns && plain_line; ++column) {
      const Cell& cell = CellAt(cells, last, column);
      const uint8_t expected = column == kColumns - 1 ? style.bottom_right : style.horizontal;
      plain_line = cell.character == expected && cell.attribute == attribute;
    }
    if (plain_line) return true;
  }
  return false;
}

// "a row", "3 columns": how much a terminal lacks.
std::string Amount(int count, const char* unit) {
  if (count == 1) return std::string("a ") + unit;
  return std::to_string(count) + " " + unit + "s";
}

}  // namespace

Placement PlaceScreen(int terminal_rows, int terminal_columns) {
  const bool fits = terminal_rows >= kFewestRows && terminal_columns >= kColumns;
  if (!fits) return {false, 0, 0};
  // Division rounds down: 83 columns leave 1 on the left and 2 on the right.
  const int column = (terminal_columns - kColumns) / 2;
  // Only a terminal of exactly kRows - 1 rows gets here, since fewer failed the fit; all its rows
  // are used, with no margin above.
  if (terminal_rows < kRows) return {true, 0, column, terminal_rows, 0};
  return {true, (terminal_rows - kRows) / 2, column};
}

int FirstRowToShow(const Cell* cells) {
  return ShowsNothing(cells, kRows - 1) || IsWholeScreenLowerFrame(cells) ? 0 : 1;
}

std::optional<int> TerminalRow(const Placement& placement, int screen_row) {
  const int shown = screen_row - placement.first_row;
  // With first_row 1, screen row 0 gives -1 and has no place, while row 24 gives 23, the last of
  // 24 shown.
  if (!placement.fits || shown < 0 || shown >= placement.shown_rows) return std::nullopt;
  return placement.row + shown;
}

std::optional<ScreenCell> ToScreen(const Placement& placement, int terminal_row, int terminal_column) {
  const int shown = terminal_row - placement.row;
  const int column = terminal_column - placement.column;
  if (!placement.fits || shown < 0 || shown >= placement.shown_rows || column < 0 || column >= kColumns) {
    return std::nullopt;
  }
  return ScreenCell{shown + placement.first_row, column};
}

std::vector<std::string> TooSmallNotice(int terminal_rows, int terminal_columns) {
  const auto size = [](int columns, int rows) { return std::to_string(columns) + "x" + std::to_string(rows); };
  std::string lacking;
  if (terminal_rows < kFewestRows) lacking = Amount(kFewestRows - terminal_rows, "row");
  if (terminal_columns < kColumns) {
    if (!lacking.empty()) lacking += " and ";
    lacking += Amount(kColumns - terminal_columns, "column");
  }
  const std::string paragraphs[] = {
      "Please enlarge the window by " + lacking + ": vedudav needs " + size(kColumns, kFewestRows) +
          " (it is " + size(terminal_columns, terminal_rows) + " now).",
      "An xterm started with -geometry " + size(kColumns, kRows) + " has the whole screen.",
      "Ctrl+C ends vedudav.",
  };
  std::vector<std::string> lines;
  // With a width of 0 each line would be empty and the loop below would never advance.
  if (terminal_columns <= 0) return lines;
  const auto width = static_cast<size_t>(terminal_columns);
  for (const std::string& text : paragraphs) {
    size_t start = 0;
    while (start < text.size()) {
      size_t length = std::min(text.size() - start, width);
      if (start + length < text.size()) {
        // The search begins one past the line's end, so a word that exactly fills the width stays
        // whole: at width 6, "Ctrl+C ends" breaks at index 6 and gives "Ctrl+C".
        const size_t blank = text.rfind(' ', start + length);
        // A blank before start belongs to a line already taken, and the subtraction would wrap
        // round; without a usable blank the word is cut at the width.
        if (blank != std::string::npos && blank > start) length = blank - start;
      }
      lines.push_back(text.substr(start, length));
      start += length;
      while (start < text.size() && text[start] == ' ') ++start;
    }
  }
  return lines;
}

}  // namespace terminal_layout

#include "platform/host/terminal_layout.h"

#include "platform/console.h"

namespace terminal_layout {

Placement PlaceScreen(int terminal_rows, int terminal_columns) {
  const bool fits = terminal_rows >= console::kRows && terminal_columns >= console::kColumns;
  if (!fits) return {false, 0, 0};
  return {true, (terminal_rows - console::kRows) / 2, (terminal_columns - console::kColumns) / 2};
}

std::optional<ScreenCell> ToScreen(const Placement& placement, int terminal_row, int terminal_column) {
  const int row = terminal_row - placement.row;
  const int column = terminal_column - placement.column;
  if (!placement.fits || row < 0 || row >= console::kRows || column < 0 || column >= console::kColumns) {
    return std::nullopt;
  }
  return ScreenCell{row, column};
}

std::vector<std::string> TooSmallNotice(int terminal_rows, int terminal_columns) {
  const std::string size = std::to_string(console::kColumns) + "x" + std::to_string(console::kRows);
  const std::string paragraphs[] = {
      "Please enlarge this terminal to " + size + " (it is " + std::to_string(terminal_columns) +
          "x" + std::to_string(terminal_rows) + " now).",
      "In xterm: Ctrl+Z, then resize -s " + std::to_string(console::kRows) + " " +
          std::to_string(console::kColumns) + ", then fg.",
      "Ctrl+C ends vedudav.",
  };
  std::vector<std::string> lines;
  if (terminal_columns <= 0) return lines;
  const auto width = static_cast<size_t>(terminal_columns);
  for (const std::string& text : paragraphs) {
    size_t start = 0;
    while (start < text.size()) {
      size_t length = std::min(text.size() - start, width);
      if (start + length < text.size()) {
        const size_t blank = text.rfind(' ', start + length);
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

#pragma once
// How a message text breaks into the lines it shows: CR, LF or CR LF end a line (two in a
// row give an empty one), and a line wider than the text area breaks after its last
// blank that fits, or is cut where it has none. Pure: the message box's layout and the
// painter of its text area both use it.
#include <array>
#include <string_view>

#include "platform/console.h"

constexpr int kMaxWrappedLines = console::kRows - 7;  // 18: a message box's most

struct WrappedText {
  int line_count = 0;
  int widest_line = 0;  // the longest line as the line breaks alone give them, all counted
  // Parts of the text; a wrapped line's break blank left out.
  std::array<std::string_view, kMaxWrappedLines> lines{};
};

// The lines past kMaxWrappedLines are left out.
WrappedText WrapText(std::string_view text, int width);

#pragma once
// Where a message box stands and how its text breaks into lines, for an 80x25 screen.
// Pure: the message box and its tests both use it.
#include <array>
#include <cstdint>
#include <string_view>

#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/private/cells/text_wrap.h"

namespace message_box_layout {
constexpr int kMaxTextWidth = console::kColumns - 4;  // 76
constexpr int kMaxTextLines = kMaxWrappedLines;       // 18
constexpr int kButtonWidth = 10;                      // the "OK" button's
constexpr int kButtonHeight = 3;
constexpr int kMinTextWidth = kButtonWidth;           // the box is never narrower than its button
}  // namespace message_box_layout

struct MessageBoxGeometry {
  int text_width = 0;
  int text_height = 0;
  CellRect box;          // on the screen, frame included
  CellRect text_area;    // on the screen
  CellRect button;       // on the screen
  // The shown lines, as parts of the text (a wrapped line's break blank left out).
  int line_count = 0;
  std::array<std::string_view, message_box_layout::kMaxTextLines> lines{};
};

MessageBoxGeometry LayOutMessageBox(std::string_view text, std::string_view title);

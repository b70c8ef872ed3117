#include "screens/message_box_layout.h"

#include <algorithm>

namespace {

using namespace message_box_layout;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A part of the text, unchecked: the callers stay within it.
std::string_view Slice(std::string_view text, size_t start, size_t length) {
  return std::string_view(text.data() + start, length);
}

// Calls `take(line)` for each line of the text as its line breaks give them: CR, LF or
// CR LF end a line, so two breaks in a row give an empty line.
template <typename Take>
void ForEachTextLine(std::string_view text, Take take) {
  size_t start = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (!IsLineEnd(text[at])) {
      ++at;
      continue;
    }
    take(Slice(text, start, at - start));
    at += (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
    start = at;
  }
  if (start < text.size()) take(Slice(text, start, text.size() - start));
}

// Calls `take(piece)` for each piece a line wraps into at `width`: broken after the
// last blank that fits (the blank itself may stand just past the width), or cut hard
// when there is none.
template <typename Take>
void ForEachWrappedPiece(std::string_view line, int width, Take take) {
  const auto limit = static_cast<size_t>(width);
  if (line.size() <= limit) {
    take(line);
    return;
  }
  while (line.size() > limit) {
    size_t cut = limit;
    size_t resume = limit;
    for (size_t i = limit + 1; i-- > 0;) {
      if (IsBlank(line[i])) {
        cut = i;
        resume = i + 1;
        break;
      }
    }
    if (cut == 0 && resume == 1 && limit > 1) {
      // A leading blank is no place to break: cut hard instead.
      cut = limit;
      resume = limit;
    }
    take(Slice(line, 0, cut));
    line.remove_prefix(resume);
  }
  if (!line.empty()) take(line);
}

}  // namespace

MessageBoxGeometry LayOutMessageBox(std::string_view text, std::string_view title) {
  MessageBoxGeometry geometry;

  int widest = 0;
  ForEachTextLine(text, [&](std::string_view line) {
    widest = std::max(widest, static_cast<int>(line.size()));
  });
  const int title_width = title.empty() ? 0 : static_cast<int>(title.size()) + 2;
  geometry.text_width = std::clamp(std::max({widest, title_width, kMinTextWidth}),
                                   kMinTextWidth, kMaxTextWidth);

  ForEachTextLine(text, [&](std::string_view line) {
    ForEachWrappedPiece(line, geometry.text_width, [&](std::string_view piece) {
      if (geometry.line_count < kMaxTextLines) geometry.lines[geometry.line_count++] = piece;
    });
  });
  geometry.text_height = geometry.line_count;

  const int box_width = geometry.text_width + 4;
  const int box_height = geometry.text_height + 7;
  geometry.box = {(console::kRows - box_height) / 2, (console::kColumns - box_width) / 2,
                  box_height, box_width};
  geometry.text_area = {geometry.box.row + 2, geometry.box.column + 2, geometry.text_height,
                        geometry.text_width};
  const CellRect inside = geometry.box.Inner();
  geometry.button = {geometry.text_area.Bottom() + 1,
                     inside.column + (inside.width - kButtonWidth) / 2, kButtonHeight,
                     kButtonWidth};
  return geometry;
}

#include "screens/forms/private/cells/message_box_layout.h"

#include <algorithm>

#include "screens/forms/private/cells/text_wrap.h"

MessageBoxGeometry LayOutMessageBox(std::string_view text, std::string_view title) {
  using namespace message_box_layout;
  MessageBoxGeometry geometry;

  // One pass over the text: a text area narrower than the widest line is the widest area,
  // and one at least as wide breaks no line, so the lines wrapped at the widest are those
  // of the area chosen.
  const WrappedText wrapped = WrapText(text, kMaxTextWidth);
  const int title_width = title.empty() ? 0 : static_cast<int>(title.size()) + 2;
  geometry.text_width = std::clamp(std::max({wrapped.widest_line, title_width, kMinTextWidth}),
                                   kMinTextWidth, kMaxTextWidth);
  geometry.line_count = wrapped.line_count;
  geometry.lines = wrapped.lines;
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

#include "screens/message_box.h"

#include <array>

#include "screens/capacities.h"
#include "screens/fixed_text.h"
#include "screens/forms.h"
#include "screens/message_box_layout.h"
#include "screens/message_box_text.h"
#include "screens/window_instance.h"

namespace {

// Light grey box, black text; the "OK" button on the box's own grey.
constexpr uint8_t kBoxBack = 7;
constexpr uint8_t kBoxFore = 0;
constexpr uint8_t kOkButton = 1;

struct BoxState {
  FixedText<capacity::kMessageText> text;
  FixedText<capacity::kControlText> title;
  MessageBoxGeometry geometry;
  bool open = false;
};
BoxState TheBox;

// Reached through one call: the real-mode compiler cannot address a static object by
// name with a variable index.
[[gnu::noinline]] BoxState& Box() { return TheBox; }

void OkClick(int16_t& cancel);

std::array<ControlDescription, 2> BoxControls{};
constexpr EventBinding kBoxBindings[] = {{kOkButton, EventNumber::Click, OkClick}};
const WindowDescription MessageBoxWindow{BoxControls, kBoxBindings};

void OkClick(int16_t& /*cancel*/) { UnloadWindow(MessageBoxWindow); }

uint8_t Cell8(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

void DescribeBox() {
  const MessageBoxGeometry& geometry = Box().geometry;
  const CellRect box = geometry.box;
  const CellRect inside = box.Inner();
  BoxControls[0] = {0, ControlKind::Window, 0, Cell8(box.row), Cell8(box.column),
                    Cell8(box.height), Cell8(box.width), 0, kBoxBack, kBoxFore,
                    static_cast<uint16_t>(kVisible | kEnabled | kSystemMenuBox), "MessageBox",
                    Box().title.View(), static_cast<uint8_t>(WindowBorder::FixedSingle),
                    LabelAlignment::Left};
  BoxControls[1] = {kOkButton, ControlKind::PushButton, 0,
                    Cell8(geometry.button.row - inside.row),
                    Cell8(geometry.button.column - inside.column),
                    message_box_layout::kButtonHeight, message_box_layout::kButtonWidth, 0,
                    kBoxBack, 0,
                    static_cast<uint16_t>(kVisible | kEnabled | kTabStop | kEnterButton |
                                          kEscButton),
                    "OK", "OK", 0, LabelAlignment::Left};
}

}  // namespace

namespace forms_detail {

bool IsMessageBox(const WindowInstance& window) {
  return window.description == &MessageBoxWindow;
}

void PaintMessageBoxText(CellScreen& screen, const WindowInstance& /*window*/) {
  const MessageBoxGeometry& geometry = Box().geometry;
  const CellRect area = geometry.text_area;
  const uint8_t attribute = MakeAttribute(kBoxBack, kBoxFore);
  const CellRect outer = screen.Clip();
  screen.SetClip(area.Intersect(outer));
  for (int i = 0; i < geometry.line_count; ++i) {
    screen.Write(area.row + i, area.column, geometry.lines[static_cast<size_t>(i)], attribute);
  }
  screen.SetClip(outer);
}

}  // namespace forms_detail

int16_t ShowMessageBox(std::string_view text, MessageBoxStyle /*style*/, std::string_view title) {
  // At most one box is on the screen at a time; nothing inside a box can open another.
  BoxState& box = Box();
  if (box.open) return 1;
  box.open = true;
  box.text.Assign(text);
  box.title.Assign(title);
  box.geometry = LayOutMessageBox(box.text.View(), box.title.View());
  DescribeBox();
  ShowWindow(MessageBoxWindow, Modality::Modal);
  box.open = false;
  return 1;  // every way of closing the box counts as "OK"
}

void forms_detail::ResetMessageBoxState() { Box().open = false; }

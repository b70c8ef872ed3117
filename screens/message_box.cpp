#include "screens/message_box.h"

#include <algorithm>
#include <array>

#include "screens/capacities.h"
#include "screens/facility_state.h"
#include "screens/forms.h"
#include "screens/message_box_layout.h"

namespace {

using forms_detail::Facility;

// Light grey box, black text; the "OK" button on the box's own grey.
constexpr uint8_t kBoxBack = 7;
constexpr uint8_t kBoxFore = 0;
constexpr uint8_t kTextArea = 1;
constexpr uint8_t kOkButton = 2;

void OkClick(int16_t& /*cancel*/) { UnloadWindow(Facility().message_box.window); }

constexpr EventBinding kBoxBindings[] = {{kOkButton, EventNumber::Click, OkClick}};

uint8_t Cell8(int value) { return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

// The box as a window of three controls, laid out for this text and title: the window,
// its text area and "OK", placed inside the window's frame.
std::array<ControlDescription, 3> DescribeBox(const MessageBoxGeometry& geometry,
                                              std::string_view text, std::string_view title) {
  const CellRect inside = geometry.box.Inner();
  return {{
      {.kind = ControlKind::Window, .row = Cell8(geometry.box.row),
       .column = Cell8(geometry.box.column), .height = Cell8(geometry.box.height),
       .width = Cell8(geometry.box.width), .back_colour = kBoxBack, .fore_colour = kBoxFore,
       .flags = kVisible | kEnabled | kSystemMenuBox, .name = "MessageBox", .text = title,
       .border_style = static_cast<uint8_t>(WindowBorder::FixedSingle)},
      {.kind = ControlKind::MessageText, .row = Cell8(geometry.text_area.row - inside.row),
       .column = Cell8(geometry.text_area.column - inside.column),
       .height = Cell8(geometry.text_area.height), .width = Cell8(geometry.text_area.width),
       .back_colour = kBoxBack, .fore_colour = kBoxFore, .flags = kVisible | kEnabled,
       .name = "Text", .text = text},
      {.kind = ControlKind::PushButton, .row = Cell8(geometry.button.row - inside.row),
       .column = Cell8(geometry.button.column - inside.column),
       .height = message_box_layout::kButtonHeight, .width = message_box_layout::kButtonWidth,
       .back_colour = kBoxBack,
       .flags = kVisible | kEnabled | kTabStop | kEnterButton | kEscButton, .name = "OK",
       .text = "OK"},
  }};
}

}  // namespace

int16_t ShowMessageBox(std::string_view text, MessageBoxStyle /*style*/, std::string_view title) {
  // At most one box is on the screen at a time; nothing inside a box can open another.
  forms_detail::MessageBoxState& box = Facility().message_box;
  if (box.open) return 1;
  box.open = true;
  // The box is shown and closed within this call, so it can show the caller's own texts.
  text = {text.data(), std::min(text.size(), capacity::kMessageText)};
  title = {title.data(), std::min(title.size(), capacity::kControlText)};
  box.controls = DescribeBox(LayOutMessageBox(text, title), text, title);
  box.window = {box.controls, kBoxBindings};
  ShowWindow(box.window, Modality::Modal);
  box.open = false;
  return 1;  // every way of closing the box counts as "OK"
}

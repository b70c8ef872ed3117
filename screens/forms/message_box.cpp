#include "screens/forms/message_box.h"

#include <algorithm>
#include <array>

#include "screens/forms/forms.h"
#include "screens/forms/private/cells/message_box_layout.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/types/capacities.h"

namespace {

using forms_detail::Facility;

// Light grey box, black text; the "OK" button on the box's own grey.
constexpr TextColour kBoxBack = TextColour::LightGrey;
constexpr TextColour kBoxFore = TextColour::Black;
constexpr uint8_t kBoxWindow = 0;
constexpr uint8_t kTextArea = 1;
constexpr uint8_t kOkButton = 2;

void OkClick(int16_t& /*cancel*/) { UnloadWindow(Facility().message_box.window); }

constexpr EventBinding kBoxBindings[] = {{kOkButton, EventNumber::Click, OkClick}};

// The box as a window of three controls: the window, its text area and "OK", whose
// places and texts are filled in for each box.
constexpr std::array<ControlDescription, 3> kBoxControls = MarkPlainTexts<3>({{
    {.kind = ControlKind::Window, .back_colour = kBoxBack, .fore_colour = kBoxFore,
     .flags = kVisible | kEnabled | kSystemMenuBox, .name = "MessageBox",
     .border_style = WindowBorder::FixedSingle},
    {.kind = ControlKind::MessageText, .back_colour = kBoxBack, .fore_colour = kBoxFore,
     .flags = kVisible | kEnabled, .name = "Text"},
    {.kind = ControlKind::PushButton, .height = message_box_layout::kButtonHeight,
     .width = message_box_layout::kButtonWidth, .back_colour = kBoxBack,
     .flags = kVisible | kEnabled | kTabStop | kEnterButton | kEscButton, .name = "OK",
     .text = "OK"},
}});

// Places a control at `rect`, counted from `origin` (the screen's or the box inside's
// top-left cell). The layout keeps every part of the box on the screen, inside its frame,
// so each figure fits a cell count.
void Place(ControlDescription& control, const CellRect& rect, const CellRect& origin) {
  control.row = static_cast<uint8_t>(rect.row - origin.row);
  control.column = static_cast<uint8_t>(rect.column - origin.column);
  control.height = static_cast<uint8_t>(rect.height);
  control.width = static_cast<uint8_t>(rect.width);
}

// The box laid out for this text and title, its text area and "OK" placed inside the
// window's frame, and the text's lines kept for the painting.
void DescribeBox(forms_detail::MessageBoxState& box, std::string_view text,
                 std::string_view title) {
  const MessageBoxGeometry geometry = LayOutMessageBox(text, title);
  box.text_lines.line_count = geometry.line_count;
  box.text_lines.lines = geometry.lines;
  const CellRect inside = geometry.box.Inner();
  std::array<ControlDescription, 3>& controls = box.controls;
  controls = kBoxControls;
  Place(controls[kBoxWindow], geometry.box, {});
  controls[kBoxWindow].text = title;
  controls[kBoxWindow].text_form = FormOf(title);
  // The text area is painted from the lines laid out here: its text is taken as marked,
  // which is always safe.
  Place(controls[kTextArea], geometry.text_area, inside);
  controls[kTextArea].text = text;
  controls[kTextArea].text_form = TextForm::Marked;
  Place(controls[kOkButton], geometry.button, inside);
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
  DescribeBox(box, text, title);
  box.window = {box.controls, kBoxBindings};
  ShowWindow(box.window, Modality::Modal);
  box.open = false;
  return 1;  // every way of closing the box counts as "OK"
}

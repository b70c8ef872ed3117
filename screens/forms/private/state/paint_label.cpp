#include "screens/forms/private/state/paint_label.h"

#include <algorithm>

#include "screens/forms/private/cells/label_layout.h"
#include "screens/forms/private/state/paint_text.h"

namespace forms_detail {

void PaintLabel(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t attribute = MakeAttribute(Background(d), ShownForeground(window, control));
  // The label cleared in one go, then each line written over it as it is laid out: no
  // whole layout built, and no fills beside and below the lines one by one. The layout
  // keeps every line within the label's width and height, so the clip needs no
  // narrowing to the label.
  screen.Fill(rect, ' ', attribute);
  struct Drawing {
    CellScreen& screen;
    int row, column;
    uint8_t attribute;
  } drawing{screen, rect.row, rect.column, attribute};
  // Laid out no further than the last row the clip reaches: the lines below would not show.
  const ControlState& state = window.controls[static_cast<size_t>(control)];
  VisitLabelLines(
      state.text, state.text_form, d.width,
      std::min<int>(d.height, screen.Clip().Bottom() - rect.row), d.alignment,
      [](const LabelLine& line, int index, void* context) {
        const Drawing& to = *static_cast<const Drawing*>(context);
        WriteShownText(to.screen, to.row + index, to.column + line.column, line.Text(),
                       line.access_key_at, to.attribute);
      },
      &drawing);
}

}  // namespace forms_detail

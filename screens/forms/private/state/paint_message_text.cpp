#include "screens/forms/private/state/paint_message_text.h"

#include "screens/forms/private/cells/text_wrap.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/paint_text.h"

namespace forms_detail {

// The description's text, which may be longer than a control's own text, broken by the
// message-box rule at the area's width.
void PaintMessageText(CellScreen& screen, const WindowInstance& window, int control,
                      const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t attribute = MakeAttribute(Background(d), Foreground(d));
  screen.Fill(rect, ' ', attribute);
  const CellScreen::NarrowedClip within(screen, rect);
  // The message box's own text area shows its lines as the box's layout broke them; only
  // one of another window would be broken here.
  const MessageBoxState& box = Facility().message_box;
  const WrappedText* text = &box.text_lines;
  WrappedText own;
  if (window.description != &box.window) {
    own = WrapText(d.text, rect.width);
    text = &own;
  }
  for (int i = 0; i < text->line_count; ++i) {
    screen.Write(rect.row + i, rect.column, text->lines[static_cast<size_t>(i)], attribute);
  }
}

}  // namespace forms_detail

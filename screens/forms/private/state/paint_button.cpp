#include "screens/forms/private/state/paint_button.h"

#include "screens/forms/private/state/paint_text.h"

namespace forms_detail {

void PaintButton(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t back = Background(d);
  const uint8_t caption_colour = IsEnabled(window, control)
                                     ? Colour(AppearanceIndex::ButtonCaption)
                                     : Colour(AppearanceIndex::DisabledForeground);
  const uint8_t face = MakeAttribute(back, caption_colour);
  const bool focused = window.focus == control;
  // The border draws every cell of the edges itself; the focus line repainted on its own
  // reaches none of them. The Enter button's mark: a double-line outline.
  const CellRect inner = rect.Inner();
  const bool within_inner = inner.Covers(screen.Clip());
  if (!within_inner) {
    const bool enter_button = (window.controls[static_cast<size_t>(control)].flags & kEnterButton) != 0;
    screen.Box(rect, enter_button ? glyph::kDouble : glyph::kSingle, face);
  }

  // What the focus changes lies within ButtonFocusCueRect, all that a focus move damages:
  // the inside's first line in the focus colours, each cell filled once.
  const uint8_t caption_attribute = focused ? MakeAttribute(caption_colour, back) : face;
  const int face_from = focused ? 1 : 0;
  if (inner.height > face_from) {
    screen.Fill({inner.row + face_from, inner.column, inner.height - face_from, inner.width}, ' ', face);
  }
  if (focused) screen.Fill({inner.row, inner.column, 1, inner.width}, ' ', caption_attribute);
  const ControlState& state = window.controls[static_cast<size_t>(control)];
  const CaptionLine line = ButtonCaptionLine(rect);
  // The caption stays within the inside, where the clip may lie already.
  if (within_inner) {
    return WriteCaption(screen, line.row, line.column, state.text, state.text_form,
                        caption_attribute, line.width);
  }
  const CellScreen::NarrowedClip within(screen, inner);
  WriteCaption(screen, line.row, line.column, state.text, state.text_form, caption_attribute,
               line.width);
}

}  // namespace forms_detail

/*
 * Paints a frame by clearing its whole rectangle, drawing the border, then writing the caption
 * over the top line with a blank at each end.
 */
#include "screens/forms/private/state/paint_frame.h"

#include <algorithm>

#include "screens/forms/private/state/paint_text.h"

namespace forms_detail {

void PaintFrame(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect) {
  const uint8_t attribute =
      MakeAttribute(Background(window.Describe(control)), ShownForeground(window, control));
  screen.Fill(rect, ' ', attribute);
  screen.Box(rect, glyph::kSingle, attribute);
  const ControlState& state = window.controls[static_cast<size_t>(control)];
  const std::string_view caption = state.text;
  const int caption_length = CaptionLength(caption, state.text_form);
  if (caption_length > 0) {
    // Between the corners: a caption wider than the frame stays within what a change
    // of the frame damages.
    const CellScreen::NarrowedClip within(screen, {rect.row, rect.column + 1, 1, std::max(0, rect.width - 2)});
    // For a frame at column 10, 12 wide, a caption of 4 cells takes columns 12 to 15 with blanks
    // at 11 and 16; one of 9 would put its closing blank on the corner at 21, which the clip
    // prevents.
    screen.Put(rect.row, rect.column + 1, ' ', attribute);
    WriteCaption(screen, rect.row, rect.column + 2, caption, state.text_form, attribute);
    screen.Put(rect.row, rect.column + 2 + caption_length, ' ', attribute);
  }
}

}  // namespace forms_detail

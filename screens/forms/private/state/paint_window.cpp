#include "screens/forms/private/state/paint_window.h"

#include <algorithm>

#include "screens/forms/private/state/paint_button.h"
#include "screens/forms/private/state/paint_frame.h"
#include "screens/forms/private/state/paint_label.h"
#include "screens/forms/private/state/paint_list_box.h"
#include "screens/forms/private/state/paint_message_text.h"
#include "screens/forms/private/state/paint_text.h"

namespace forms_detail {
namespace {

// Whether some cell lies in all three rectangles.
bool AllOverlap(const CellRect& a, const CellRect& b, const CellRect& c) {
  // Pairs compared in line: a list of three costs a call per side.
  const int top = std::max(std::max(a.row, b.row), c.row);
  const int bottom = std::min(std::min(a.Bottom(), b.Bottom()), c.Bottom());
  const int left = std::max(std::max(a.column, b.column), c.column);
  const int right = std::min(std::min(a.Right(), b.Right()), c.Right());
  return top < bottom && left < right;
}

// Not in line: its locals would otherwise stay on the stack below every control painted
// after it, on the deepest way the program goes.
[[gnu::noinline]] void PaintTitleLine(CellScreen& screen, const WindowInstance& window,
                                      const CellRect& rect, WindowActivity activity) {
  const ControlDescription& d = window.Describe(0);
  const std::string_view caption = window.controls[0].text;
  const TextForm form = window.controls[0].text_form;
  const int caption_length = CaptionLength(caption, form);
  const CellRect bar{rect.row, rect.column + 1, 1, std::max(0, rect.width - 2)};
  int first_free = bar.column;
  uint8_t caption_attribute = MakeAttribute(Background(d), Foreground(d));
  const bool active = activity == WindowActivity::Active;

  if (active) {
    caption_attribute = MakeAttribute(Colour(AppearanceIndex::TitleBackground),
                                      Colour(AppearanceIndex::TitleForeground));
    screen.Fill(bar, ' ', caption_attribute);
    if (HasSystemMenu(window)) {
      const CellRect box = SystemMenuBoxRect(window);
      const uint8_t frame = MakeAttribute(Colour(AppearanceIndex::FrameBackground),
                                          Colour(AppearanceIndex::FrameForeground));
      screen.Put(box.row, box.column, '[', frame);
      screen.Put(box.row, box.column + 1, glyph::kSystemMenuMark, frame);
      screen.Put(box.row, box.column + 2, ']', frame);
      first_free = box.Right() + 1;
    }
  }
  if (caption_length == 0) return;
  // Centred in the top line, moved right of the system-menu box where it would cover it.
  int column = bar.column + (bar.width - caption_length) / 2;
  column = std::max(column, first_free);
  // A caption longer than the bar, blanks around it included, stays within the bar.
  const CellScreen::NarrowedClip within(screen, bar);
  if (!active) {
    screen.Put(rect.row, column - 1, ' ', caption_attribute);
    screen.Put(rect.row, column + caption_length, ' ', caption_attribute);
  }
  WriteCaption(screen, rect.row, column, caption, form, caption_attribute);
}

}  // namespace

void PaintControl(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect) {
  switch (window.Describe(control).kind) {
    case ControlKind::Frame: PaintFrame(screen, window, control, rect); break;
    case ControlKind::Label: PaintLabel(screen, window, control, rect); break;
    case ControlKind::PushButton: PaintButton(screen, window, control, rect); break;
    case ControlKind::ListBox: PaintListBox(screen, window, control, rect); break;
    case ControlKind::MessageText: PaintMessageText(screen, window, control, rect); break;
    case ControlKind::Window: break;
  }
}

void PaintWindowAndControls(CellScreen& screen, const WindowInstance& window, const CellRect& rect,
                            const CellRect& inside, WindowActivity activity) {
  const ControlDescription& d = window.Describe(0);
  const uint8_t own = MakeAttribute(Background(d), Foreground(d));
  // A border draws every cell of the edges itself.
  screen.Fill(inside, ' ', own);
  if (HasBorder(window)) {
    const bool active = activity == WindowActivity::Active;
    const bool double_line = d.border_style == WindowBorder::FixedDouble;
    const uint8_t frame = active ? MakeAttribute(Colour(AppearanceIndex::FrameBackground),
                                                 Colour(AppearanceIndex::FrameForeground))
                                 : own;
    screen.Box(rect, active && double_line ? glyph::kDouble : glyph::kSingle, frame);
    // Between the corners, which the box has drawn: a side repainted alone reaches no
    // further into the top line.
    if (screen.Clip().Overlaps({rect.row, rect.column + 1, 1, rect.width - 2})) {
      PaintTitleLine(screen, window, rect, activity);
    }
  }
  if (window.state == WindowState::Minimised) return;
  PaintControlsFrom(screen, window, inside, 1);
}

// Containers first: a frame's controls are painted over it, from `first` on. Only the
// controls that reach into the clip are painted at all; on a 386, finding them is most
// of what painting a small change costs, so a control placed in the window itself is
// found from the window's inside, worked out once.
void PaintControlsFrom(CellScreen& screen, const WindowInstance& window, const CellRect& window_inside,
                       int first) {
  const CellRect clip = screen.Clip();
  const CellRect reach = window_inside.Intersect(clip);  // where its own controls may paint
  if (reach.Empty()) return;
  // The reach in the window inside's own coordinates, those of its controls' places.
  const int top = reach.row - window_inside.row;
  const int left = reach.column - window_inside.column;
  const int bottom = top + reach.height;
  const int right = left + reach.width;
  // The clip narrowed to the window's inside once for all the controls placed in it, and
  // further only for those in a frame.
  const CellScreen::NarrowedClip within_window(screen, window_inside);
  for (int pass = first > 1 ? 1 : 0; pass < 2; ++pass) {
    for (int i = first; i < window.control_count; ++i) {
      const ControlDescription& c = window.Describe(i);
      if ((c.kind == ControlKind::Frame) != (pass == 0)) continue;
      const bool in_window = c.container == 0;
      if (in_window && (c.height == 0 || c.width == 0 || c.row >= bottom || c.row + c.height <= top ||
                        c.column >= right || c.column + c.width <= left)) {
        continue;
      }
      const CellRect inside = in_window ? window_inside : ContainerInside(window, i);
      const CellRect rect = PlacedIn(inside, c);
      if (!in_window && !AllOverlap(rect, inside, clip)) continue;
      if (!IsShown(window, i)) continue;
      if (in_window) {
        PaintControl(screen, window, i, rect);
        continue;
      }
      const CellScreen::NarrowedClip within(screen, inside);
      PaintControl(screen, window, i, rect);
    }
  }
}

}  // namespace forms_detail

#include "screens/forms/private/state/paint_list_box.h"

#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/list_box.h"
#include "screens/forms/private/state/paint_text.h"

namespace forms_detail {
namespace {

// The lines of a list box's inside that the clip, within the inside, reaches: each filled
// once, in the current item's colours or the list's, and its item written over it.
void PaintListLines(CellScreen& screen, const WindowInstance& window, int control,
                    const CellRect& inside, const ListItems* list, uint8_t attribute) {
  const ControlDescription& d = window.Describe(control);
  const CellRect lines = screen.Clip();
  const bool focused = window.focus == control;
  for (int line = lines.row - inside.row; line < lines.Bottom() - inside.row; ++line) {
    const int item = list == nullptr ? -1 : list->top + line;
    const bool has_item = item >= 0 && item < list->count;
    const uint8_t item_attribute = has_item && focused && item == list->current
                                       ? MakeAttribute(Foreground(d), Background(d))
                                       : attribute;
    screen.Fill({inside.row + line, inside.column, 1, inside.width}, ' ', item_attribute);
    if (has_item) {
      screen.Write(inside.row + line, inside.column, list->items[static_cast<size_t>(item)],
                   item_attribute);
    }
  }
}

}  // namespace

void PaintListBox(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t attribute = MakeAttribute(Background(d), ShownForeground(window, control));
  // The border draws every cell of the edges itself, and each line of the inside is
  // filled once: lines repainted on their own (a focus move, an item added) reach
  // neither the border nor the scroll bar in it, and need no narrower clip.
  const CellRect inside = rect.Inner();
  const ListItems* list = ListOf(window, control);
  if (inside.Covers(screen.Clip())) return PaintListLines(screen, window, control, inside, list, attribute);
  screen.Box(rect, glyph::kSingle, attribute);
  {
    const CellScreen::NarrowedClip within(screen, inside);
    PaintListLines(screen, window, control, inside, list, attribute);
  }
  if (list == nullptr) return;

  // The scroll bar stands in the right border line once the items do not all fit.
  const int bar_column = rect.Right() - 1;
  const CellRect& clip = screen.Clip();
  if (!ShowsScrollBar(*list, inside.height) || bar_column < clip.column || bar_column >= clip.Right()) {
    return;
  }
  screen.Put(inside.row, bar_column, glyph::kArrowUp, attribute);
  screen.Put(inside.Bottom() - 1, bar_column, glyph::kArrowDown, attribute);
  screen.Fill({inside.row + 1, bar_column, inside.height - 2, 1}, glyph::kScrollTrack, attribute);
  screen.Put(inside.row + 1 + ScrollThumbOffset(*list, inside.height), bar_column,
             glyph::kScrollThumb, attribute);
}

}  // namespace forms_detail

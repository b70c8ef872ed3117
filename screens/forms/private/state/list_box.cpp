/*
 * Index arithmetic on a list's current item and first shown item, the latter also scaled to a
 * thumb position for painting.
 */
#include "screens/forms/private/state/list_box.h"

#include <algorithm>

namespace forms_detail {

void MoveCurrent(ListItems& list, int item, int visible_lines) {
  // With no items the clamp below would have an upper bound of -1, under its lower one, which is
  // undefined.
  if (list.count == 0 || visible_lines <= 0) return;
  list.current = std::clamp(item, 0, list.count - 1);
  if (list.current < list.top) list.top = list.current;
  if (list.current >= list.top + visible_lines) list.top = list.current - visible_lines + 1;
}

void ScrollView(ListItems& list, int lines, int visible_lines) {
  const int last_top = std::max(0, list.count - visible_lines);
  list.top = std::clamp(list.top + lines, 0, last_top);
}

bool ShowsScrollBar(const ListItems& list, int visible_lines) {
  return visible_lines >= 2 && list.count > visible_lines;
}

int ScrollThumbOffset(const ListItems& list, int visible_lines) {
  const int track = visible_lines - 2;
  const int last_top = list.count - visible_lines;
  if (track <= 0 || last_top <= 0) return 0;
  // Half of `last_top` rounds to nearest: 20 items in 10 lines give 4 for top 5, (35 + 5) / 10.
  const int offset = (list.top * (track - 1) + last_top / 2) / last_top;
  return std::clamp(offset, 0, track - 1);
}

}  // namespace forms_detail

#pragma once
// Moving through a list box's items: the current item and the first one shown.
#include "screens/forms/private/state/window_instance.h"

namespace forms_detail {

// Makes `item` current (kept within the items) and scrolls it into view.
void MoveCurrent(ListItems& list, int item, int visible_lines);
// Scrolls the view by `lines` items, keeping it within the list.
void ScrollView(ListItems& list, int lines, int visible_lines);
// Whether the scroll bar shows, and where its thumb stands within its track.
bool ShowsScrollBar(const ListItems& list, int visible_lines);
int ScrollThumbOffset(const ListItems& list, int visible_lines);

}  // namespace forms_detail

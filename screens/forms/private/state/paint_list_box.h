#pragma once
// A list box: its border, the items its lines show (the current one marked while it has
// the focus) and the scroll bar in its right border once the items do not all fit.
#include "screens/forms/private/cells/cell_screen.h"

namespace forms_detail {
struct WindowInstance;

void PaintListBox(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect);
}  // namespace forms_detail

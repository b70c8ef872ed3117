#pragma once
// A message box's text area: the description's text in the lines the box's layout broke
// it into.
#include "screens/forms/private/cells/cell_screen.h"

namespace forms_detail {
struct WindowInstance;

void PaintMessageText(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect);
}  // namespace forms_detail

#pragma once
// A label: its text laid out in its rectangle, each line written as it is laid out.
#include "screens/forms/private/cells/cell_screen.h"

namespace forms_detail {
struct WindowInstance;

void PaintLabel(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect);
}  // namespace forms_detail

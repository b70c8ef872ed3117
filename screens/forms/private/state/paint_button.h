#pragma once
// A push button: its outline (double for the Enter button), its face and its centred
// caption, the caption's line in the focus colours while it has the focus.
#include "screens/forms/private/cells/cell_screen.h"

namespace forms_detail {
struct WindowInstance;

void PaintButton(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect);
}  // namespace forms_detail

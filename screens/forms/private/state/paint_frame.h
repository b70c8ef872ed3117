#pragma once
// A frame: its single-line border with the caption in its top line, over which the
// controls it holds are painted.
#include "screens/forms/private/cells/cell_screen.h"

namespace forms_detail {
struct WindowInstance;

// `rect` is the control's ControlRect, which the painter has worked out already; so for
// every control kind's painter.
void PaintFrame(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect);
}  // namespace forms_detail

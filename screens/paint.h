#pragma once
// Painting the facility's windows into the cell screen and handing it to the platform.
#include "screens/cell_screen.h"

// Paints every visible window, back to front, and the open system menu, then shows the
// screen. Does nothing while the facility does not hold the screen.
void RepaintScreen();

// The screen as last painted (for the facility's own use and its tests).
const CellScreen& PaintedScreen();

namespace forms_detail {
struct WindowInstance;
void PaintWindow(CellScreen& screen, const WindowInstance& window, bool active);
}  // namespace forms_detail

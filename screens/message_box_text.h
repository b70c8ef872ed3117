#pragma once
// The message box's own part of painting: its text area, which holds more than a
// label's text and breaks lines by the box's rule.
#include "screens/cell_screen.h"

namespace forms_detail {
struct WindowInstance;
bool IsMessageBox(const WindowInstance& window);
void PaintMessageBoxText(CellScreen& screen, const WindowInstance& window);
// Forgets a box that was left open (a new program start).
void ResetMessageBoxState();
}  // namespace forms_detail

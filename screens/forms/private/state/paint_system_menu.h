#pragma once
// The open system menu: its lines, its entries (the highlighted one reversed, the
// disabled ones in the disabled colour) and their shortcuts.
#include "screens/forms/private/cells/cell_screen.h"

struct MenuState;

namespace forms_detail {
void PaintSystemMenu(CellScreen& screen, const MenuState& menu);
}  // namespace forms_detail

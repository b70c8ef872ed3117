#pragma once
// Painting: the damaged parts of the screen redrawn from the facility's state, back to
// front and clipped to the damage, then handed to the platform. It reads the windows,
// the open menu and the appearance, and changes nothing but the screen and the damage.
// This module paints the damaged areas: which windows reach each one, and which control
// covers all of it, so that nothing it hides is painted; the painters of the windows,
// of each kind of control and of the system menu do the rest.
#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/private/state/paint_window.h"

namespace forms_detail {
struct WindowInstance;

// Paints what was damaged into the facility's screen and, when anything was, shows the
// screen: the one place where painted cells reach the platform. While the facility does
// not hold the screen the damage is dropped (taking the screen damages all of it).
void ShowChanges();

// The whole screen painted from the facility's state alone into `screen`, as though
// nothing had been painted before; the facility's own screen and damage stay as they
// are. What the painted screen must always equal once the damage is shown.
void PaintEverything(CellScreen& screen);

// One window, whole as far as the screen's clip reaches.
void PaintWindow(CellScreen& screen, const WindowInstance& window, WindowActivity activity);
}  // namespace forms_detail

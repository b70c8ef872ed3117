#pragma once
// A window: its inside cleared, its border and title line, and its controls over them,
// frames first, each by the painter of its kind.
#include "screens/forms/private/cells/cell_screen.h"

namespace forms_detail {
struct WindowInstance;

// Whether the window is the active one: only that one shows its frame, title bar and
// system-menu box in their own colours.
enum class WindowActivity : uint8_t { Inactive, Active };

// The whole window whose rectangle is `rect` and whose inside is `inside`, as far as the
// clip reaches.
void PaintWindowAndControls(CellScreen& screen, const WindowInstance& window, const CellRect& rect,
                            const CellRect& inside, WindowActivity activity);

// The window's controls from `first` on that reach into the clip, frames first; the
// window's own cells and those of the controls before `first` are left as they are.
void PaintControlsFrom(CellScreen& screen, const WindowInstance& window, const CellRect& inside,
                       int first);

// One control, by the painter of its kind; `rect` is its ControlRect, which the painter
// has worked out already.
void PaintControl(CellScreen& screen, const WindowInstance& window, int control, const CellRect& rect);
}  // namespace forms_detail

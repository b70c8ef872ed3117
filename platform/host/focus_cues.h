#pragma once
// Without colour, reverse video is all that marks the focus, and a window behind the
// active one keeps its own focused button drawn in the focus colours: under TERM=vt100
// the main window's button behind a box looked as focused as the box's own. The
// terminal knows the focused control of the active window only by the cursor resting
// on it, so a focus cue away from the cursor is drawn as the face around it.
#include <array>

#include "platform/console.h"

namespace focus_cues {

// A focus cue is one row of cells on a background B whose left, right, upper and lower
// neighbours all stand on another background F, the left and right ones in foreground B,
// with some character of the row in F: a button's face or a list's inside with its focus
// line in the colours swapped. Every cue that does not hold the cursor at `row`,
// `column` is swapped back to the face: background F, and B for what was in F. With no
// cursor (a negative row: a menu is open) nothing is changed.
void Settle(std::array<console::Cell, console::kCells>& cells, int row, int column);

}  // namespace focus_cues

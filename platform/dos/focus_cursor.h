#pragma once
// The hardware text cursor while the program has the screen: it rests on the cell of the
// focused control while the program waits for input, and is hidden while cells are
// written and whenever no control has the focus. The DOS cursor itself is the console's
// to keep and put back.
#include <cstdint>

#include "platform/dos/video_state.h"

namespace dos {

// Once the text mode is set: the shape the cursor is shown in. `found_shape` is the
// shape the BIOS has for the mode (a hidden one is replaced by the usual underline).
void ReadyFocusCursor(uint16_t found_shape, TextDisplay display);

// Hides the cursor, whatever it showed.
void HideCursor();
// Hides the cursor where it shows the focus: before cells are written.
void HideCursorWhilePainting();
// Shows it at the screen cell (row, column) of page 0; a cell off the screen hides it.
void ShowCursorAt(int row, int column);

}  // namespace dos

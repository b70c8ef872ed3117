#pragma once
// The int 33h mouse, used only when its reset says a driver is installed: its text
// cursor, and button presses, releases and moves turned into events at cells.
#include "platform/console.h"

namespace dos {

void OpenMouse();
void CloseMouse();
void ShowMouseCursor();
void HideMouseCursor();

// True with `event` filled when the mouse did something since the last poll: one
// button change or one move to another cell per call.
bool PollMouse(console::InputEvent& event);

}  // namespace dos

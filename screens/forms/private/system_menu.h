#pragma once
// A window's system menu: the window commands, opened from the system-menu box or with
// Alt+Space. Only Close applies to the program's fixed windows; the others are shown
// disabled. Opening and moving the highlight mark the menu's cells for painting; closing
// it is part of the state (CloseSystemMenu), since hiding or unloading its window does it.
#include "platform/console.h"

namespace forms_detail {
struct WindowInstance;

void OpenSystemMenu(const WindowInstance& window);
// Handles an event while the menu is open; the menu takes every event then.
void HandleSystemMenuEvent(const console::InputEvent& event);
// Closes the window as its Close command does: unloads it.
void CloseWindowCommand(const WindowInstance& window);

}  // namespace forms_detail

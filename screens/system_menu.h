#pragma once
// A window's system menu: the window commands, opened from the system-menu box or with
// Alt+Space. Only Close applies to the program's fixed windows; the others are shown
// disabled.
#include "platform/console.h"
#include "screens/cell_screen.h"

namespace forms_detail {
struct WindowInstance;

void OpenSystemMenu(const WindowInstance& window);
void CloseSystemMenu();
bool SystemMenuIsOpen();
// Handles an event while the menu is open; the menu takes every event then.
void HandleSystemMenuEvent(const console::InputEvent& event);
void PaintSystemMenu(CellScreen& screen);
// The menu's rectangle on the screen (for tests and for mouse presses).
CellRect SystemMenuRect();
// Closes the window as its Close command does: unloads it.
void CloseWindowCommand(const WindowInstance& window);

}  // namespace forms_detail

/*
 * Runs the single system menu, whose owner, rectangle and highlight sit in the facility's shared
 * state. Opening it places it under the window's top border line. Key and mouse events are then
 * turned into an entry index, and Choose decides whether that entry does anything. Choosing Close
 * ends in Unload, which may discard the owner's instance.
 */
#include "screens/forms/private/system_menu.h"

#include "screens/forms/private/cells/characters.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/menu_state.h"
#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/private/window_life.h"

namespace forms_detail {

namespace {

MenuState& Menu() { return Facility().menu; }

// An index out of range or a disabled entry does nothing and leaves the menu open, so callers need
// not check first.
void Choose(int entry) {
  if (entry < 0 || entry >= static_cast<int>(kMenuEntries.size())) return;
  if (!kMenuEntries[static_cast<size_t>(entry)].enabled) return;
  // Read before the menu closes, so that the unload does not depend on what closing leaves in the
  // menu state.
  const WindowDescription* owner = Menu().owner;
  CloseSystemMenu();
  if (entry == kCloseEntry && owner != nullptr) Unload(*owner);
}

int EntryAt(int row, int column) {
  const CellRect inside = Menu().rect.Inner();
  if (!inside.Contains(row, column)) return -1;
  return row - inside.row;
}

void MoveHighlight(int step) {
  const int count = static_cast<int>(kMenuEntries.size());
  for (int tries = 0, at = Menu().highlighted; tries < count; ++tries) {
    // Adding count keeps the sum from going negative: up from entry 0 gives count - 1. After count
    // tries the search is back where it began, so it ends even with no entry enabled.
    at = (at + step + count) % count;
    if (kMenuEntries[static_cast<size_t>(at)].enabled) {
      Menu().highlighted = at;
      Facility().damage.Add(Menu().rect);
      return;
    }
  }
}

}  // namespace

void OpenSystemMenu(const WindowInstance& window) {
  if (!HasSystemMenu(window)) return;
  const CellRect box = SystemMenuBoxRect(window);
  int row = box.row + 1;
  // The box starts one cell right of the window's edge, so this lines the menu up with that edge.
  int column = box.column - 1;
  if (row + kMenuHeight > console::kRows) row = console::kRows - kMenuHeight;
  if (column + kMenuWidth > console::kColumns) column = console::kColumns - kMenuWidth;
  CloseSystemMenu();
  Menu() = {window.description, {row, column < 0 ? 0 : column, kMenuHeight, kMenuWidth},
            kCloseEntry};
  Facility().damage.Add(Menu().rect);
}

void CloseWindowCommand(const WindowInstance& window) {
  if (!HasSystemMenu(window)) return;
  const WindowDescription& description = *window.description;
  CloseSystemMenu();
  Unload(description);
}

void HandleSystemMenuEvent(const console::InputEvent& event) {
  using console::Key;
  switch (event.kind) {
    case console::EventKind::Key: {
      if (event.key == Key::F4 && event.modifiers == console::kAlt) return Choose(kCloseEntry);
      if (event.key == Key::Escape) return CloseSystemMenu();
      if (event.key == Key::Enter) return Choose(Menu().highlighted);
      if (event.key == Key::Up) return MoveHighlight(-1);
      if (event.key == Key::Down) return MoveHighlight(1);
      if (console::IsCharacterKey(event.key)) {
        const char letter = Lower(static_cast<char>(event.key));
        for (size_t i = 0; i < kMenuEntries.size(); ++i) {
          const MenuEntry& entry = kMenuEntries[i];
          if (!entry.caption.empty() && Lower(entry.caption[entry.access_key_at]) == letter) {
            return Choose(static_cast<int>(i));
          }
        }
      }
      return;
    }
    case console::EventKind::MousePress: {
      const int entry = EntryAt(event.row, event.column);
      if (entry >= 0) return Choose(entry);
      // A press on the menu's own border is neither an entry nor outside, and leaves it open.
      if (!Menu().rect.Contains(event.row, event.column)) CloseSystemMenu();
      return;
    }
    case console::EventKind::Resize:
      Facility().damage.AddEverything();
      return;
    default:
      return;
  }
}

}  // namespace forms_detail

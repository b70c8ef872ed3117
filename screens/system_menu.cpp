/*
 * Runs the menu of a window's system-menu box, in which Close is the one entry that can be chosen.
 * One Menu record holds the whole state, and a null owner in it means no menu is open.
 * OpenSystemMenu fills the record, HandleSystemMenuEvent moves the highlight, chooses or closes,
 * and RepaintScreen calls PaintSystemMenu to draw the menu over the windows. Changing the record
 * draws nothing by itself, so the event handler follows each change with RepaintScreen.
 */
#include "screens/system_menu.h"

#include <array>
#include <string_view>

#include "screens/appearance.h"
#include "screens/forms.h"
#include "screens/label_layout.h"
#include "screens/paint.h"
#include "screens/window_instance.h"

namespace forms_detail {

namespace {

struct MenuEntry {
  std::string_view caption;  // "&" marks the access key
  std::string_view shortcut;
  bool enabled;
};

// The program's windows are fixed in size and place and have no minimise or maximise
// button, so only Close applies; the rest are shown for the user to see, disabled.
constexpr int kCloseEntry = 6;
// Entry i is painted in row i inside the frame and EntryAt maps a press back the same way, so
// kCloseEntry must stay the index of "&Close".
constexpr std::array<MenuEntry, 7> kEntries = {{
    {"&Restore", "", false},
    {"&Move", "", false},
    {"&Size", "", false},
    {"Mi&nimize", "", false},
    {"Ma&ximize", "", false},
    {"", "", false},  // separator
    {"&Close", "Alt+F4", true},
}};
constexpr int kMenuWidth = 20;  // frame, a blank, caption, shortcut, a blank, frame
constexpr int kMenuHeight = static_cast<int>(kEntries.size()) + 2;

struct MenuState {
  const WindowDescription* owner = nullptr;
  CellRect rect;
  int highlighted = kCloseEntry;
};
MenuState Menu;

bool IsSeparator(const MenuEntry& entry) { return entry.caption.empty(); }

void Choose(int entry) {
  if (entry < 0 || entry >= static_cast<int>(kEntries.size())) return;
  if (!kEntries[static_cast<size_t>(entry)].enabled) return;
  // Copied first because CloseSystemMenu resets Menu and the owner with it. The window is unloaded
  // last, with the menu already off the screen.
  const WindowDescription* owner = Menu.owner;
  CloseSystemMenu();
  RepaintScreen();
  if (entry == kCloseEntry && owner != nullptr) UnloadWindow(*owner);
}

int EntryAt(int row, int column) {
  const CellRect inside = Menu.rect.Inner();
  if (!inside.Contains(row, column)) return -1;
  // With the menu's top at row 4, entries start at row 5 and a press in row 11 gives 6, Close.
  return row - inside.row;
}

void MoveHighlight(int step) {
  const int count = static_cast<int>(kEntries.size());
  for (int tries = 0, at = Menu.highlighted; tries < count; ++tries) {
    // Adding count keeps the sum from going negative: up from 0 gives (0 - 1 + 7) % 7 = 6. With
    // Close alone enabled, seven tries lead back to 6 and the highlight stays.
    at = (at + step + count) % count;
    if (kEntries[static_cast<size_t>(at)].enabled) {
      Menu.highlighted = at;
      return;
    }
  }
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

void OpenSystemMenu(const WindowInstance& window) {
  if (!HasSystemMenu(window)) return;
  const CellRect box = SystemMenuBoxRect(window);
  int row = box.row + 1;
  int column = box.column - 1;
  // A menu 9 rows high is moved up until it ends on the screen's last row, and likewise left for
  // its 20 columns. A box at column 0 gives column -1, which becomes 0 below.
  if (row + kMenuHeight > console::kRows) row = console::kRows - kMenuHeight;
  if (column + kMenuWidth > console::kColumns) column = console::kColumns - kMenuWidth;
  Menu = {window.description, {row, column < 0 ? 0 : column, kMenuHeight, kMenuWidth},
          kCloseEntry};
  RepaintScreen();
}

// Changes the state alone: the menu stays in the picture until the next repaint.
void CloseSystemMenu() { Menu = MenuState{}; }

bool SystemMenuIsOpen() { return Menu.owner != nullptr; }

CellRect SystemMenuRect() { return SystemMenuIsOpen() ? Menu.rect : CellRect{}; }

void CloseWindowCommand(const WindowInstance& window) {
  if (!HasSystemMenu(window)) return;
  const WindowDescription& description = *window.description;
  // An open menu goes first, so its owner is not left pointing at a window that has been unloaded.
  CloseSystemMenu();
  UnloadWindow(description);
}

void HandleSystemMenuEvent(const console::InputEvent& event) {
  using console::Key;
  switch (event.kind) {
    case console::EventKind::Key: {
      if (event.key == Key::F4 && event.modifiers == console::kAlt) {
        Choose(kCloseEntry);
        return;
      }
      if (event.key == Key::Escape) {
        CloseSystemMenu();
        RepaintScreen();
        return;
      }
      if (event.key == Key::Enter) return Choose(Menu.highlighted);
      if (event.key == Key::Up) {
        MoveHighlight(-1);
        RepaintScreen();
        return;
      }
      if (event.key == Key::Down) {
        MoveHighlight(1);
        RepaintScreen();
        return;
      }
      if (console::IsCharacterKey(event.key)) {
        const char letter = Lower(static_cast<char>(event.key));
        for (size_t i = 0; i < kEntries.size(); ++i) {
          const char key = Lower(AccessKeyOf(kEntries[i].caption));
          // "N" or "n" finds index 3 through "Mi&nimize", which Choose then ignores as disabled,
          // leaving the menu open. The separator's key is 0 and must match nothing.
          if (key != 0 && key == letter) return Choose(static_cast<int>(i));
        }
      }
      return;
    }
    case console::EventKind::MousePress: {
      const int entry = EntryAt(event.row, event.column);
      if (entry >= 0) return Choose(entry);
      // A press on the menu's own border does nothing; one outside closes the menu.
      if (!Menu.rect.Contains(event.row, event.column)) {
        CloseSystemMenu();
        RepaintScreen();
      }
      return;
    }
    case console::EventKind::Resize:
      RepaintScreen();
      return;
    default:
      return;
  }
}

void PaintSystemMenu(CellScreen& screen) {
  if (!SystemMenuIsOpen()) return;
  const uint8_t back = Appearance(AppearanceIndex::MenuBackground);
  const uint8_t fore = Appearance(AppearanceIndex::MenuForeground);
  const uint8_t normal = MakeAttribute(back, fore);
  screen.Fill(Menu.rect, ' ', normal);
  screen.Box(Menu.rect, glyph::kSingle, normal);
  const CellRect inside = Menu.rect.Inner();
  for (size_t i = 0; i < kEntries.size(); ++i) {
    const MenuEntry& entry = kEntries[i];
    const int row = inside.row + static_cast<int>(i);
    if (IsSeparator(entry)) {
      screen.HorizontalLine(row, inside.column, inside.width, glyph::kSingle.horizontal, normal);
      screen.Put(row, Menu.rect.column, glyph::kSeparatorLeft, normal);
      screen.Put(row, Menu.rect.Right() - 1, glyph::kSeparatorRight, normal);
      continue;
    }
    const bool highlighted = static_cast<int>(i) == Menu.highlighted;
    uint8_t attribute = entry.enabled ? normal
                                      : MakeAttribute(back, Appearance(AppearanceIndex::DisabledForeground));
    if (highlighted) attribute = MakeAttribute(fore, back);
    screen.Fill({row, inside.column, 1, inside.width}, ' ', attribute);
    const ShownCaption caption = ShowCaption(entry.caption);
    for (int c = 0; c < caption.length; ++c) {
      uint8_t cell = attribute;
      if (entry.enabled && c == caption.access_key_at) {
        cell = MakeAttribute(static_cast<uint8_t>(attribute >> 4),
                             Appearance(AppearanceIndex::AccessKeyForeground));
      }
      screen.Put(row, inside.column + 1 + c, static_cast<uint8_t>(caption.chars[static_cast<size_t>(c)]),
                 cell);
    }
    // Leaves one blank before the frame: with inside columns 11 to 28, "Alt+F4" starts at 29 - 1 -
    // 6 = 22 and ends at 27.
    screen.Write(row, inside.Right() - 1 - static_cast<int>(entry.shortcut.size()), entry.shortcut,
                 attribute);
  }
}

}  // namespace forms_detail

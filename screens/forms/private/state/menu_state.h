#pragma once
// The window-command menu that a window's system-menu box opens: its entries, and
// where it stands while it is open.
#include <array>
#include <string_view>

#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/types/form_description.h"

// Captions are kept as shown, with where their access key stands, rather than marked
// with "&": the menu is painted far more often than it is read for a letter.
struct MenuEntry {
  std::string_view caption;  // empty: a separator
  std::string_view shortcut;
  // The two one-byte fields side by side, so that no padding falls between the texts.
  bool enabled;
  uint8_t access_key_at;  // index of the access-key letter in the caption
};

// The program's windows are fixed in size and place and have no minimise or maximise
// button, so only Close applies; the rest are shown for the user to see, disabled.
inline constexpr std::array<MenuEntry, 7> kMenuEntries = {{
    {"Restore", "", false, 0},
    {"Move", "", false, 0},
    {"Size", "", false, 0},
    {"Minimize", "", false, 2},
    {"Maximize", "", false, 2},
    {"", "", false, 0},
    {"Close", "Alt+F4", true, 0},
}};
static_assert([] {
  for (const MenuEntry& entry : kMenuEntries) {
    if (!entry.caption.empty() && entry.access_key_at >= entry.caption.size()) return false;
  }
  return true;
}(), "every access key lies in its caption");
constexpr int kCloseEntry = 6;
static_assert(kMenuEntries[kCloseEntry].caption == "Close" && kMenuEntries[kCloseEntry].enabled);
constexpr int kMenuWidth = 20;  // frame, a blank, caption, shortcut, a blank, frame
constexpr int kMenuHeight = static_cast<int>(kMenuEntries.size()) + 2;

// All zero: no menu open.
struct MenuState {
  const WindowDescription* owner = nullptr;  // the window whose menu is open, or null
  CellRect rect;
  int highlighted = 0;  // an opened menu starts on Close
};

#pragma once
// The window-command menu that a window's system-menu box opens: its entries, and
// where it stands while it is open.
#include <array>
#include <string_view>

#include "screens/cell_screen.h"
#include "screens/form_description.h"

struct MenuEntry {
  std::string_view caption;  // "&" marks the access key; empty: a separator
  std::string_view shortcut;
  bool enabled;
};

// The program's windows are fixed in size and place and have no minimise or maximise
// button, so only Close applies; the rest are shown for the user to see, disabled.
constexpr int kCloseEntry = 6;
inline constexpr std::array<MenuEntry, 7> kMenuEntries = {{
    {"&Restore", "", false},
    {"&Move", "", false},
    {"&Size", "", false},
    {"Mi&nimize", "", false},
    {"Ma&ximize", "", false},
    {"", "", false},
    {"&Close", "Alt+F4", true},
}};
constexpr int kMenuWidth = 20;  // frame, a blank, caption, shortcut, a blank, frame
constexpr int kMenuHeight = static_cast<int>(kMenuEntries.size()) + 2;

// All zero: no menu open.
struct MenuState {
  const WindowDescription* owner = nullptr;  // the window whose menu is open, or null
  CellRect rect;
  int highlighted = 0;  // an opened menu starts on Close
};

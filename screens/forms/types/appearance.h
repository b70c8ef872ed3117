#pragma once
// The colours of the text mode, and the names of the 18 screen-wide appearance settings
// that decide how the active window's frame and title bar, the system menus and the push
// buttons are drawn.
#include <cstdint>

#include "platform/console.h"

// The 16 colours of a cell's attribute, as the seam names them.
using console::TextColour;

// The settings the painter reads, by what they colour. Indexes 3, 5 to 7 and 11 to 15
// colour nothing here: they are stored, and nothing reads them back.
enum class AppearanceIndex : uint8_t {
  AccessKeyForeground = 0,  // the letter marked by "&"
  FrameBackground = 1,      // frame of the active window
  FrameForeground = 2,      // its line characters
  ButtonCaption = 4,        // paired with each button's own background colour
  DisabledForeground = 8,   // disabled labels, buttons and menu entries
  MenuBackground = 9,       // system menus
  MenuForeground = 10,      // ordinary menu entries
  TitleBackground = 16,     // title bar of the active window
  TitleForeground = 17,     // its title text
};

constexpr int kAppearanceSettings = 18;

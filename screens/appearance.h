#pragma once
// The appearance table: 18 screen-wide colour settings that decide how the active
// window's frame and title bar, the system menus and the push buttons are drawn.
#include <cstdint>

enum class AppearanceIndex : uint8_t {
  AccessKeyForeground = 0,     // the letter marked by "&"
  FrameBackground = 1,         // frame of the active window
  FrameForeground = 2,         // its line characters
  Index3 = 3,
  ButtonCaption = 4,           // paired with each button's own background colour
  Index5 = 5,
  Index6 = 6,
  Index7 = 7,
  DisabledForeground = 8,      // disabled labels, buttons and menu entries
  MenuBackground = 9,          // system menus
  MenuForeground = 10,         // ordinary menu entries
  Index11 = 11,
  Index12 = 12,
  Index13 = 13,
  Index14 = 14,
  Index15 = 15,
  TitleBackground = 16,        // title bar of the active window
  TitleForeground = 17,        // its title text
};

constexpr int kAppearanceSettings = 18;

// Stores the value and repaints every visible window at once; a value the setting
// already holds changes nothing. Indexes outside 0 to 17 are ignored.
void SetAppearance(int16_t index, int16_t value);

uint8_t Appearance(AppearanceIndex index);

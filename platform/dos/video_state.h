#pragma once
// The video mode the program found, and how it is put back at the end. The program draws
// in 80x25 text: mode 3 in colour, or mode 7 on a monochrome adapter, which has no mode
// 3 to switch to.
#include <cstdint>

namespace dos {

// The text screen the program draws on: colour (mode 3, text memory at B800h) or a
// monochrome adapter's (mode 7, at B000h, which shows each cell in an attribute of its own).
enum class TextDisplay : uint8_t { kColour, kMonochrome };

// Before anything is drawn: where the screen is anything but 80x25 text (80x43 or 80x50,
// 40 columns, a graphics mode) the text mode is set; where it is 80x25 text on another
// page, page 0 is shown. Returns the display that shows it.
TextDisplay SetUpTextScreen();

// At the end: the mode, its rows and font and the page that were found. A changed mode
// is set again, so the screen is cleared, and the cursor gets `cursor_shape` where the
// BIOS could not restore the state; the DOS screen itself is the console's.
void RestoreVideoAsFound(uint16_t cursor_shape);

}  // namespace dos

#include "platform/dos/focus_cursor.h"

#include "platform/console.h"
#include "platform/dos/video_bios.h"

namespace dos {
namespace {

// The BIOSes' own underline for an 8-line cell (a VGA scales it to its font) and for the
// monochrome adapter's 14-line cell.
constexpr uint16_t kColourUnderline = 0x0607;
constexpr uint16_t kMonoUnderline = 0x0B0C;
// Where a hidden cursor rests. Below the last row on a monochrome card, where an MDA's
// 6845, which may ignore the hidden shape, draws no cursor either. Elsewhere the top left
// cell: should DOS still echo a break ("^C", CR, LF) at the BIOS cursor, it overwrites
// two cells there, which the next paint puts right, and never reaches the bottom row,
// where the line feed would scroll the whole screen. The focus never rests on that row.
constexpr uint16_t kOffScreen = static_cast<uint16_t>(console::kRows << 8);
constexpr uint16_t kParked = 0x0000;

uint16_t shown_shape = kColourUnderline;
bool mono = false;
bool shown = false;
bool parked = false;  // hidden where a hidden cursor rests
uint16_t shown_position = 0;

}  // namespace

void ReadyFocusCursor(uint16_t found_shape, TextDisplay display) {
  mono = display == TextDisplay::kMonochrome;
  const bool hidden = (found_shape & kHiddenCursorShape) != 0;
  shown_shape = !hidden ? found_shape : mono ? kMonoUnderline : kColourUnderline;
}

void HideCursor() {
  shown = false;
  parked = true;
  SetCursorShape(kHiddenCursorShape);
  SetCursorPosition(mono ? kOffScreen : kParked);
}

// The shape alone hides it while cells are written, but for an MDA's, which is moved off
// the screen; it is placed anew when it is shown again.
void HideCursorWhilePainting() {
  if (!shown) return;
  if (mono) return HideCursor();
  shown = false;
  SetCursorShape(kHiddenCursorShape);
}

void ShowCursorAt(int row, int column) {
  if (row < 0 || row >= console::kRows || column < 0 || column >= console::kColumns) {
    if (!parked) HideCursor();
    return;
  }
  const uint16_t position = static_cast<uint16_t>(row << 8 | column);
  if (shown && position == shown_position) return;
  SetCursorPosition(position);
  if (!shown) SetCursorShape(shown_shape);
  shown = true;
  parked = false;
  shown_position = position;
}

}  // namespace dos

#pragma once
// Colour attributes shown on a monochrome adapter (MDA, Hercules, or an EGA or VGA on a
// mono monitor in mode 7). Such a card shows only a few attributes alike everywhere:
// normal, intense and reverse video; a colour attribute passed on as it is would leave
// text black on black (invisible) or as blocks of light grey. So every colour becomes
// one of those three, by what it colours:
//   - black and blue backgrounds are the bodies of windows, their frames and their
//     texts: normal, and intense where the text is in a bright colour (access keys);
//   - every other background marks a title bar, the focused button, a menu or a
//     message box: reverse video. A bright letter on it stays plain reverse, since an
//     intense foreground on reverse video is pale grey on grey on many monitors.
#include <cstdint>

#include "platform/console.h"

namespace dos {

constexpr uint8_t kMonoNormal = 0x07;
constexpr uint8_t kMonoIntense = 0x0F;
constexpr uint8_t kMonoReverse = 0x70;

constexpr uint8_t MonochromeAttribute(uint8_t colour_attribute) {
  // Bit 7 is a bright background while blinking is off, the same colour for this.
  const uint8_t background = (colour_attribute >> 4) & 0x07;
  const uint8_t foreground = colour_attribute & 0x0F;
  using console::TextColour;
  if (background > static_cast<uint8_t>(TextColour::Blue)) return kMonoReverse;
  return foreground > static_cast<uint8_t>(TextColour::DarkGrey) ? kMonoIntense : kMonoNormal;
}

}  // namespace dos

#pragma once
// What a BIOS keystroke (int 16h, function 10h or 00h: scan code in the high byte, character
// in the low byte) means to the forms facility.
#include <cstdint>

#include "platform/console.h"

namespace dos {

// Bits of the BIOS shift flags (int 16h function 02h).
enum ShiftFlag : uint8_t {
  kRightShiftHeld = 0x01,
  kLeftShiftHeld = 0x02,
  kCtrlHeld = 0x04,
  kAltHeld = 0x08,
};

// The key event for `keystroke` read with the shift flags `shift_flags`. Keys the
// facility has no use for (a lone scan code nothing names) come back as Key::None.
console::InputEvent KeystrokeEvent(uint16_t keystroke, uint8_t shift_flags);

}  // namespace dos

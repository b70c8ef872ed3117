#pragma once
// A BIOS or DOS service called with the registers its functions take. Interrupts stay on
// for the BIOS and DOS.
#include <cstdint>

#include "platform/real_mode.h"

namespace dos {

// DOS's own services.
constexpr uint8_t kDos = real_mode::kDosInterrupt;

// What such a function takes and gives back: AX to DX, and the flags it returns.
struct CallRegisters {
  uint16_t ax, bx, cx, dx, flags;
};

// For the functions that need no other register: the rest are kept as they are, and the
// call is far shorter than a full real_mode::Interrupt. Out of line: many places use it.
CallRegisters Call(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0);
// The same for a function whose answer is not read (the cursor, the mouse pointer, each
// shown or hidden at every painting): the registers are loaded straight from the call's
// arguments, with no block to fill or give back. A caller of Call that drops the block
// still makes room for it, on a stack it first aligns for it.
extern "C" void BiosCallOnly(uint8_t number, uint16_t ax, uint16_t bx,
                                                 uint16_t cx, uint16_t dx);
[[gnu::always_inline]] inline void CallOnly(uint8_t number, uint16_t ax, uint16_t bx = 0,
                                            uint16_t cx = 0, uint16_t dx = 0) {
  BiosCallOnly(number, ax, bx, cx, dx);
}

}  // namespace dos

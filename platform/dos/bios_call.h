#pragma once
// A BIOS or DOS service called with the registers its functions take. Interrupts stay on
// for the BIOS and DOS.
#include <cstdint>

#include "platform/real_mode.h"

namespace dos {

constexpr uint16_t kInterruptsOn = 0x0200;
constexpr uint16_t kZeroFlag = 0x0040;

// Out of line: the register block it fills is larger than a call, and many places use it.
real_mode::Registers Call(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                          uint16_t dx = 0);

}  // namespace dos

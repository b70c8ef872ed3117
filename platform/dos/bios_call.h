#pragma once
// A BIOS or DOS service called with the registers its functions take. Interrupts stay on
// for the BIOS and DOS.
#include <cstdint>

#include "platform/real_mode.h"

namespace dos {

constexpr uint16_t kInterruptsOn = 0x0200;
constexpr uint16_t kZeroFlag = 0x0040;

inline real_mode::Registers Call(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                                 uint16_t dx = 0) {
  real_mode::Registers regs{};
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  regs.flags = kInterruptsOn;
  real_mode::Interrupt(number, regs);
  return regs;
}

}  // namespace dos

#include "platform/dos/bios_call.h"

namespace dos {

real_mode::Registers Call(uint8_t number, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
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

#include "platform/dos/bios_call.h"

#include <cstddef>


// calls.S, which reads and writes the block's words at these offsets.
extern "C" void BiosCall(dos::CallRegisters* regs, uint8_t number);

static_assert(offsetof(dos::CallRegisters, ax) == 0 && offsetof(dos::CallRegisters, bx) == 2 &&
              offsetof(dos::CallRegisters, cx) == 4 && offsetof(dos::CallRegisters, dx) == 6 &&
              offsetof(dos::CallRegisters, flags) == 8);

namespace dos {

CallRegisters Call(uint8_t number, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
  CallRegisters regs{ax, bx, cx, dx, 0};
  BiosCall(&regs, number);
  return regs;
}

}  // namespace dos

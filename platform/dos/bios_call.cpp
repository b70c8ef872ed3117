#include "platform/dos/bios_call.h"

// calls.S; its arguments come on the stack.
extern "C" [[gnu::regparm(0)]] void BiosCall(dos::CallRegisters* regs, uint32_t number);

namespace dos {

CallRegisters Call(uint8_t number, uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
  CallRegisters regs{ax, bx, cx, dx, 0};
  BiosCall(&regs, number);
  return regs;
}

}  // namespace dos

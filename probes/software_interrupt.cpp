/*
 * Turns a block of signed fields into processor registers, issues the interrupt through the
 * platform layer and turns the results back. The range check comes first, so a rejected number
 * changes nothing but the number itself. After the interrupt all ten fields of the output are
 * replaced, DS and ES included.
 */
#include "probes/software_interrupt.h"

#include "platform/flags_register.h"
#include "platform/real_mode.h"

namespace {

// -1 is the pattern FFFFh, so a caller cannot load segment FFFFh itself.
uint16_t SegmentToLoad(int16_t field) {
  return field == kOwnDataSegment ? real_mode::DataSegment() : static_cast<uint16_t>(field);
}

int16_t Field(uint16_t reg) { return static_cast<int16_t>(reg); }

// Bits 1, 3, 5 and 12 to 15 are never loaded.
static_assert(flags::kOrdinaryFlags == 0x0FD5);

}  // namespace

void CallSoftwareInterrupt(int16_t& interrupt_number, const RegisterBlock& input, RegisterBlock& output) {
  // A negative number wraps to a large one, -1 to 65535, so a single comparison rejects both ends.
  const auto number = static_cast<uint16_t>(interrupt_number);
  if (number > 0xFF) {
    interrupt_number = -1;
    return;
  }
  // The whole input is copied before the interrupt, so `output` may be the same record.
  real_mode::Registers regs{
      .ax = static_cast<uint16_t>(input.AX),
      .bx = static_cast<uint16_t>(input.BX),
      .cx = static_cast<uint16_t>(input.CX),
      .dx = static_cast<uint16_t>(input.DX),
      .bp = static_cast<uint16_t>(input.BP),
      .si = static_cast<uint16_t>(input.SI),
      .di = static_cast<uint16_t>(input.DI),
      .flags = static_cast<uint16_t>(static_cast<uint16_t>(input.Flags) & flags::kOrdinaryFlags),
      .ds = SegmentToLoad(input.DS),
      .es = SegmentToLoad(input.ES),
  };
  real_mode::Interrupt(static_cast<uint8_t>(number), regs);
  output = RegisterBlock{
      .AX = Field(regs.ax),
      .BX = Field(regs.bx),
      .CX = Field(regs.cx),
      .DX = Field(regs.dx),
      .BP = Field(regs.bp),
      .SI = Field(regs.si),
      .DI = Field(regs.di),
      .Flags = Field(regs.flags),
      .DS = Field(regs.ds),
      .ES = Field(regs.es),
  };
}

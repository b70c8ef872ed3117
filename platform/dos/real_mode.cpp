// Real-mode services on a real DOS machine: the program runs in one segment, so its
// data segment is the segment of every pointer it owns, and interrupts, far calls and
// far reads reach BIOS and drivers directly.
#include "platform/real_mode.h"

#include <cstddef>

#include "platform/dos/dos_segment.h"
#include "platform/dos/processor.h"
#include "platform/dos/register_offsets.h"

namespace {
// What eflags_386.S makes of EFLAGS: (EFLAGS & keep) ^ flip.
struct EflagsChange {
  uint32_t keep;
  uint32_t flip;
};
}  // namespace

extern "C" {
// calls.S, which loads and stores the block field by field at these offsets.
void DosInterrupt(real_mode::Registers* regs, uint8_t number);
void DosFarCall(real_mode::Registers* regs, uint16_t segment, uint16_t offset);
// eflags_386.S, the one routine with 386 instructions, reached only on a 386 or later.
void Eflags386Change(const EflagsChange* change,
                                         real_mode::EflagsToggle* result);
}

static_assert(sizeof(real_mode::Registers) == REGS_SIZE);
static_assert(offsetof(real_mode::Registers, ax) == REGS_AX);
static_assert(offsetof(real_mode::Registers, bx) == REGS_BX);
static_assert(offsetof(real_mode::Registers, cx) == REGS_CX);
static_assert(offsetof(real_mode::Registers, dx) == REGS_DX);
static_assert(offsetof(real_mode::Registers, bp) == REGS_BP);
static_assert(offsetof(real_mode::Registers, si) == REGS_SI);
static_assert(offsetof(real_mode::Registers, di) == REGS_DI);
static_assert(offsetof(real_mode::Registers, flags) == REGS_FLAGS);
static_assert(offsetof(real_mode::Registers, ds) == REGS_DS);
static_assert(offsetof(real_mode::Registers, es) == REGS_ES);
static_assert(offsetof(EflagsChange, keep) == 0 && offsetof(EflagsChange, flip) == 4);
static_assert(offsetof(real_mode::EflagsToggle, before) == 0 &&
              offsetof(real_mode::EflagsToggle, after) == 4);

namespace real_mode {
namespace {

// An interrupt whose vector is 0000h:0000h has nothing behind it: issuing it would
// run the vector table as code.
bool VectorIsEmpty(uint8_t number) {
  const uint16_t offset = static_cast<uint16_t>(number * 4);
  return dos::ReadFarWord(0, offset) == 0 &&
         dos::ReadFarWord(0, static_cast<uint16_t>(offset + 2)) == 0;
}

}  // namespace

void Interrupt(uint8_t number, Registers& regs) {
  // Ends as if a bare IRET had answered: a mouse query with no driver at all keeps BX 0.
  if (VectorIsEmpty(number)) return;
  DosInterrupt(&regs, number);
}

void FarCall(FarAddress entry, Registers& regs) {
  DosFarCall(&regs, entry.segment, entry.offset);
}

uint8_t ReadByte(FarAddress address) { return dos::ReadFarByte(address.segment, address.offset); }

// A word at offset FFFFh would run past the segment's end, which a 386 faults on: its
// high byte is at offset 0 of the same segment, as on an 8086.
uint16_t ReadWord(FarAddress address) {
  if (address.offset != 0xFFFF) return dos::ReadFarWord(address.segment, address.offset);
  const uint8_t low = ReadByte(address);
  const uint8_t high = ReadByte({address.segment, static_cast<uint16_t>(address.offset + 1)});
  return static_cast<uint16_t>(high << 8 | low);
}

uint16_t DataSegment() { return dos::DataSegment(); }

FarAddress AddressOf(const void* buffer, size_t) {
  return {dos::DataSegment(), static_cast<uint16_t>(reinterpret_cast<uintptr_t>(buffer))};
}

uint16_t ReadFlags() { return dos::ReadFlags(); }

void WriteFlags(uint16_t flags) { dos::WriteFlags(flags); }

EflagsToggle ToggleEflags(uint32_t mask) {
  const EflagsChange change{0xFFFFFFFFu, mask};
  EflagsToggle toggle{};
  Eflags386Change(&change, &toggle);
  return toggle;
}

void WriteEflags(uint32_t eflags) {
  const EflagsChange change{0, eflags};
  EflagsToggle unused{};
  Eflags386Change(&change, &unused);
}

}  // namespace real_mode

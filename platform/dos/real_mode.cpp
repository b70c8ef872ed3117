// Real-mode services on a real DOS machine: the program runs in one segment, so its
// data segment is the segment of every pointer it owns, and interrupts, far calls and
// far reads reach BIOS and drivers directly.
#include "platform/real_mode.h"

#include <cstddef>

#include "platform/dos/dos_segment.h"
#include "platform/dos/register_offsets.h"

// calls.S, which loads and stores the block field by field at these offsets; its
// arguments come on the stack.
extern "C" {
[[gnu::regparm(0)]] void DosInterrupt(real_mode::Registers* regs, uint32_t number);
[[gnu::regparm(0)]] void DosFarCall(uint32_t entry, real_mode::Registers* regs);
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

namespace real_mode {
namespace {

// An interrupt whose vector is 0000h:0000h has nothing behind it: issuing it would
// run the vector table as code.
bool VectorIsEmpty(uint8_t number) { return dos::ReadFarDword(0, static_cast<uint16_t>(number * 4)) == 0; }

}  // namespace

void Interrupt(uint8_t number, Registers& regs) {
  // Ends as if a bare IRET had answered: a mouse query with no driver at all keeps BX 0.
  if (VectorIsEmpty(number)) return;
  DosInterrupt(&regs, number);
}

void FarCall(FarAddress entry, Registers& regs) {
  DosFarCall(static_cast<uint32_t>(entry.segment) << 16 | entry.offset, &regs);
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

uint16_t ReadFlags() {
  uint16_t flags;
  asm volatile("pushfw\n\tpopw %0" : "=r"(flags));
  return flags;
}

void WriteFlags(uint16_t flags) { asm volatile("pushw %0\n\tpopfw" ::"r"(flags) : "memory", "cc"); }

// The stack pointer is lowered to a multiple of 4 around the 32-bit pushes and pops,
// so that an alignment check, once switched on by the toggle, finds them aligned.
EflagsToggle ToggleEflags(uint32_t mask) {
  uint32_t before;
  uint32_t after;
  asm volatile(
      "movl %%esp, %%edx\n\t"
      "andl $0xfffffffc, %%esp\n\t"
      "pushfl\n\t"
      "popl %0\n\t"
      "movl %0, %1\n\t"
      "xorl %2, %1\n\t"
      "pushl %1\n\t"
      "popfl\n\t"
      "pushfl\n\t"
      "popl %1\n\t"
      "movl %%edx, %%esp"
      : "=&r"(before), "=&r"(after)
      : "r"(mask)
      : "edx", "memory", "cc");
  return {before, after};
}

void WriteEflags(uint32_t eflags) {
  asm volatile(
      "movl %%esp, %%edx\n\t"
      "andl $0xfffffffc, %%esp\n\t"
      "pushl %0\n\t"
      "popfl\n\t"
      "movl %%edx, %%esp"
      :
      : "r"(eflags)
      : "edx", "memory", "cc");
}

}  // namespace real_mode

// The real-mode services on a Linux host: a PC on which no DOS, BIOS extension or driver
// answers. The processor test still runs on the host's own flags register where the host
// is x86; elsewhere a small model of an 80486's flags stands in.
#include "platform/real_mode.h"

#include "platform/flags_register.h"

namespace real_mode {

// Nothing serves any interrupt here, so it returns the registers as they went in.
void Interrupt(uint8_t /*number*/, Registers& /*regs*/) {}

// There is no XMS driver to call; the registers come back unchanged.
void FarCall(FarAddress /*entry*/, Registers& /*regs*/) {}

// There is no real-mode memory: every byte reads 0, so every interrupt vector reads
// 0000h:0000h and no driver is ever found through one.
uint8_t ReadByte(FarAddress /*address*/) { return 0; }
uint16_t ReadWord(FarAddress /*address*/) { return 0; }

// No interrupt is ever issued here (every vector reads 0000h:0000h), so nothing writes
// through these: the plainest address, 0000h:0000h, will do.
uint16_t DataSegment() { return 0; }
FarAddress AddressOf(const void* /*buffer*/, size_t /*size_bytes*/) { return {DataSegment(), 0}; }

#if defined(__x86_64__) || defined(__i386__)

// The x86-64 ABI lets compiled code keep data in the 128 bytes below the stack pointer,
// which the pushes here would overwrite; LEA steps over that area without touching the
// flags that are being read.
#if defined(__x86_64__)
#define VEDUDAV_SKIP_RED_ZONE "lea -128(%%rsp), %%rsp\n\t"
#define VEDUDAV_BACK_TO_RED_ZONE "lea 128(%%rsp), %%rsp\n\t"
#define VEDUDAV_PUSHF "pushfq\n\t"
#define VEDUDAV_POPF "popfq\n\t"
#define VEDUDAV_PUSH "pushq "
#define VEDUDAV_POP "popq "
using NativeFlags = unsigned long long;
#else
#define VEDUDAV_SKIP_RED_ZONE ""
#define VEDUDAV_BACK_TO_RED_ZONE ""
#define VEDUDAV_PUSHF "pushfl\n\t"
#define VEDUDAV_POPF "popfl\n\t"
#define VEDUDAV_PUSH "pushl "
#define VEDUDAV_POP "popl "
using NativeFlags = unsigned long;
#endif

uint16_t ReadFlags() {
  NativeFlags value;
  asm volatile(VEDUDAV_SKIP_RED_ZONE VEDUDAV_PUSHF VEDUDAV_POP "%0\n\t" VEDUDAV_BACK_TO_RED_ZONE
               : "=r"(value)
               :
               : "memory");
  return static_cast<uint16_t>(value & 0xFFFF);
}

// A 16-bit POPF loads FLAGS only and keeps the upper half of the register. In user mode
// the processor itself ignores what may not change there (IOPL, the interrupt flag).
void WriteFlags(uint16_t flags) {
  asm volatile(VEDUDAV_SKIP_RED_ZONE "pushw %0\n\tpopfw\n\t" VEDUDAV_BACK_TO_RED_ZONE
               :
               : "r"(flags)
               : "cc", "memory");
}

// The host's stack pointer is always a multiple of 4, so the transfers are aligned as they
// stand. The value read is put back at once: in user mode a set alignment-check bit makes
// every unaligned access fault, and the compiled code between here and the probe's restore
// is not promised to be free of them.
EflagsToggle ToggleEflags(uint32_t mask) {
  NativeFlags before;
  NativeFlags after;
  asm volatile(VEDUDAV_SKIP_RED_ZONE VEDUDAV_PUSHF VEDUDAV_POP "%0\n\t"
               "mov %0, %1\n\t"
               "xor %2, %1\n\t" VEDUDAV_PUSH "%1\n\t" VEDUDAV_POPF VEDUDAV_PUSHF VEDUDAV_POP "%1\n\t" VEDUDAV_PUSH
               "%0\n\t" VEDUDAV_POPF VEDUDAV_BACK_TO_RED_ZONE
               : "=&r"(before), "=&r"(after)
               : "r"(static_cast<NativeFlags>(mask))
               : "cc", "memory");
  return {static_cast<uint32_t>(before), static_cast<uint32_t>(after)};
}

void WriteEflags(uint32_t eflags) {
  asm volatile(VEDUDAV_SKIP_RED_ZONE VEDUDAV_PUSH "%0\n\t" VEDUDAV_POPF VEDUDAV_BACK_TO_RED_ZONE
               :
               : "r"(static_cast<NativeFlags>(eflags))
               : "cc", "memory");
}

#else

// No x86 flags register on this host: a model of an 80486's, which the processor test
// classifies as the 486 it stands for.
namespace {
uint32_t model_eflags = flags::kReservedOne | flags::kInterruptEnable;

uint32_t Settle(uint32_t value) {
  return (value & (flags::kOrdinaryFlags | flags::kIoplAndNt | flags::kAlignmentCheck)) |
         flags::kReservedOne;
}
}  // namespace

uint16_t ReadFlags() { return static_cast<uint16_t>(model_eflags & 0xFFFF); }
void WriteFlags(uint16_t flags) { model_eflags = Settle((model_eflags & 0xFFFF0000u) | flags); }
EflagsToggle ToggleEflags(uint32_t mask) {
  const uint32_t before = model_eflags;
  model_eflags = Settle(before ^ mask);
  return {before, model_eflags};
}
void WriteEflags(uint32_t eflags) { model_eflags = Settle(eflags); }

#endif

}  // namespace real_mode

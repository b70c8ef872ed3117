#pragma once
// Bits of the processor's flags register that the probes test or set.
#include <cstdint>

namespace flags {

// Interrupt-enable flag: cleared while the flags hold test values, so no interrupt service
// routine runs on them.
constexpr uint32_t kInterruptEnable = 0x0200;
// Direction flag: string instructions count down while it is set; the caller's value must
// survive the processor test.
constexpr uint32_t kDirection = 0x0400;
// Bits 12 to 15 of FLAGS (IOPL, NT and the reserved bit 15): an 8086 always reads them as
// 1, an 80286 in real mode always as 0; from the 80386 on some of them can be changed.
constexpr uint16_t kHighNibble = 0xF000;
// Bit 18 of EFLAGS, alignment check: the 80386 cannot change it, the 80486 and later can.
constexpr uint32_t kAlignmentCheck = 0x40000;

}  // namespace flags

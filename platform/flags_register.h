#pragma once
// Bits of the processor's flags register: the ones the processor-class test changes and
// reads, and the ones a platform models or tests after a DOS or BIOS call.
#include <cstdint>

namespace flags {

// Carry flag: set by DOS and most BIOS services to report a failed call.
constexpr uint32_t kCarry = 0x0001;
// Bit 1 is reserved and always reads 1.
constexpr uint32_t kReservedOne = 0x0002;
constexpr uint32_t kParity = 0x0004;
constexpr uint32_t kAuxiliaryCarry = 0x0010;
constexpr uint32_t kZero = 0x0040;
constexpr uint32_t kSign = 0x0080;
// Trap flag: single-step, an interrupt after every instruction.
constexpr uint32_t kTrap = 0x0100;
// Interrupt-enable flag: cleared while the flags hold test values, so no interrupt service
// routine runs on them.
constexpr uint32_t kInterruptEnable = 0x0200;
// Direction flag: string instructions count down while it is set; the caller's value must
// survive the processor test.
constexpr uint32_t kDirection = 0x0400;
constexpr uint32_t kOverflow = 0x0800;
// The flags every x86 from the 8086 on keeps as they were written.
constexpr uint32_t kOrdinaryFlags =
    kCarry | kParity | kAuxiliaryCarry | kZero | kSign | kTrap | kInterruptEnable | kDirection | kOverflow;
// IOPL (bits 12 and 13) and NT (bit 14): changeable from the 80386 on.
constexpr uint32_t kIoplAndNt = 0x7000;
// Bits 12 to 15 of FLAGS (IOPL, NT and the reserved bit 15): an 8086 always reads them as
// 1, an 80286 in real mode always as 0; from the 80386 on some of them can be changed.
constexpr uint16_t kHighNibble = 0xF000;
// Bit 18 of EFLAGS, alignment check: the 80386 cannot change it, the 80486 and later can.
constexpr uint32_t kAlignmentCheck = 0x40000;

}  // namespace flags

#pragma once
// Real-mode services a platform gives the probes: software interrupts and far calls
// with a full register set, far memory reads, and the processor's flags register.
// The DOS build does the real thing; the host answers like a PC without drivers;
// the simulated PC answers from the models a test configured.
#include <cstddef>
#include <cstdint>

namespace real_mode {

// The interrupts of DOS and of the drivers that the core asks and a platform serves or
// uses itself: each number has its name here only.
constexpr uint8_t kDosInterrupt = 0x21;
constexpr uint8_t kMultiplexInterrupt = 0x2F;  // XMS and other resident programs
constexpr uint8_t kMouseInterrupt = 0x33;

// The registers carried into and out of an interrupt or far call.
struct Registers {
  uint16_t ax, bx, cx, dx, bp, si, di, flags, ds, es;
};

struct FarAddress {
  uint16_t segment;
  uint16_t offset;
};

// Issues software interrupt `number` with every field of `regs` loaded into its
// register exactly as given: no platform masks the flags word or reads a DS or ES value
// as anything but that segment, so a caller that means its own segment passes
// DataSegment(). The registers as the interrupt returned them are stored back into
// `regs`. The caller's own flags, segments, stack and BP/SI/DI are restored afterwards.
// An interrupt whose vector is 0000h:0000h has nothing behind it and is not issued: the
// registers come back as they went in.
void Interrupt(uint8_t number, Registers& regs);

// Calls the far procedure at `entry` (an XMS driver's control function, at the address
// the driver gave) with AX to DX loaded from `regs`; AX, BX and DX as the procedure
// returned them come back in `regs`. Where the platform has no procedure at `entry`, the
// registers come back as they went in.
void FarCall(FarAddress entry, Registers& regs);

// Reads at a real-mode address. A word is read low byte first; its high byte comes from
// the next offset of the same segment (offset FFFFh is followed by 0000h). A platform
// without real-mode memory reads 0 everywhere, so every vector there is 0000h:0000h and
// no interrupt is issued.
uint8_t ReadByte(FarAddress address);
uint16_t ReadWord(FarAddress address);

// The program's own data segment, and the real-mode address of a buffer the core owns,
// for pointing a BIOS at it in ES:DI: the address at which the platform's interrupts
// write the buffer and ReadByte and ReadWord find it, or, on a platform without
// real-mode memory, segment 0 and 0000h:0000h, where no interrupt writes anything and
// every read finds 0.
uint16_t DataSegment();
FarAddress AddressOf(const void* buffer, size_t size_bytes);

// The processor's flags register, for the processor-class test. WriteFlags loads the
// 16-bit FLAGS as given, as far as the processor lets the program change them (in real
// mode that includes the interrupt and direction flags; in a host's user mode the
// interrupt flag and IOPL stay as they are), ReadFlags reads back what the processor holds.
uint16_t ReadFlags();
void WriteFlags(uint16_t flags);

// Only reached on a processor that is at least an 80386. ToggleEflags reads EFLAGS,
// writes it back with the bits of `mask` inverted and reads it again; where that goes
// through the stack, the stack pointer is a multiple of 4 for the whole sequence, so
// that the 32-bit transfers are aligned. WriteEflags loads all 32 bits, as far as the
// processor lets the program change them, as WriteFlags does the low 16. The caller puts
// the flags back with WriteEflags; a platform may already have done so (the host does, since a set
// alignment-check bit makes unaligned accesses fault in user mode).
struct EflagsToggle {
  uint32_t before;
  uint32_t after;
};
EflagsToggle ToggleEflags(uint32_t mask);
void WriteEflags(uint32_t eflags);

}  // namespace real_mode

#pragma once
// The processor's flags register, its I/O ports and its halt (processor.S).
#include <cstdint>

#include "platform/dos/assembly_convention.h"

namespace dos {
extern "C" {

VEDUDAV_ASM_ROUTINE uint16_t ReadFlags();
VEDUDAV_ASM_ROUTINE void WriteFlags(uint16_t flags);

VEDUDAV_ASM_ROUTINE void WritePort(uint8_t value, uint16_t port);
VEDUDAV_ASM_ROUTINE uint8_t ReadPort(uint16_t port);

// Waits for the next interrupt (a keystroke, a mouse report, at the latest the timer's
// tick), or returns at once where a keystroke is waiting already.
VEDUDAV_ASM_ROUTINE void HaltUntilInterrupt();

}  // extern "C"
}  // namespace dos

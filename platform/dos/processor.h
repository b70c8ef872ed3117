#pragma once
// The processor's flags register, its I/O ports and its halt (processor.S).
#include <cstdint>


namespace dos {
extern "C" {

uint16_t ReadFlags();
void WriteFlags(uint16_t flags);

void WritePort(uint8_t value, uint16_t port);
uint8_t ReadPort(uint16_t port);

// Waits for the next interrupt (a keystroke, a mouse report, at the latest the timer's
// tick), or returns at once where a keystroke is waiting already.
void HaltUntilInterrupt();

}  // extern "C"
}  // namespace dos

#pragma once
// The few machine accesses the DOS platform files share: the program's own segments and
// bytes and words at any real-mode address (dos_segment.S).
#include <cstdint>


namespace dos {
extern "C" {

uint16_t DataSegment();
uint16_t CodeSegment();

// A word is never read at offset FFFFh, where a 386 faults on it.
uint8_t ReadFarByte(uint16_t segment, uint16_t offset);
uint16_t ReadFarWord(uint16_t segment, uint16_t offset);
void WriteFarWord(uint16_t segment, uint16_t offset, uint16_t value);

}  // extern "C"
}  // namespace dos

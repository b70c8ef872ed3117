#pragma once
// The few machine accesses the DOS platform files share: the program's own segment and
// bytes and words at any real-mode address.
#include <cstdint>

namespace dos {

inline uint16_t DataSegment() {
  uint16_t segment;
  asm("movw %%ds, %0" : "=r"(segment));
  return segment;
}

inline uint8_t ReadFarByte(uint16_t segment, uint16_t offset) {
  uint8_t value;
  asm volatile("movw %1, %%fs\n\tmovb %%fs:(%2), %0"
               : "=q"(value)
               : "r"(segment), "b"(offset)
               : "memory");
  return value;
}

inline void WriteFarWord(uint16_t segment, uint16_t offset, uint16_t value) {
  asm volatile("movw %0, %%fs\n\tmovw %2, %%fs:(%1)" ::"r"(segment), "b"(offset), "r"(value)
               : "memory");
}

inline uint32_t ReadFarDword(uint16_t segment, uint16_t offset) {
  uint32_t value;
  asm volatile("movw %1, %%fs\n\tmovl %%fs:(%2), %0" : "=r"(value) : "r"(segment), "b"(offset)
               : "memory");
  return value;
}

inline uint16_t ReadFarWord(uint16_t segment, uint16_t offset) {
  uint16_t value;
  asm volatile("movw %1, %%fs\n\tmovw %%fs:(%2), %0" : "=r"(value) : "r"(segment), "b"(offset)
               : "memory");
  return value;
}

}  // namespace dos

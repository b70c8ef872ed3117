#pragma once
// The findings of the diagnosis, alive for the whole run: the diagnosis writes them, the
// closing summary reads them.
#include <cstdint>

enum CriticalBit : uint16_t {
  kCriticalProcessor = 1,  // below the 80386
  kCriticalNoXms = 2,
  kCriticalNoVesa = 4,
  kCriticalNoHiColourMode = 8,  // VESA answered, but no mode of 15 or 16 bits per pixel
};

enum WarningBit : uint16_t {
  kWarningLowMemory = 1,  // under 3,072,000 bytes of free extended memory
  kWarningNoMouse = 2,
  kWarningNoVmp = 4,
};

extern uint16_t CriticalBits;
extern uint16_t WarningBits;
extern bool NoReport;  // creating the report failed; no row is written after that

// Back to a new program start.
void ResetFindings();

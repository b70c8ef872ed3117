#pragma once
// RunDiagnosis: the one pass through the machine. Each probe's finding becomes a result
// label of the main window, a report row and, for a problem, a bit of CriticalBits or
// WarningBits; every hi-colour mode becomes an item of List1.
#include <array>
#include <cstdint>

#include "probes/vesa.h"

// Buffers of the main module handed to the VESA probes. The mode-information record is
// 256 bytes, but a BIOS may write the 512-byte form of VBE 2.0 and later: the room for it
// keeps that from landing on other data.
extern OemTextBuffer OemText;
constexpr size_t kModeInfoBytes = 512;
extern std::array<uint8_t, kModeInfoBytes> ModeInfoBuffer;

void RunDiagnosis();

// Back to a new program start: both buffers zero.
void ResetDiagnosisBuffers();

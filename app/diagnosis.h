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

// Offsets of the fields of a VESA mode-information record that the run reads.
namespace mode_info {
constexpr size_t kXResolution = 18;
constexpr size_t kYResolution = 20;
constexpr size_t kBitsPerPixel = 25;
}  // namespace mode_info

// A mode list without its FFFFh end marker ends after one whole segment of words.
constexpr uint32_t kMaxModeListWords = 32768;

void RunDiagnosis();

// Back to a new program start: both buffers zero.
void ResetDiagnosisBuffers();

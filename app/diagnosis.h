#pragma once
// RunDiagnosis: the one pass through the machine. Each probe's finding becomes a result
// label of the main window, a report row and, for a problem, a bit of CriticalBits or
// WarningBits; every hi-colour mode becomes an item of List1.
#include <array>
#include <cstdint>

#include "probes/vesa.h"

// Buffers of the main module handed to the VESA probes.
extern OemTextBuffer OemText;
extern std::array<uint8_t, 256> ModeInfoBuffer;

void RunDiagnosis();

// Back to a new program start: both buffers zero.
void ResetDiagnosisBuffers();

#pragma once
// The general road to a BIOS or driver service that no probe wraps.
#include <cstdint>

#include "probes/register_block.h"

// Only the carry, parity, auxiliary-carry, zero, sign, trap, interrupt-enable, direction
// and overflow flags of the block's Flags field are loaded for the interrupt.
constexpr uint16_t kLoadableFlagsMask = 0x0FD5;

// A DS or ES field of -1 selects the program's own data segment; any other value, 0
// included, is loaded as it is.
constexpr int16_t kOwnDataSegment = -1;

// Issues interrupt `interrupt_number` (0 to 255) with the registers of `input` and stores
// the registers it returned into `output`, which may be the same record as `input`. An
// out-of-range number becomes -1; then nothing is issued and `output` is left as it was.
void CallSoftwareInterrupt(int16_t& interrupt_number, const RegisterBlock& input, RegisterBlock& output);

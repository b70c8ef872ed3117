#pragma once
// The general road to a BIOS or driver service that no probe wraps.
#include <cstdint>

#include "probes/register_block.h"

// A DS or ES field of -1 selects the program's own data segment; any other value, 0
// included, is loaded as it is.
constexpr int16_t kOwnDataSegment = -1;

// Issues interrupt `interrupt_number` (0 to 255) with the registers of `input` and stores
// the registers it returned into `output`, which may be the same record as `input`. Only
// the ordinary flags of the block's Flags field (flags::kOrdinaryFlags) are loaded for
// the interrupt. An out-of-range number becomes -1; then nothing is issued and `output`
// is left as it was.
void CallSoftwareInterrupt(int16_t& interrupt_number, const RegisterBlock& input, RegisterBlock& output);

// The same for a caller that issues a fixed interrupt: the number is taken by value, so
// the -1 of an out-of-range number lands in this copy and the caller needs no variable.
inline void Issue(int16_t interrupt_number, const RegisterBlock& input, RegisterBlock& output) {
  CallSoftwareInterrupt(interrupt_number, input, output);
}
inline void Issue(int16_t interrupt_number, RegisterBlock& block) {
  CallSoftwareInterrupt(interrupt_number, block, block);
}

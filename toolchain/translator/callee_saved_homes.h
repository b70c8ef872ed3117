#pragma once
// The callee-saved registers R4 to R10 are a function's own: it saves each one it uses and
// gives it back, so within a function they may trade homes. The two it uses most take the
// callee-saved 8086 registers (R10's SI and R9's BP), the rest the memory words; and its
// saves and restores are put in one order, so that the memory words stand together and
// the translator saves and restores them with one call each.
#include <vector>

#include "toolchain/translator/msp430_line.h"

namespace i8086 {

// Renames R4 to R10 within each function (from its label after `.type NAME,@function` to
// the next such label or the end; code outside a function keeps its registers).
void GiveBusiestCalleeSavedTheRegisters(std::vector<msp430::Line>* lines);

}  // namespace i8086

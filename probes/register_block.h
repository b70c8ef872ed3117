#pragma once
// The registers carried into and out of a software interrupt, as the program's own signed
// 16-bit fields (-1 is the same 16 bits as FFFFh).
#include <cstdint>

struct RegisterBlock {
  int16_t AX, BX, CX, DX, BP, SI, DI, Flags, DS, ES;
};

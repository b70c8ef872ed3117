#pragma once
// Byte offsets of the fields of real_mode::Registers, for calls.S, which reads and writes
// the block by hand. Plain macros, so that the assembler's preprocessor reads them too;
// real_mode.cpp pins each one to the structure.
#define REGS_AX 0
#define REGS_BX 2
#define REGS_CX 4
#define REGS_DX 6
#define REGS_BP 8
#define REGS_SI 10
#define REGS_DI 12
#define REGS_FLAGS 14
#define REGS_DS 16
#define REGS_ES 18
#define REGS_SIZE 20

#pragma once
// Where each MSP430 register lives on the 8086 (toolchain/README.md has the table and
// why): five in registers, the rest in words of the data segment, and CX and DI left to
// the translator as scratch.

namespace i8086 {

struct RegisterHome {
  const char* word;        // "%ax", or the symbol of its word ("__msp_r4")
  const char* low_byte;    // "%al", the symbol again for a word in memory, or null
  const char* high_byte;   // "%ah", "__msp_r4+1", or null
  bool in_memory;          // a word of the data segment
  bool can_address;        // BX, SI or BP: may stand in an address
};

// r0 (PC), r2 (SR) and r3 (the constant generator) have no home: they are not general
// registers, and the translator handles the forms that name them itself.
const RegisterHome* HomeOf(int msp430_register);

inline constexpr int kStackPointer = 1;
inline constexpr int kProgramCounter = 0;
inline constexpr int kStatusRegister = 2;

// The translator's scratch registers and the spare word it stages bytes in.
inline constexpr const char* kScratch = "%cx";
inline constexpr const char* kScratchLow = "%cl";
inline constexpr const char* kScratchHigh = "%ch";
inline constexpr const char* kAddress = "%di";
inline constexpr const char* kStagingWord = "__msp_t";

}  // namespace i8086

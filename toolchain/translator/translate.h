#pragma once
// Translates a whole MSP430 assembly file, as LLVM's MSP430 back end prints it, into 8086
// assembly for GNU as (AT&T syntax, `.code16`, `.arch i8086`). Anything it does not know,
// an instruction, an addressing mode, a directive or a use of the flags it cannot keep,
// stops the translation with the line that holds it: nothing passes silently.
#include <string>
#include <string_view>

namespace i8086 {

struct Translation {
  bool ok = false;
  std::string assembly;  // when ok
  int error_line = 0;    // when not: the 1-based input line, and what is wrong with it
  std::string error;
};

Translation Translate(std::string_view msp430_assembly);

}  // namespace i8086

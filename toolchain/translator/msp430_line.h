#pragma once
// One line of MSP430 assembly as LLVM's MSP430 back end prints it, split into what the
// translator needs: a label, an instruction with up to two operands, or a directive.
#include <array>
#include <string>
#include <string_view>

namespace msp430 {

enum class OperandMode {
  kRegister,       // rN
  kImmediate,      // #expr
  kAbsolute,       // &expr
  kIndexed,        // expr(rN)
  kIndirect,       // @rN
  kAutoIncrement,  // @rN+
};

struct Operand {
  OperandMode mode = OperandMode::kRegister;
  int reg = -1;      // 0 to 15; -1 for an immediate or an absolute address
  std::string expr;  // the offset, immediate or address, as written ("" for none)
};

enum class LineKind { kEmpty, kLabel, kInstruction, kDirective };

struct Line {
  LineKind kind = LineKind::kEmpty;
  int number = 0;             // 1-based line in the input
  std::string label;          // kLabel
  std::string mnemonic;       // kInstruction without ".b"/".w"; kDirective with its dot
  bool byte = false;          // an instruction's ".b" form
  int operand_count = 0;
  std::array<Operand, 2> operands;
  std::string text;           // a directive's arguments, as written
};

// An operand's expression as a number (decimal, or hexadecimal with 0x, either signed);
// false for anything else, a symbol among them.
bool ParseNumber(std::string_view text, long* value);

// Splits one line; false (with *error set) when it is none of the forms above.
bool ParseLine(std::string_view source, int number, Line* line, std::string* error);

}  // namespace msp430

#pragma once
// What the 8086's flags say about the MSP430's at a point of the translated code. Most
// translations set them alike, but not all: after a subtraction the MSP430's carry is the
// inverse of the 8086's borrow, `and` and `bit` set the carry to "result not zero", and
// RCR leaves zero and sign as they were.

namespace i8086 {

enum class CarryForm {
  kUnknown,   // the MSP430's carry cannot be read off the 8086's flags
  kSame,      // CF is the MSP430's C (after add, a shift, CLC or STC)
  kInverted,  // CF is not C (after sub, cmp, sbb: the 8086 sets a borrow)
  kNotZero,   // C is "result not zero", which ZF holds (after and, bit, xor)
};

struct FlagState {
  bool zero_and_sign = false;  // ZF and SF are the MSP430's Z and N
  bool overflow = false;       // OF is the MSP430's V
  CarryForm carry = CarryForm::kUnknown;

  static constexpr FlagState Unknown() { return {}; }
  static constexpr FlagState Arithmetic(CarryForm form) { return {true, true, form}; }
};

}  // namespace i8086

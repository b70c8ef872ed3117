// Every relational operator, signed and unsigned, at every width: each case gives the
// set of the six operators that hold, one bit each, for a pair of values from a table,
// and for a value against a constant that the compiler puts into the instruction.
#include <cstdint>

#include "tests/toolchain/conformance/case_tables.h"

namespace {

// The values are separate bits, so a set of operators fits one byte: kBelow is 1 + 2 + 32 = 35.
enum Holds : uint8_t { kLess = 1, kLessEqual = 2, kGreater = 4, kGreaterEqual = 8, kEqual = 16,
                       kNotEqual = 32 };
// What holds when a is below, equal to or above b.
constexpr uint8_t kBelow = kLess | kLessEqual | kNotEqual;
// Equality also satisfies <= and >=, so three bits are set here as well: 2 + 8 + 16 = 26.
constexpr uint8_t kSame = kLessEqual | kGreaterEqual | kEqual;
constexpr uint8_t kAbove = kGreater | kGreaterEqual | kNotEqual;

// Each operator in a branch of its own, as the program's conditions are; inlined into
// each caller below, so that a constant operand goes into the instructions.
template <typename T>
[[gnu::always_inline]] inline uint8_t WhatHolds(T a, T b) {
  // The tests are independent, without else, so one operator that disagrees with the others yields
  // a set unlike the expected one.
  uint8_t holds = 0;
  if (a < b) holds |= kLess;
  if (a <= b) holds |= kLessEqual;
  if (a > b) holds |= kGreater;
  if (a >= b) holds |= kGreaterEqual;
  if (a == b) holds |= kEqual;
  if (a != b) holds |= kNotEqual;
  return holds;
}

// Kept out of line so that both operands arrive as arguments and neither is known inside the
// comparison.
template <typename T>
[[gnu::noinline]] uint8_t Compare(T a, T b) {
  return WhatHolds(a, b);
}

// The constant is a template argument, not a parameter, so it is known while this body is
// compiled. Only the other operand arrives at run time.
template <typename T, T kConstant>
[[gnu::noinline]] uint8_t CompareToConstant(T a) {
  return WhatHolds(a, kConstant);
}

constexpr int32_t kInt32Min = -2147483647 - 1;

// Unsigned comparison would turn -128 against 127 into 128 against 127 and report above.
constexpr BinaryCase<int8_t, uint8_t> kInt8[] = {
    {-128, 127, kBelow}, {127, -128, kAbove}, {-1, 0, kBelow}, {0, -1, kAbove},
    {5, 5, kSame},       {-128, -128, kSame}};
constexpr BinaryCase<uint8_t, uint8_t> kUint8[] = {
    {0, 255, kBelow}, {127, 128, kBelow}, {128, 127, kAbove}, {255, 255, kSame}};
// 255 against 256 is settled by the high byte, although the low bytes, 0xFF and 0, order the other
// way. For -256 and -255 the high bytes match and the low ones decide.
constexpr BinaryCase<int16_t, uint8_t> kInt16[] = {
    {-32768, 32767, kBelow}, {32767, -32768, kAbove}, {-1, 0, kBelow}, {0, -1, kAbove},
    {-1, -1, kSame},         {255, 256, kBelow},      {-256, -255, kBelow}};
constexpr BinaryCase<uint16_t, uint8_t> kUint16[] = {
    {0, 65535, kBelow},   {32767, 32768, kBelow}, {32768, 32767, kAbove},
    {0xFF, 0x100, kBelow}, {0x100, 0xFF, kAbove},  {65535, 65535, kSame}};
// When the high words are equal, the low words must compare unsigned even for signed values:
// 0x8000 is above 0x7FFF, and -32768 (0xFFFF8000) is above -32769 (0xFFFF7FFF).
constexpr BinaryCase<int32_t, uint8_t> kInt32[] = {
    {kInt32Min, 0x7FFFFFFF, kBelow}, {0x7FFFFFFF, kInt32Min, kAbove},
    {-1, 0, kBelow},                 {0, -1, kAbove},
    {0xFFFF, 0x10000, kBelow},       {0x10000, 0xFFFF, kAbove},
    {-65536, -65535, kBelow},        {-65536, 65535, kBelow},
    {0x12345678, 0x12345678, kSame}, {0x12345678, 0x12355678, kBelow},
    {0x8000, 0x7FFF, kAbove},        {-32768, -32769, kAbove}};
// 0x7FFFFFFF and 0x80000000 swap order if the top bit is taken as a sign.
constexpr BinaryCase<uint32_t, uint8_t> kUint32[] = {
    {0x7FFFFFFF, 0x80000000, kBelow}, {0x80000000, 0x7FFFFFFF, kAbove},
    {0xFFFF, 0x10000, kBelow},        {0x8000, 0x7FFF, kAbove},
    {0x18000, 0x17FFF, kAbove},       {0xFFFFFFFF, 0xFFFFFFFF, kSame},
    {0, 0xFFFFFFFF, kBelow},          {0x0000FFFF, 0xFFFF0000, kBelow}};

constexpr UnaryCase<int8_t, uint8_t> kInt8ToMinus1[] = {
    {-128, kBelow}, {-1, kSame}, {0, kAbove}, {127, kAbove}};
// As a signed byte 200 would be -56, and 199 and 255 would still order the same way, so kUint8
// covers the crossing at 128.
constexpr UnaryCase<uint8_t, uint8_t> kUint8To200[] = {{199, kBelow}, {200, kSame}, {255, kAbove}};
constexpr UnaryCase<int16_t, uint8_t> kInt16To0[] = {
    {-32768, kBelow}, {-1, kBelow}, {0, kSame}, {1, kAbove}, {32767, kAbove}};
constexpr UnaryCase<uint16_t, uint8_t> kUint16To0x8000[] = {
    {0x7FFF, kBelow}, {0x8000, kSame}, {0xFFFF, kAbove}, {0, kBelow}};
// 0x10000 has a zero low word but is not zero, so both halves must be examined before equality
// holds.
constexpr UnaryCase<int32_t, uint8_t> kInt32To0[] = {
    {kInt32Min, kBelow}, {-1, kBelow}, {0, kSame}, {1, kAbove}, {0x10000, kAbove}};
constexpr UnaryCase<int32_t, uint8_t> kInt32To0x10000[] = {
    {0xFFFF, kBelow}, {0x10000, kSame}, {0x10001, kAbove}, {-1, kBelow}, {0x7FFFFFFF, kAbove}};
// 0x10000 is above the constant although its low word, 0, is below 0xFFFF.
constexpr UnaryCase<uint32_t, uint8_t> kUint32To0xFFFF[] = {
    {0xFFFE, kBelow}, {0xFFFF, kSame}, {0x10000, kAbove}, {0xFFFFFFFF, kAbove}, {0, kBelow}};

}  // namespace

void CheckCompares(Report& report) {
  CheckEach(report, "cmp i8", kInt8, Compare<int8_t>);
  CheckEach(report, "cmp u8", kUint8, Compare<uint8_t>);
  CheckEach(report, "cmp i16", kInt16, Compare<int16_t>);
  CheckEach(report, "cmp u16", kUint16, Compare<uint16_t>);
  CheckEach(report, "cmp i32", kInt32, Compare<int32_t>);
  CheckEach(report, "cmp u32", kUint32, Compare<uint32_t>);
  // The constant given here must match the one its table was written for, because the table holds
  // only the other operand and the expected set.
  CheckEach(report, "cmp i8 to -1", kInt8ToMinus1, CompareToConstant<int8_t, -1>);
  CheckEach(report, "cmp u8 to 200", kUint8To200, CompareToConstant<uint8_t, 200>);
  CheckEach(report, "cmp i16 to 0", kInt16To0, CompareToConstant<int16_t, 0>);
  CheckEach(report, "cmp u16 to 0x8000", kUint16To0x8000, CompareToConstant<uint16_t, 0x8000>);
  CheckEach(report, "cmp i32 to 0", kInt32To0, CompareToConstant<int32_t, 0>);
  CheckEach(report, "cmp i32 to 0x10000", kInt32To0x10000,
            CompareToConstant<int32_t, 0x10000>);
  CheckEach(report, "cmp u32 to 0xffff", kUint32To0xFFFF,
            CompareToConstant<uint32_t, 0xFFFFu>);
}

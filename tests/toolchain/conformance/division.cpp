// Division and remainder at every width: negative operands on either side, the most
// negative values, divisors on both sides of 16 bits, and constant divisors. Signed
// division truncates toward zero and the remainder takes the dividend's sign. The most
// negative int32_t divided by -1 overflows and stays out; int8_t operands promote to
// int, so -128 / -1 is 128 and narrows back to -128.
#include <cstdint>

#include "tests/toolchain/conformance/case_tables.h"

namespace {

// Written as a subtraction because 2147483648 does not fit int32_t, and the minus sign is applied
// only after the literal has been given a type.
constexpr int32_t kInt32Min = -2147483647 - 1;

// In every row a equals b * quotient + remainder once narrowed to T: for 100 and -7, -7 * -14 + 2
// = 100.
template <typename T>
struct DivisionRow {
  T a;
  T b;
  T quotient;
  T remainder;
};

constexpr DivisionRow<int8_t> kI8[] = {
    {7, 2, 3, 1},
    {-7, 2, -3, -1},
    {7, -2, -3, 1},
    {-7, -2, 3, -1},
    {-128, 1, -128, 0},
    {-128, -1, -128, 0},
    {-128, 2, -64, 0},
    {127, -128, 0, 127},
    {-128, 127, -1, -1},
    {-1, -128, 0, -1},
    {100, -7, -14, 2},
};
// Dividends with the top bit set tell unsigned from signed division: 0x80 / 3 is 42 with remainder
// 2, while the same byte read as -128 would give -42.
constexpr DivisionRow<uint8_t> kU8[] = {
    {0xFF, 0x10, 0xF, 0xF},
    {0xFF, 1, 0xFF, 0},
    {0x80, 3, 0x2A, 2},
    {7, 0xFF, 0, 7},
    {0xC8, 0xC8, 1, 0},
};
// There is no row for -32768 / -1: its quotient 32768 does not fit a 16-bit int, so the division
// would overflow on such a target. -32768 / -2 = 16384 covers a negative pair instead.
constexpr DivisionRow<int16_t> kI16[] = {
    {7, 2, 3, 1},
    {-7, 2, -3, -1},
    {7, -2, -3, 1},
    {-7, -2, 3, -1},
    {-32768, 1, -32768, 0},
    {-32768, 2, -16384, 0},
    {-32768, -2, 16384, 0},
    {-32768, 32767, -1, -1},
    {32767, -32768, 0, 32767},
    {-1, -32768, 0, -1},
    {-32768, -32768, 1, 0},
    {-30000, 7, -4285, -5},
    {30000, -256, -117, 48},
    {-255, 256, 0, -255},
};
constexpr DivisionRow<uint16_t> kU16[] = {
    {0xFFFF, 1, 0xFFFF, 0},
    {0xFFFF, 0x100, 0xFF, 0xFF},
    {0xFFFF, 0xFFFF, 1, 0},
    {0x8000, 3, 0x2AAA, 2},
    {1, 0xFFFF, 0, 1},
    {0xFFFE, 0xFFFF, 0, 0xFFFE},
    {0x9C40, 0x12C, 0x85, 0x64},
};
// Small divisors, and ones just around 65536, take a 32-bit division through different paths when
// the machine divides by 16 bits at a time. 2147483647 / 65537 is 32767, and its remainder 32768
// no longer fits a signed word.
constexpr DivisionRow<int32_t> kI32[] = {
    {7, 2, 3, 1},
    {-7, 2, -3, -1},
    {7, -2, -3, 1},
    {-7, -2, 3, -1},
    {kInt32Min, 1, kInt32Min, 0},
    {kInt32Min, 2, -1073741824, 0},
    {kInt32Min, -2, 1073741824, 0},
    {kInt32Min, 2147483647, -1, -1},
    {-1, kInt32Min, 0, -1},
    {100000, -7, -14285, 5},
    {-100000, 7, -14285, -5},
    {-1000000000, 65536, -15258, -51712},
    {2147483647, 65537, 32767, 32768},
    {-2147483647, -74565, 28800, -11647},
    {kInt32Min, 65535, -32768, -32768},
    {kInt32Min, -65536, 32768, 0},
    {123456789, -1000000, -123, 456789},
    {-123456789, 1000000, -123, -456789},
    {-65536, -65536, 1, 0},
    {2147418112, 32767, 65536, 0},
    {-5, 100000, 0, -5},
};
// Divisors above 0x7FFFFFFF leave a quotient of 0 or 1 and need a full unsigned compare:
// 0x80000000 / 0x80000001 is 0 and the whole dividend remains.
constexpr DivisionRow<uint32_t> kU32[] = {
    {0xFFFFFFFF, 1, 0xFFFFFFFF, 0},
    {0xFFFFFFFF, 2, 0x7FFFFFFF, 1},
    {0xFFFFFFFF, 0xFFFF, 0x10001, 0},
    {0xFFFFFFFF, 0x10000, 0xFFFF, 0xFFFF},
    {0xFFFFFFFF, 0x10001, 0xFFFF, 0},
    {0xFFFFFFFF, 0xFFFFFFFF, 1, 0},
    {0xFFFFFFFF, 0x80000000, 1, 0x7FFFFFFF},
    {0x80000000, 0x80000001, 0, 0x80000000},
    {0xFFFFFFFE, 0xFFFFFFFF, 0, 0xFFFFFFFE},
    {0x3B9ACA00, 7, 0x883D3B6, 6},
    {0x12345678, 0x9ABC, 0x1E1E, 0x2C70},
    {5, 0x10000, 0, 5},
    {0xFFFF0000, 0xFFFF, 0x10000, 0},
    {0x80000000, 0x8001, 0xFFFE, 2},
    {0xDEADBEEF, 0x12345678, 0xC, 0x439B14F},
    {0x10000, 0x10000, 1, 0},
    {0xFFFFFFFF, 0xA, 0x19999999, 5},
};

// A dividend and what dividing it by the constant of its table gives.
template <typename T>
struct ConstantDivisionRow {
  T a;
  T quotient;
  T remainder;
};

constexpr ConstantDivisionRow<int16_t> kI16By10[] = {{-32768, -3276, -8}, {32767, 3276, 7}, {-9, 0, -9}};
constexpr ConstantDivisionRow<uint16_t> kU16By10[] = {{65535, 6553, 5}, {9, 0, 9}};
// 40000 is above 32767, so treating it as signed would give a different quotient; 7 * 5714 = 39998
// leaves 2.
constexpr ConstantDivisionRow<uint16_t> kU16By7[] = {{40000, 5714, 2}};
constexpr ConstantDivisionRow<int32_t> kI32By10[] = {
    {kInt32Min, -214748364, -8}, {2147483647, 214748364, 7}, {-12345678, -1234567, -8}, {99, 9, 9}};
// Both operands are negative, so the quotient is positive while the remainder stays negative:
// -100000 is -7 * 14285 - 5.
constexpr ConstantDivisionRow<int32_t> kI32ByMinus7[] = {
    {kInt32Min, 306783378, -2}, {-100000, 14285, -5}};
constexpr ConstantDivisionRow<uint32_t> kU32By10[] = {
    {4294967295u, 429496729, 5}, {0x80000000u, 214748364, 8}};

// names[0] labels the quotients and names[1] the remainders. T and the number of rows are deduced
// from the table, so a new row needs no other change. No divisor may be 0.
template <typename T, size_t N>
void CheckDivisions(Report& report, const char* const (&names)[2], const DivisionRow<T> (&rows)[N]) {
  for (const auto& row : rows) {
    // Each Opaque reads a volatile object of its own, so the division here and the remainder below
    // cannot be merged into one. The cast undoes the promotion to int, which turns the 128 of -128
    // / -1 into -128.
    report.Check(names[0], row.a, row.b, static_cast<T>(Opaque(row.a) / Opaque(row.b)),
                 row.quotient);
    report.Check(names[1], row.a, row.b, static_cast<T>(Opaque(row.a) % Opaque(row.b)),
                 row.remainder);
  }
}

// The divisor is a template argument and does not pass through Opaque, so the compiler sees a
// constant and may use a multiplication or shifts in place of a division. Only the dividend is
// hidden. As kDivisor has type T, an unsigned dividend is divided as unsigned.
template <typename T, T kDivisor, size_t N>
void CheckDivisionsBy(Report& report, const char* const (&names)[2],
                      const ConstantDivisionRow<T> (&rows)[N]) {
  for (const auto& row : rows) {
    report.Check(names[0], row.a, static_cast<T>(Opaque(row.a) / kDivisor), row.quotient);
    report.Check(names[1], row.a, static_cast<T>(Opaque(row.a) % kDivisor), row.remainder);
  }
}

}  // namespace

void CheckDivision(Report& report) {
  CheckDivisions(report, {"div i8", "rem i8"}, kI8);
  CheckDivisions(report, {"div u8", "rem u8"}, kU8);
  CheckDivisions(report, {"div i16", "rem i16"}, kI16);
  CheckDivisions(report, {"div u16", "rem u16"}, kU16);
  CheckDivisions(report, {"div i32", "rem i32"}, kI32);
  CheckDivisions(report, {"div u32", "rem u32"}, kU32);
  // The type and the divisor are spelled out here and must match the table and the label; nothing
  // but failing rows would reveal a table paired with another divisor.
  CheckDivisionsBy<int16_t, 10>(report, {"div i16 by 10", "rem i16 by 10"}, kI16By10);
  CheckDivisionsBy<uint16_t, 10>(report, {"div u16 by 10", "rem u16 by 10"}, kU16By10);
  CheckDivisionsBy<uint16_t, 7>(report, {"div u16 by 7", "rem u16 by 7"}, kU16By7);
  CheckDivisionsBy<int32_t, 10>(report, {"div i32 by 10", "rem i32 by 10"}, kI32By10);
  CheckDivisionsBy<int32_t, -7>(report, {"div i32 by -7", "rem i32 by -7"}, kI32ByMinus7);
  CheckDivisionsBy<uint32_t, 10>(report, {"div u32 by 10", "rem u32 by 10"}, kU32By10);
}

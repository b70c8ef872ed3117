// Shifts left, logical right and arithmetic right by every count of the width (0 to 31
// for 32 bits), once by a count known only at run time and once by each constant count,
// for which the compiler writes a sequence of its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "tests/toolchain/conformance/case_tables.h"

namespace {

// One count and the three results for the table's value: its unsigned form shifted left
// and right, and its signed form shifted right.
template <typename U, typename S>
struct ShiftRow {
  // Equal to the row's index in its table. CheckShiftTable relies on this: it takes the value from
  // row 0 and uses the count as an index among the constant-count functions.
  uint8_t count;
  U left;
  U right;
  S arithmetic_right;
};

// The values shifted: 0x87654321, 0x8421 and 0x81, each negative in its signed form.
// Negative results are decimal: with a 16-bit int, -0xF136 is the unsigned 0x0ECA.
constexpr ShiftRow<uint32_t, int32_t> kShifts32[] = {
    {0, 0x87654321, 0x87654321, -2023406815},
    {1, 0x0ECA8642, 0x43B2A190, -1011703408},
    {2, 0x1D950C84, 0x21D950C8, -505851704},
    {3, 0x3B2A1908, 0x10ECA864, -252925852},
    {4, 0x76543210, 0x08765432, -126462926},
    {5, 0xECA86420, 0x043B2A19, -63231463},
    {6, 0xD950C840, 0x021D950C, -31615732},
    {7, 0xB2A19080, 0x010ECA86, -15807866},
    {8, 0x65432100, 0x00876543, -7903933},
    {9, 0xCA864200, 0x0043B2A1, -3951967},
    {10, 0x950C8400, 0x0021D950, -1975984},
    {11, 0x2A190800, 0x0010ECA8, -987992},
    {12, 0x54321000, 0x00087654, -493996},
    {13, 0xA8642000, 0x00043B2A, -246998},
    {14, 0x50C84000, 0x00021D95, -123499},
    {15, 0xA1908000, 0x00010ECA, -61750},
    {16, 0x43210000, 0x00008765, -30875},
    {17, 0x86420000, 0x000043B2, -15438},
    {18, 0x0C840000, 0x000021D9, -7719},
    {19, 0x19080000, 0x000010EC, -3860},
    {20, 0x32100000, 0x00000876, -1930},
    {21, 0x64200000, 0x0000043B, -965},
    {22, 0xC8400000, 0x0000021D, -483},
    {23, 0x90800000, 0x0000010E, -242},
    {24, 0x21000000, 0x00000087, -121},
    {25, 0x42000000, 0x00000043, -61},
    {26, 0x84000000, 0x00000021, -31},
    {27, 0x08000000, 0x00000010, -16},
    {28, 0x10000000, 0x00000008, -8},
    {29, 0x20000000, 0x00000004, -4},
    {30, 0x40000000, 0x00000002, -2},
    {31, 0x80000000, 0x00000001, -1},
};
// Bits shifted out on the left are lost at 16 bits: 0x8421 by 1 gives 0x0842, not 0x10842.
constexpr ShiftRow<uint16_t, int16_t> kShifts16[] = {
    {0, 0x8421, 0x8421, -31711},
    {1, 0x0842, 0x4210, -15856},
    {2, 0x1084, 0x2108, -7928},
    {3, 0x2108, 0x1084, -3964},
    {4, 0x4210, 0x0842, -1982},
    {5, 0x8420, 0x0421, -991},
    {6, 0x0840, 0x0210, -496},
    {7, 0x1080, 0x0108, -248},
    {8, 0x2100, 0x0084, -124},
    {9, 0x4200, 0x0042, -62},
    {10, 0x8400, 0x0021, -31},
    {11, 0x0800, 0x0010, -16},
    {12, 0x1000, 0x0008, -8},
    {13, 0x2000, 0x0004, -4},
    {14, 0x4000, 0x0002, -2},
    {15, 0x8000, 0x0001, -1},
};
// The signed column rounds down, not toward zero: -127 by 1 is -64, where a division by 2 would
// give -63.
constexpr ShiftRow<uint8_t, int8_t> kShifts8[] = {
    {0, 0x81, 0x81, -127},
    {1, 0x02, 0x40, -64},
    {2, 0x04, 0x20, -32},
    {3, 0x08, 0x10, -16},
    {4, 0x10, 0x08, -8},
    {5, 0x20, 0x04, -4},
    {6, 0x40, 0x02, -2},
    {7, 0x80, 0x01, -1},
};

// The run-time and the constant shifts share the same three expressions, so both must give the
// results of the same row.
template <typename U, typename S>
struct Shifts {
  // A narrow U is promoted to int before the shift, so bits beyond its width survive until the
  // cast removes them: 0x81 by 1 is 0x102, then 0x02. The count has to stay below the width of U.
  static U Left(U value, uint8_t count) { return static_cast<U>(value << count); }
  static U Right(U value, uint8_t count) { return static_cast<U>(value >> count); }
  // The promotion keeps the sign, and copies of the sign bit come in from the left, so a negative
  // value ends at -1 and not at 0.
  static S ArithmeticRight(S value, uint8_t count) { return static_cast<S>(value >> count); }

  // The count is part of the function's type arguments, so each instantiation is a separate
  // function with its shift count known when it is compiled.
  template <uint8_t kCount>
  static U LeftBy(U value) { return Left(value, kCount); }
  template <uint8_t kCount>
  static U RightBy(U value) { return Right(value, kCount); }
  template <uint8_t kCount>
  static S ArithmeticRightBy(S value) { return ArithmeticRight(value, kCount); }

  // The constant-count functions, one for each count, indexed by it.
  template <size_t... kCounts>
  static constexpr auto ByConstant(std::index_sequence<kCounts...>) {
    // The struct is local, so callers reach it through auto. Left and right share one array type
    // because both take and return U; the signed shift needs its own.
    struct Table {
      std::array<U (*)(U), sizeof...(kCounts)> left, right;
      std::array<S (*)(S), sizeof...(kCounts)> arithmetic_right;
    };
    // Each pack expands in the order of kCounts, which runs 0, 1, 2 and so on; entry n therefore
    // shifts by n.
    return Table{{&LeftBy<kCounts>...}, {&RightBy<kCounts>...}, {&ArithmeticRightBy<kCounts>...}};
  }
};

// N is the number of rows and also the number of constant-count functions made, so a table must
// hold one row for each count from 0 up to the width less one. An extra row would instantiate a
// shift by the full width or more.
template <typename U, typename S, size_t N>
void CheckShiftTable(Report& report, const char* const (&names)[6], const ShiftRow<U, S> (&rows)[N]) {
  using Of = Shifts<U, S>;
  // Built at compile time from N alone; the row contents play no part in it.
  constexpr auto by_constant = Of::ByConstant(std::make_index_sequence<N>());
  // Row 0 shifts by nothing, so its results are the value itself: for 16 bits, 0x8421 and, as
  // signed, -31711.
  const U value = static_cast<U>(rows[0].left);
  const S signed_value = rows[0].arithmetic_right;
  for (const auto& row : rows) {
    // Hidden from the optimiser, so that the three shifts below use a count in a register and not
    // one unrolled from the table.
    const uint8_t count = Opaque(row.count);
    report.Check(names[0], row.count, Of::Left(Opaque(value), count), row.left);
    report.Check(names[1], row.count, Of::Right(Opaque(value), count), row.right);
    report.Check(names[2], row.count, Of::ArithmeticRight(Opaque(signed_value), count),
                 row.arithmetic_right);
  }
  for (const auto& row : rows) {
    // The pointer passes through Opaque so that the call stays indirect and reaches the function
    // compiled for this count. The count is used as an index and has to be below N.
    const auto left = Opaque(by_constant.left[row.count]);
    const auto right = Opaque(by_constant.right[row.count]);
    const auto arithmetic_right = Opaque(by_constant.arithmetic_right[row.count]);
    report.Check(names[3], row.count, left(Opaque(value)), row.left);
    report.Check(names[4], row.count, right(Opaque(value)), row.right);
    report.Check(names[5], row.count, arithmetic_right(Opaque(signed_value)),
                 row.arithmetic_right);
  }
}

}  // namespace

// Each list of names follows the indices in CheckShiftTable: left, right and arithmetic right by a
// run-time count, then the same three by a constant. The type parameters and N come from the
// table.
void CheckShifts(Report& report) {
  CheckShiftTable(report, {"shl u32 by", "shr u32 by", "sar i32 by", "shl u32 by constant",
                           "shr u32 by constant", "sar i32 by constant"}, kShifts32);
  CheckShiftTable(report, {"shl u16 by", "shr u16 by", "sar i16 by", "shl u16 by constant",
                           "shr u16 by constant", "sar i16 by constant"}, kShifts16);
  CheckShiftTable(report, {"shl u8 by", "shr u8 by", "sar i8 by", "shl u8 by constant",
                           "shr u8 by constant", "sar i8 by constant"}, kShifts8);
}

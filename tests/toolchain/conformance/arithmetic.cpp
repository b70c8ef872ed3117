// Wrap-around at every width, products that fit and that do not, widening, narrowing and
// the bitwise operations. Wrapping is always written through unsigned arithmetic or a
// narrowing conversion, which C++ defines, and never as signed overflow; an operation
// on 8- and 16-bit values promotes them to int, which is 16 bits on the DOS build.
#include <cstdint>

#include "tests/toolchain/conformance/case_tables.h"

namespace {

constexpr int32_t kInt32Min = -2147483647 - 1;

// Expected values are the exact results modulo 256: 200 + 100 is 300, which leaves 44.
constexpr BinaryCase<uint8_t> kAddU8[] = {{255, 1, 0}, {200, 100, 44}, {128, 128, 0}, {0, 0, 0}};
constexpr BinaryCase<uint8_t> kSubU8[] = {{0, 1, 255}, {1, 255, 2}, {128, 1, 127}};
// 255 * 255 is 65025, or 0xFE01, and keeps its low byte 1. 15 * 17 is exactly 255 and fits.
constexpr BinaryCase<uint8_t> kMulU8[] = {{255, 255, 1}, {16, 16, 0}, {15, 17, 255}};
// The wrapped byte is read back as signed: -100 + -100 is -200, and adding 256 gives 56.
constexpr BinaryCase<int8_t> kAddI8[] = {
    {127, 1, -128}, {-128, -1, 127}, {-100, -100, 56}, {100, 27, 127}};
// 16 * 8 is 128, one past the largest int8_t, and becomes -128. 11 * -12 is -132 and becomes 124.
constexpr BinaryCase<int8_t> kMulI8[] = {
    {-128, -1, -128}, {16, 8, -128}, {-128, -128, 0}, {11, -12, 124}};

// 0xFF + 1 carries from the low byte into the high one, while 65535 + 1 carries out of the word
// and leaves 0.
constexpr BinaryCase<uint16_t> kAddU16[] = {
    {65535, 1, 0}, {32768, 32768, 0}, {32767, 1, 32768}, {0xFF, 1, 0x100}};
constexpr BinaryCase<uint16_t> kSubU16[] = {{0, 1, 65535}, {0x100, 1, 0xFF}, {32768, 1, 32767}};
constexpr BinaryCase<uint16_t> kMulU16[] = {
    {65535, 65535, 1}, {256, 256, 0}, {255, 257, 65535}, {0x1234, 0x5678, 0x60}};
constexpr BinaryCase<int16_t> kAddWrapI16[] = {
    {32767, 1, -32768}, {-32768, -1, 32767}, {-1, 1, 0}, {-20000, -20000, 25536}};
// These products must fit int16_t, because the lambda multiplies as signed int. The nearest to the
// limit is -128 * 256, exactly -32768. Products that overflow belong in kMulWrapI16.
constexpr BinaryCase<int16_t> kMulI16[] = {
    {-181, 181, -32761}, {-1, -32767, 32767}, {255, -128, -32640}, {-128, 256, -32768}};
// 300 * 300 is 90000, and taking away 65536 leaves 24464.
constexpr BinaryCase<int16_t> kMulWrapI16[] = {
    {-32768, -1, -32768}, {300, 300, 24464}, {-300, 300, -24464}};

// The last row carries twice: 0xFFFF + 1 carries into the high word, and the high words then carry
// out of 32 bits, leaving 0x10000.
constexpr BinaryCase<uint32_t> kAddU32[] = {{0xFFFFFFFF, 1, 0},
                                            {0xFFFF, 1, 0x10000},
                                            {0x7FFFFFFF, 1, 0x80000000},
                                            {0x8000FFFF, 0x80000001, 0x10000}};
// In the last row the low words, 0 - 1, borrow from the high word, so 0x1234 - 1 loses one more
// and becomes 0x1232.
constexpr BinaryCase<uint32_t> kSubU32[] = {{0, 1, 0xFFFFFFFF},
                                            {0x10000, 1, 0xFFFF},
                                            {0x80000000, 1, 0x7FFFFFFF},
                                            {0x12340000, 0x00010001, 0x1232FFFF}};
// The rows mix products that fit, such as 0xFFFF * 0x10001, with ones cut to 32 bits: 3 *
// 0x55555556 is 0x100000002 and leaves 2.
constexpr BinaryCase<uint32_t> kMulU32[] = {{0xFFFFFFFF, 0xFFFFFFFF, 1},
                                            {0x10000, 0x10000, 0},
                                            {0xFFFF, 0x10001, 0xFFFFFFFF},
                                            {0xFFFF, 0xFFFF, 0xFFFE0001},
                                            {0x12345678, 0x9ABCDEF0, 0x242D2080},
                                            {3, 0x55555556, 2}};
// 32767 + 1 sets bit 15 without a carry into the high word, so the result must stay positive in 32
// bits.
constexpr BinaryCase<int32_t> kAddWrapI32[] = {{0x7FFFFFFF, 1, kInt32Min},
                                               {kInt32Min, -1, 0x7FFFFFFF},
                                               {-1, 1, 0},
                                               {-65536, -1, -65537},
                                               {32767, 1, 32768},
                                               {-32768, -1, -32769}};
// Products here fit int32_t, since the multiplication is signed. -46341 * 46340 comes within 41708
// of the lower limit, and -65536 * 32768 reaches it exactly.
constexpr BinaryCase<int32_t> kMulI32[] = {{-65536, 32768, kInt32Min},
                                           {-46341, 46340, -2147441940},
                                           {-1, -2147483647, 2147483647},
                                           {-70000, 30000, -2100000000},
                                           {-300, -300, 90000}};
// 100000 * 100000 is 10000000000, and removing 4294967296 twice leaves 1410065408.
constexpr BinaryCase<int32_t> kMulWrapI32[] = {
    {kInt32Min, -1, kInt32Min}, {65536, 65536, 0}, {100000, 100000, 1410065408}};
// The full 32-bit product is expected: -32768 * -32768 is 1073741824, whose low 16 bits alone
// would be 0.
constexpr BinaryCase<int16_t, int32_t> kWideMulI16[] = {{-32768, -32768, 1073741824},
                                                        {-32768, 32767, -1073709056},
                                                        {-1, -1, 1},
                                                        {300, -300, -90000}};
constexpr BinaryCase<uint16_t, uint32_t> kWideMulU16[] = {
    {65535, 65535, 4294836225u}, {256, 256, 65536}, {0x8000, 2, 0x10000}};

// The smallest int32_t is left out because its negation does not fit the type and would be signed
// overflow.
constexpr UnaryCase<int32_t> kNegateI32[] = {
    {0x7FFFFFFF, -0x7FFFFFFF}, {-65536, 65536}, {1, -1}, {0x10000, -0x10000}, {0, 0}};
constexpr UnaryCase<int8_t, int32_t> kWidenI8[] = {{-128, -128}, {127, 127}, {-1, -1}};
// 255 and 128 have their top bit set and must still widen to positive numbers. kWidenI8 expects
// that bit to extend as a sign.
constexpr UnaryCase<uint8_t, int32_t> kWidenU8[] = {{255, 255}, {128, 128}, {0, 0}};
constexpr UnaryCase<int16_t, int32_t> kWidenI16[] = {{-32768, -32768}, {-1, -1}, {32767, 32767}};
constexpr UnaryCase<uint16_t, int32_t> kWidenU16[] = {{65535, 65535}, {32768, 32768}};
// Only the low word counts: 0x8765 is 34661, and less 65536 it is -30875.
constexpr UnaryCase<uint32_t, int16_t> kNarrowToI16[] = {
    {0x12348765, -30875}, {0xFFFF0001, 1}, {0x00018000, -32768}};
constexpr UnaryCase<uint32_t, uint8_t> kNarrowToU8[] = {{0x1FF, 0xFF}, {0x12345680, 0x80}};
// -129 is 0xFF7F, so its low byte 0x7F turns a negative number into 127.
constexpr UnaryCase<int16_t, int8_t> kNarrowToI8[] = {{0x0180, -128}, {-129, 127}, {0x7F01, 1}};

constexpr BinaryCase<uint32_t> kAndU32[] = {{0xF0F0F0F0, 0xFF00FF00, 0xF000F000}};
constexpr BinaryCase<uint32_t> kOrU32[] = {{0xF0F0F0F0, 0xFF00FF00, 0xFFF0FFF0}};
constexpr BinaryCase<uint32_t> kXorU32[] = {{0xF0F0F0F0, 0xFF00FF00, 0x0FF00FF0}};
constexpr BinaryCase<uint8_t> kAndU8[] = {{0xF0, 0x3C, 0x30}};
// 0x8000 | 0x0F0F is 0x8F0F, which reads as -28913 when signed.
constexpr BinaryCase<int16_t> kOrI16[] = {{-32768, 0x0F0F, -28913}};
constexpr UnaryCase<uint16_t> kNotU16[] = {{0, 65535}, {0x8000, 0x7FFF}, {0x0F0F, 0xF0F0}};
constexpr UnaryCase<uint32_t> kNotU32[] = {{0, 0xFFFFFFFF}, {0x0000FFFF, 0xFFFF0000}};

}  // namespace

// The lambdas may return a wider type than the table expects. The cast to the result type in
// CheckEach does the final narrowing, and so the wrap-around of the small types.
void CheckArithmetic(Report& report) {
  CheckEach(report, "add u8", kAddU8, [](uint8_t a, uint8_t b) { return a + b; });
  CheckEach(report, "sub u8", kSubU8, [](uint8_t a, uint8_t b) { return a - b; });
  // The operands would otherwise promote to int, and where int has 16 bits 255 * 255 = 65025 would
  // overflow it.
  CheckEach(report, "mul u8", kMulU8, [](uint8_t a, uint8_t b) { return unsigned{a} * b; });
  CheckEach(report, "add i8", kAddI8, [](int8_t a, int8_t b) { return a + b; });
  CheckEach(report, "mul i8", kMulI8, [](int8_t a, int8_t b) { return a * b; });
  CheckEach(report, "add u16", kAddU16, [](uint16_t a, uint16_t b) { return a + b; });
  CheckEach(report, "sub u16", kSubU16, [](uint16_t a, uint16_t b) { return a - b; });
  // Where int has 32 bits, uint16_t promotes to signed int and 65535 * 65535 would overflow.
  // Making one operand unsigned keeps the product defined at either width.
  CheckEach(report, "mul u16", kMulU16, [](uint16_t a, uint16_t b) { return unsigned{a} * b; });
  CheckEach(report, "add wrap i16", kAddWrapI16,
            [](int16_t a, int16_t b) { return uint16_t(a) + uint16_t(b); });
  CheckEach(report, "mul i16", kMulI16, [](int16_t a, int16_t b) { return a * b; });
  // Going through uint16_t first keeps just the 16-bit pattern, and unsigned then prevents the
  // promotion to signed int.
  CheckEach(report, "mul wrap i16", kMulWrapI16,
            [](int16_t a, int16_t b) { return unsigned{uint16_t(a)} * uint16_t(b); });
  CheckEach(report, "add u32", kAddU32, [](uint32_t a, uint32_t b) { return a + b; });
  CheckEach(report, "sub u32", kSubU32, [](uint32_t a, uint32_t b) { return a - b; });
  CheckEach(report, "mul u32", kMulU32, [](uint32_t a, uint32_t b) { return a * b; });
  CheckEach(report, "add wrap i32", kAddWrapI32,
            [](int32_t a, int32_t b) { return uint32_t(a) + uint32_t(b); });
  CheckEach(report, "mul i32", kMulI32, [](int32_t a, int32_t b) { return a * b; });
  CheckEach(report, "mul wrap i32", kMulWrapI32,
            [](int32_t a, int32_t b) { return uint32_t(a) * uint32_t(b); });
  // One operand is widened before multiplying. Widening the product instead would be too late with
  // a 16-bit int.
  CheckEach(report, "mul i16 to i32", kWideMulI16,
            [](int16_t a, int16_t b) { return int32_t{a} * b; });
  CheckEach(report, "mul u16 to u32", kWideMulU16,
            [](uint16_t a, uint16_t b) { return uint32_t{a} * b; });
  CheckEach(report, "neg i32", kNegateI32, [](int32_t a) { return -a; });
  // The lambda returns its argument unchanged. The conversion under test is the cast in CheckEach,
  // as in the other widening and narrowing checks.
  CheckEach(report, "widen i8", kWidenI8, [](int8_t a) { return a; });
  CheckEach(report, "widen u8", kWidenU8, [](uint8_t a) { return a; });
  CheckEach(report, "widen i16", kWidenI16, [](int16_t a) { return a; });
  CheckEach(report, "widen u16", kWidenU16, [](uint16_t a) { return a; });
  CheckEach(report, "narrow to i16", kNarrowToI16, [](uint32_t a) { return a; });
  CheckEach(report, "narrow to u8", kNarrowToU8, [](uint32_t a) { return a; });
  CheckEach(report, "narrow to i8", kNarrowToI8, [](int16_t a) { return a; });
  CheckEach(report, "and u32", kAndU32, [](uint32_t a, uint32_t b) { return a & b; });
  CheckEach(report, "or u32", kOrU32, [](uint32_t a, uint32_t b) { return a | b; });
  CheckEach(report, "xor u32", kXorU32, [](uint32_t a, uint32_t b) { return a ^ b; });
  CheckEach(report, "and u8", kAndU8, [](uint8_t a, uint8_t b) { return a & b; });
  CheckEach(report, "or i16", kOrI16, [](int16_t a, int16_t b) { return a | b; });
  // The complement is taken after promotion and may have extra high bits set in a wider int, which
  // the cast to uint16_t drops.
  CheckEach(report, "not u16", kNotU16, [](uint16_t a) { return ~a; });
  CheckEach(report, "not u32", kNotU32, [](uint32_t a) { return ~a; });
}

// What the compiler makes of the program's shape rather than its arithmetic: dense
// switches that become jump tables, a sparse one, struct copies of odd and large sizes,
// calls with more arguments than registers, recursion and calls through pointers. The
// functions called are kept out of line, so that each call is a real one.
#include <cstdint>

#include "tests/toolchain/conformance/case_tables.h"

namespace {

// Each case computes something different from x, so that the switch stays a jump table
// rather than a table of constant results.
[[gnu::noinline]] uint16_t DenseSwitch(int16_t key, uint16_t x) {
  // Keys 0 to 9 leave no gap, and the rows for -2, -1, 10 and 11 sit just outside them: an index
  // used without a bounds check would pick up whatever lies beside the jump table.
  switch (key) {
    case 0: return static_cast<uint16_t>(x + 1);
    case 1: return static_cast<uint16_t>(x * 3u);
    case 2: return static_cast<uint16_t>(x - 7);
    case 3: return static_cast<uint16_t>(x ^ 0x5555);
    case 4: return static_cast<uint16_t>(x << 2);
    case 5: return static_cast<uint16_t>(x >> 1);
    // The complement is taken on the promoted value: where int has 32 bits, 0x1234 gives
    // 0xFFFFEDCB, and the cast cuts it to the 0xEDCB of the table.
    case 6: return static_cast<uint16_t>(~x);
    case 7: return static_cast<uint16_t>(x | 0x100);
    case 8: return static_cast<uint16_t>(0u - x);
    case 9: return static_cast<uint16_t>(x & 0xFF);
    default: return 0;
  }
}

// The keys run from -4 to 4, so a table index has to be the key plus 4, with the key extended by
// its sign first. For x = 0x61 no case yields 0xFF, so a key that wrongly falls to the default
// shows, as does -5, 5 or -128 landing in a case.
[[gnu::noinline]] uint8_t NegativeKeySwitch(int8_t key, uint8_t x) {
  switch (key) {
    case -4: return static_cast<uint8_t>(x * 2);
    case -3: return static_cast<uint8_t>(x + 5);
    case -2: return static_cast<uint8_t>(x - 3);
    case -1: return static_cast<uint8_t>(x ^ 0x3C);
    case 0: return static_cast<uint8_t>(x >> 2);
    // With x = 0x61 the sum is 0x123, which narrows to 0x23.
    case 1: return static_cast<uint8_t>(x + x + x);
    case 2: return static_cast<uint8_t>(x | 1);
    case 3: return static_cast<uint8_t>(x & 0xF0);
    case 4: return static_cast<uint8_t>(100 - x);
    default: return 0xFF;
  }
}

// Every key needs more than 16 bits, so both halves have to be compared. 0x20000 and 0x80010000
// share their low word with 0x10000 and must still reach the default.
[[gnu::noinline]] uint32_t WideKeySwitch(uint32_t key, uint32_t x) {
  switch (key) {
    case 0x10000: return x + 0x10000;
    case 0x10001: return x - 1;
    case 0x10002: return x << 8;
    case 0x10003: return x ^ 0xFFFF0000u;
    case 0x10004: return x >> 4;
    case 0x10005: return x * 5;
    default: return 0;
  }
}

// The keys lie too far apart for a table to pay, which leaves a chain or tree of compares. -30000
// makes the order of those compares matter: taken as unsigned it is 35536, above 30000 instead of
// below 1.
[[gnu::noinline]] uint8_t SparseSwitch(int16_t key) {
  switch (key) {
    case 1: return 11;
    case 100: return 22;
    case 1000: return 33;
    case 30000: return 44;
    case -30000: return 55;
    default: return 0;
  }
}

constexpr UnaryCase<int16_t, uint16_t> kDense[] = {
    {-2, 0},       {-1, 0},       {0, 0x1235},  {1, 0x369C}, {2, 0x122D},
    {3, 0x4761},   {4, 0x48D0},   {5, 0x091A},  {6, 0xEDCB}, {7, 0x1334},
    {8, 0xEDCC},   {9, 0x0034},   {10, 0},      {11, 0}};
constexpr UnaryCase<int8_t, uint8_t> kNegativeKeys[] = {
    {-5, 0xFF}, {-4, 0xC2}, {-3, 0x66}, {-2, 0x5E}, {-1, 0x5D}, {0, 0x18},
    {1, 0x23},  {2, 0x61},  {3, 0x60},  {4, 0x03},  {5, 0xFF},  {-128, 0xFF}};
// The expected values are for x = 0x12345678; 0x10000 gives 0x12355678, where the addition touches
// the high word only.
constexpr UnaryCase<uint32_t> kWideKeys[] = {
    {0xFFFF, 0},           {0x10000, 0x12355678}, {0x10001, 0x12345677},
    {0x10002, 0x34567800}, {0x10003, 0xEDCB5678}, {0x10004, 0x01234567},
    {0x10005, 0x5B05B058}, {0x10006, 0},          {0x20000, 0},
    {0x80010000, 0},       {0x0, 0}};
constexpr UnaryCase<int16_t, uint8_t> kSparse[] = {
    {1, 11}, {100, 22}, {1000, 33}, {30000, 44}, {-30000, 55}, {0, 0}, {999, 0}, {-1, 0}};

// Sizes that copy by words with an odd byte left, with padding inside, and large enough
// for a call of memcpy.
struct Record {
  uint8_t tag;
  int16_t count;
  int32_t total;
  // "RECORD-0" and its terminator fill the nine bytes exactly, and index 7 is the digit.
  char name[9];
};
struct Triple {
  // Three single bytes need no alignment, so array elements lie 3 bytes apart and every second one
  // starts at an odd offset.
  uint8_t bytes[3];
};
struct Block {
  uint16_t words[50];
};

[[gnu::noinline]] Record MakeRecord(uint8_t tag, int16_t count, int32_t total) {
  Record record{tag, count, total, "RECORD-0"};
  // The last decimal digit of the tag replaces the '0': 0x81 is 129, so the name ends in '9'.
  record.name[7] = static_cast<char>('0' + tag % 10);
  return record;
}

// Taken by value: the caller copies the record.
[[gnu::noinline]] int32_t RecordTotal(Record record) {
  // The 32-bit total comes first, so each addition is done in at least 32 bits even where int has
  // 16: -70000 - 2 + 129 + 57 = -69816.
  return record.total + record.count + record.tag + record.name[7];
}

[[gnu::noinline]] void CopyTriples(Triple* to, const Triple* from, uint8_t count) {
  // A count of 0 copies nothing, and 255 still ends the loop, since i can reach 255 and compare
  // equal.
  for (uint8_t i = 0; i < count; ++i) to[i] = from[i];
}

[[gnu::noinline]] void CopyBlock(Block& to, const Block& from) { to = from; }

void CheckStructCopies(Report& report) {
  const Record made = MakeRecord(Opaque(uint8_t{0x81}), Opaque(int16_t{-2}), Opaque(int32_t{-70000}));
  Record copy;
  // Assigning to an object that already exists makes this a copy of its own, apart from the value
  // returned by MakeRecord.
  copy = made;
  report.Check("struct copy tag", copy.tag, uint8_t{0x81});
  report.Check("struct copy count", copy.count, int16_t{-2});
  report.Check("struct copy total", copy.total, int32_t{-70000});
  report.Check("struct copy name", copy.name[7], '9');
  report.Check("struct by value", RecordTotal(copy), int32_t{-70000 - 2 + 0x81 + '9'});

  Triple from[3] = {{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}};
  Triple to[4] = {};
  // The fourth element is a guard. Its first byte directly follows the last byte copied, so a copy
  // rounded up to whole words would overwrite the 0xEE.
  to[3].bytes[0] = 0xEE;
  CopyTriples(to, from, Opaque(uint8_t{3}));
  report.Check("struct copy triple 2", to[2].bytes[2], uint8_t{9});
  report.Check("struct copy triple 1", to[1].bytes[0], uint8_t{4});
  report.Check("struct copy past the end", to[3].bytes[0], uint8_t{0xEE});

  Block block{};
  // The unsigned factor keeps the product in range where int has 16 bits: 49 * 1000 + 7 = 49007 is
  // above 32767 but below 65536. Every word gets a different value, so a shifted copy shows at the
  // ends.
  for (uint16_t i = 0; i < 50; ++i) block.words[i] = static_cast<uint16_t>(i * 1000u + 7);
  Block block_copy{};
  CopyBlock(block_copy, block);
  report.Check("struct copy block first", block_copy.words[0], uint16_t{7});
  report.Check("struct copy block last", block_copy.words[49], uint16_t{49007});
}

// Eight arguments of every width: some in registers, the rest on the stack. Each is
// weighted differently, so that two arguments swapped or one lost shows.
[[gnu::noinline]] uint32_t Mix(int8_t a, int16_t b, int32_t c, uint8_t d, uint32_t e,
                               int16_t f, int8_t g, uint16_t h) {
  // The casts make the sum wrap modulo 2^32 instead of overflowing. h is widened before it is
  // multiplied, because 19 * 65535 = 1245165 does not fit a 16-bit unsigned int; 7 * 255 = 1785
  // does, so d needs no cast.
  return uint32_t(a) + 3u * uint32_t(b) + 5u * uint32_t(c) + 7u * d + 11u * e +
         13u * uint32_t(f) + 17u * uint32_t(g) + 19u * uint32_t(h);
}

// Four 32-bit arguments: two pairs of registers, then the stack.
[[gnu::noinline]] uint32_t AlternateSum(int32_t a, int32_t b, int32_t c, int32_t d) {
  // Unsigned arithmetic lets the sum wrap. In the case below, 0x10000 + 1 + 0x7FFFFFFF is
  // 0x80010000, and taking away 0x80000000 leaves 0x10000.
  return uint32_t(a) - uint32_t(b) + uint32_t(c) - uint32_t(d);
}

// The caller has to widen the returned byte by its own sign, whatever the upper half of the
// register holds: 0x7FFF must give -1 and 0x107F must give 127.
[[gnu::noinline]] int8_t LowByte(int16_t value) { return static_cast<int8_t>(value); }

void CheckManyArguments(Report& report) {
  report.Check("many arguments edges",
               Mix(Opaque(int8_t{-128}), Opaque(int16_t{-32768}), Opaque(int32_t{-2147483647 - 1}),
                   Opaque(uint8_t{255}), Opaque(uint32_t{0xFFFFFFFF}), Opaque(int16_t{32767}),
                   Opaque(int8_t{127}), Opaque(uint16_t{65535})),
               uint32_t{0x80180EBD});
  // The weighted terms are 1 + 6 + 15 + 28 + 55 + 78 + 119 + 152 = 454, or 0x1C6.
  report.Check("many arguments small",
               Mix(Opaque(int8_t{1}), Opaque(int16_t{2}), Opaque(int32_t{3}), Opaque(uint8_t{4}),
                   Opaque(uint32_t{5}), Opaque(int16_t{6}), Opaque(int8_t{7}), Opaque(uint16_t{8})),
               uint32_t{0x1C6});
  report.Check("four i32 arguments",
               AlternateSum(Opaque(int32_t{0x10000}), Opaque(int32_t{-1}), Opaque(int32_t{0x7FFFFFFF}),
                            Opaque(int32_t{-2147483647 - 1})),
               uint32_t{0x10000});
  report.Check("i8 result widened", int32_t{LowByte(Opaque(int16_t{0x1FF}))}, int32_t{-1});
  report.Check("i8 result of 0x7fff", int32_t{LowByte(Opaque(int16_t{0x7FFF}))},
               int32_t{-1});
  report.Check("i8 result 0x7f", int32_t{LowByte(Opaque(int16_t{0x107F}))}, int32_t{127});
}

// The result of one call has to survive the other call, as does n, so both depend on values saved
// across calls.
[[gnu::noinline]] uint16_t Fibonacci(uint16_t n) {
  return n < 2 ? n : static_cast<uint16_t>(Fibonacci(static_cast<uint16_t>(n - 1)) +
                                           Fibonacci(static_cast<uint16_t>(n - 2)));
}

// The inner call supplies an argument of the outer one. Each call lowers m, or keeps m and lowers
// n, so the recursion ends.
[[gnu::noinline]] uint16_t Ackermann(uint16_t m, uint16_t n) {
  if (m == 0) return static_cast<uint16_t>(n + 1);
  if (n == 0) return Ackermann(static_cast<uint16_t>(m - 1), 1);
  return Ackermann(static_cast<uint16_t>(m - 1), Ackermann(m, static_cast<uint16_t>(n - 1)));
}

// When a is smaller than b the first step merely swaps them. 1071 and 462 go through (462, 147),
// (147, 21) and (21, 0) to 21.
[[gnu::noinline]] uint32_t Gcd(uint32_t a, uint32_t b) { return b == 0 ? a : Gcd(b, a % b); }

// A frame with an array of its own on every level.
[[gnu::noinline]] int32_t DigitSum(int32_t value) {
  int8_t digits[4];
  for (int8_t& digit : digits) {
    // The remainder takes the sign of the value, so a digit lies between -9 and 9 and fits int8_t;
    // a negative number therefore has a negative digit sum.
    digit = static_cast<int8_t>(value % 10);
    value /= 10;
  }
  const int32_t here = digits[0] + digits[1] + digits[2] + digits[3];
  // Each level takes four digits, and digits past the end of the number are 0. -1234567890 adds
  // -24, then -18 from -123456, then -3 from -12, which makes -45.
  return value == 0 ? here : here + DigitSum(value);
}

void CheckRecursion(Report& report) {
  report.Check("fibonacci", uint16_t{20}, Fibonacci(Opaque(uint16_t{20})), uint16_t{6765});
  report.Check("ackermann 2 3", Ackermann(Opaque(uint16_t{2}), Opaque(uint16_t{3})), uint16_t{9});
  report.Check("ackermann 3 3", Ackermann(Opaque(uint16_t{3}), Opaque(uint16_t{3})), uint16_t{61});
  report.Check("gcd", Gcd(Opaque(uint32_t{1071}), Opaque(uint32_t{462})), uint32_t{21});
  report.Check("gcd wide", Gcd(Opaque(uint32_t{4294967295u}), Opaque(uint32_t{196605})),
               uint32_t{65535});
  report.Check("digit sum", DigitSum(Opaque(int32_t{-1234567890})), int32_t{-45});
  report.Check("digit sum positive", DigitSum(Opaque(int32_t{2147483647})), int32_t{46});
}

[[gnu::noinline]] int16_t Add(int16_t a, int16_t b) { return static_cast<int16_t>(a + b); }
[[gnu::noinline]] int16_t Subtract(int16_t a, int16_t b) { return static_cast<int16_t>(a - b); }
[[gnu::noinline]] int16_t Larger(int16_t a, int16_t b) { return a > b ? a : b; }
[[gnu::noinline]] int32_t Twice(int32_t a) { return a * 2; }

using Operation = int16_t (*)(int16_t, int16_t);
// The checks index this table by position, so reordering it changes which result each of them
// expects.
constexpr Operation kOperations[] = {Add, Subtract, Larger};

[[gnu::noinline]] int16_t Apply(Operation operation, int16_t a, int16_t b) { return operation(a, b); }

void CheckFunctionPointers(Report& report) {
  // The inner Opaque hides the index and the outer one the loaded pointer; without them the
  // compiler could replace the indirect call with a direct one.
  report.Check("call through table 0", Opaque(kOperations[Opaque(0)])(-300, 200), int16_t{-100});
  report.Check("call through table 1", Opaque(kOperations[Opaque(1)])(-300, 200), int16_t{-500});
  report.Check("call through table 2", Opaque(kOperations[Opaque(2)])(-300, 200), int16_t{200});
  report.Check("callback", Apply(Opaque(&Larger), -1, -32768), int16_t{-1});
  const auto twice = Opaque(&Twice);
  // Doubling -0x40000000 gives exactly the most negative int32_t, so the signed multiplication
  // does not overflow.
  report.Check("call i32 through pointer", twice(Opaque(int32_t{-0x40000000})), int32_t{-2147483647 - 1});
}

}  // namespace

void CheckControlFlow(Report& report) {
  // The lambda supplies the x that the expected values were worked out for, hidden by Opaque;
  // changing it means recomputing every row of the table.
  CheckEach(report, "dense switch", kDense, [](int16_t key) { return DenseSwitch(key, Opaque(uint16_t{0x1234})); });
  CheckEach(report, "switch i8 keys", kNegativeKeys, [](int8_t key) { return NegativeKeySwitch(key, Opaque(uint8_t{0x61})); });
  CheckEach(report, "switch u32 keys", kWideKeys, [](uint32_t key) { return WideKeySwitch(key, Opaque(uint32_t{0x12345678})); });
  CheckEach(report, "sparse switch", kSparse, SparseSwitch);
  CheckStructCopies(report);
  CheckManyArguments(report);
  CheckRecursion(report);
  CheckFunctionPointers(report);
}

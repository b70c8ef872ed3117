// The standard library as the core uses it: std::min, max and clamp at every width,
// find, count, fill, copy and copy_n (overlapping too), equal, swap, countr_zero, and
// std::array, std::span and std::string_view with the members the core calls. Through
// them run the compiler's calls of memcpy, memmove, memset, memcmp, memchr and strlen.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "tests/toolchain/conformance/case_tables.h"

namespace {

// Written as a subtraction because 2147483648 does not fit a 32-bit signed type, so negating that
// literal would start from a wider one.
constexpr int32_t kInt32Min = -2147483647 - 1;

// The sign decides here: read as unsigned bytes, -128 is 128 and 127 would wrongly be the smaller.
constexpr BinaryCase<int8_t> kMinI8[] = {{-128, 127, -128}, {-1, 0, -1}, {5, 5, 5}};
// The reverse trap: 32768 read as signed is -32768, and 32767 would wrongly win.
constexpr BinaryCase<uint16_t> kMaxU16[] = {{32768, 32767, 32768}, {0, 65535, 65535}};
// 0x10000 against 0xFFFF needs the high words compared first, because the low words alone, 0 and
// 0xFFFF, would pick 0x10000.
constexpr BinaryCase<int32_t> kMinI32[] = {
    {-1, 0x7FFFFFFF, -1}, {0x10000, 0xFFFF, 0xFFFF}, {kInt32Min, -1, kInt32Min}};
constexpr BinaryCase<uint32_t> kMaxU32[] = {
    {0xFFFFFFFF, 1, 0xFFFFFFFF}, {0x10000, 0xFFFF, 0x10000}, {0x7FFFFFFF, 0x80000000, 0x80000000}};
// The bounds are the -200 and 100 passed in CheckAlgorithms, so the expected values change with
// them. A value equal to a bound comes back unchanged.
constexpr UnaryCase<int16_t> kClampI16[] = {
    {-300, -200}, {-200, -200}, {0, 0}, {100, 100}, {32767, 100}, {-32768, -200}};
// Both bounds, 0x10000 and 0x20000, have a zero low word, so the high word has to place 0xFFFF
// below the range and 0x18000 inside it.
constexpr UnaryCase<uint32_t> kClampU32[] = {
    {0xFFFF, 0x10000}, {0x18000, 0x18000}, {0xFFFFFFFF, 0x20000}, {0x20000, 0x20000}};
constexpr UnaryCase<int32_t> kClampI32[] = {
    {kInt32Min, -70000}, {-69999, -69999}, {70001, 70000}, {-1, -1}};

// The 7 stands at positions 2 and 4, which shows that find stops at the first one. CheckSpans
// reads the same array, so a changed order also changes its expected values.
constexpr std::array<int16_t, 8> kShorts = {5, -3, 7, -32768, 7, 0, 1, 2};
// Several values share a low word: finding 0 must pass over 0x10000 and 0xFFFF0000 and reach
// position 4. The absent 0x0001FFFE gives 5, the array's size.
constexpr std::array<uint32_t, 5> kLongs = {0xFFFF, 0x1FFFF, 0x10000, 0xFFFF0000, 0};
constexpr UnaryCase<int16_t, uint8_t> kFindShort[] = {{7, 2}, {-32768, 3}, {2, 7}, {99, 8}};
constexpr UnaryCase<uint32_t, uint8_t> kFindLong[] = {
    {0x10000, 2}, {0x1FFFF, 1}, {0xFFFF0000, 3}, {0x0001FFFE, 5}, {0, 4}};
// Zero has no set bit and gives the full width, 16. In 0x0A00 the set bits are 9 and 11, so the
// count is 9.
constexpr UnaryCase<uint16_t, uint16_t> kCountrZero16[] = {
    {0x8000, 15}, {1, 0}, {0, 16}, {0x0A00, 9}};
// For 0x10000 the low word is empty, and the count must go on into the high word. In 0x00018000
// bit 15 of the low word ends it first.
constexpr UnaryCase<uint32_t, uint16_t> kCountrZero32[] = {
    {0x80000000, 31}, {0x10000, 16}, {0, 32}, {0x00018000, 15}, {3, 0}};

// The second word starts at position 7, and the only 'd' is at 10. The offsets and the count of
// six 'a's expected below depend on this exact text.
constexpr std::string_view kBanana = "banana bandana";
constexpr uint8_t kNotFound = 0xFF;

// The position in the table, or kNotFound for string_view's npos, whose width differs.
uint8_t Position(size_t position) {
  return position == std::string_view::npos ? kNotFound : static_cast<uint8_t>(position);
}

void CheckMemoryAlgorithms(Report& report) {
  std::array<uint8_t, 9> bytes{};
  // Seven of the nine bytes are filled, so index 6 is the last one written and index 7 must keep
  // its zero.
  std::fill(bytes.begin(), bytes.begin() + Opaque(7), Opaque(uint8_t{0xA5}));
  report.Check("fill u8 first", bytes[0], uint8_t{0xA5});
  report.Check("fill u8 last", bytes[6], uint8_t{0xA5});
  report.Check("fill u8 past", bytes[7], uint8_t{0});
  std::array<int32_t, 5> longs{};
  longs.fill(Opaque(int32_t{-0x12345}));
  report.Check("fill i32", longs[4], int32_t{-0x12345});

  char text[16] = "0123456789";
  // Eight characters move down by two, giving "2345678989": indexes 8 and 9 are outside the
  // destination and keep their old characters.
  std::copy(text + Opaque(2), text + 10, text);  // overlapping, to a lower address
  report.Check("copy overlapping down", text[0], '2');
  report.Check("copy overlapping end", text[7], '9');
  report.Check("copy overlapping kept", text[8], '8');
  char moved[16] = "abcdefgh";
  // Copying from the end makes "aabcdefg". Going forward would overwrite 'b' before it was read
  // and spread the 'a' through the array.
  std::copy_backward(moved, moved + Opaque(7), moved + 8);  // overlapping, to a higher one
  report.Check("copy backward first", moved[1], 'a');
  report.Check("copy backward last", moved[7], 'g');
  char name[8] = {};
  std::copy_n(kBanana.data() + Opaque(7), 7, name);
  report.Check("copy_n", std::string_view(name, 7) == "bandana", true);
  std::array<uint32_t, 5> long_copy{};
  std::copy(kLongs.begin(), kLongs.end(), long_copy.begin());
  report.Check("copy u32", long_copy[3], uint32_t{0xFFFF0000});

  std::array<uint32_t, 5> other = kLongs;
  report.Check("equal", std::equal(kLongs.begin(), kLongs.end(), Opaque(&other)->begin()), true);
  // The element was 0, so only a bit in its high word now differs. A comparison that stopped short
  // of the last element's upper half would still report equality.
  other[4] = Opaque(uint32_t{0x10000});
  report.Check("equal last differs",
               std::equal(kLongs.begin(), kLongs.end(), Opaque(&other)->begin()), false);

  int32_t x = Opaque(int32_t{-1});
  int32_t y = Opaque(int32_t{0x10000});
  std::swap(x, y);
  report.Check("swap first", x, int32_t{0x10000});
  report.Check("swap second", y, int32_t{-1});
}

void CheckStringViews(Report& report) {
  // The view is rebuilt from an opaque pointer so that the searches below read the characters at
  // run time.
  const std::string_view banana(Opaque(kBanana.data()), kBanana.size());
  report.Check("count", static_cast<uint16_t>(std::count(banana.begin(), banana.end(), Opaque('a'))),
               uint16_t{6});
  report.Check("find char", Position(banana.find(Opaque('d'))), uint8_t{10});
  report.Check("find char absent", Position(banana.find(Opaque('z'))), kNotFound);
  report.Check("find text", Position(banana.find(Opaque("and"))), uint8_t{8});
  report.Check("find text absent", Position(banana.find(Opaque("nab"))), kNotFound);
  std::string_view rest = banana;
  rest.remove_prefix(Opaque(size_t{7}));
  report.Check("remove_prefix", rest == "bandana", true);
  report.Check("substr", banana.substr(Opaque(size_t{7}), 3) == "ban", true);
  report.Check("substr differs", banana.substr(Opaque(size_t{0}), 3) == "bad", false);
  // compare promises only the sign of its result, so the checks test that sign and not a
  // particular value.
  report.Check("compare below", static_cast<int16_t>(std::string_view("abc").compare(Opaque("abd")) < 0), int16_t{1});
  // Bytes compare unsigned: 0xFF is above 0x01.
  report.Check("compare unsigned", static_cast<int16_t>(std::string_view("ab\xff").compare(Opaque("ab\x01")) > 0), int16_t{1});
  // Building the view from a bare pointer makes it look for the terminating zero, which is not
  // counted in the length.
  report.Check("length", static_cast<uint16_t>(std::string_view(Opaque("VEDUDAV")).size()), uint16_t{7});
  report.Check("length empty", static_cast<uint16_t>(std::string_view(Opaque("")).size()), uint16_t{0});
}

void CheckSpans(Report& report) {
  const std::span<const int16_t> all(Opaque(kShorts.data()), kShorts.size());
  // Three elements from position 2 are 7, -32768 and 7, so back() is the second 7.
  const auto middle = all.subspan(Opaque(size_t{2}), 3);
  report.Check("span subspan size", static_cast<uint16_t>(middle.size()), uint16_t{3});
  report.Check("span subspan last", middle.back(), int16_t{7});
  report.Check("span first", all.first(2)[1], int16_t{-3});
  report.Check("span last", all.last(3)[0], int16_t{0});
}

}  // namespace

void CheckAlgorithms(Report& report) {
  // The lambdas return by value, so the reference std::min gives to one of their own parameters is
  // copied before that parameter is gone.
  CheckEach(report, "min i8", kMinI8, [](int8_t a, int8_t b) { return std::min(a, b); });
  CheckEach(report, "max u16", kMaxU16, [](uint16_t a, uint16_t b) { return std::max(a, b); });
  CheckEach(report, "min i32", kMinI32, [](int32_t a, int32_t b) { return std::min(a, b); });
  CheckEach(report, "max u32", kMaxU32, [](uint32_t a, uint32_t b) { return std::max(a, b); });
  // The type is named explicitly because the plain literals are int, and deduction from mixed
  // types would fail.
  CheckEach(report, "clamp i16", kClampI16,
            [](int16_t a) { return std::clamp<int16_t>(a, -200, 100); });
  CheckEach(report, "clamp u32", kClampU32,
            [](uint32_t a) { return std::clamp<uint32_t>(a, 0x10000, 0x20000); });
  CheckEach(report, "clamp i32", kClampI32,
            [](int32_t a) { return std::clamp<int32_t>(a, -70000, 70000); });
  // The iterator difference becomes a position, which CheckEach casts to the table's uint8_t. An
  // absent value yields the array's size and needs no separate marker.
  CheckEach(report, "find i16", kFindShort, [](int16_t a) {
    return std::find(kShorts.begin(), kShorts.end(), a) - kShorts.begin();
  });
  CheckEach(report, "find u32", kFindLong, [](uint32_t a) {
    return std::find(kLongs.begin(), kLongs.end(), a) - kLongs.begin();
  });
  CheckEach(report, "countr_zero u16", kCountrZero16, [](uint16_t a) { return std::countr_zero(a); });
  CheckEach(report, "countr_zero u32", kCountrZero32, [](uint32_t a) { return std::countr_zero(a); });
  CheckMemoryAlgorithms(report);
  CheckStringViews(report);
  CheckSpans(report);
}

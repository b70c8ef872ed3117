// Operations on values that live in memory rather than in registers: globals the
// program changes, bytes added and flipped in place, 32-bit sums carried from word to
// word in memory, arrays indexed by a run-time index, and pointers moved backwards.
#include <cstdint>

#include "tests/toolchain/conformance/case_tables.h"

namespace {

uint8_t g_bytes[5] = {0x10, 0x80, 0xFF, 0x7F, 0x00};
int32_t g_longs[4] = {0x0000FFFF, -1, 0x7FFFFFFF, -65536};
uint32_t g_total;  // zeroed data
int16_t g_calls;

[[gnu::noinline]] void AddToBytes(uint8_t amount) {
  for (uint8_t& byte : g_bytes) byte = static_cast<uint8_t>(byte + amount);
}

[[gnu::noinline]] void AddToLongs(int32_t amount) {
  for (int32_t& value : g_longs) value = static_cast<int32_t>(uint32_t(value) + uint32_t(amount));
}

[[gnu::noinline]] uint32_t Count(uint32_t amount) {
  ++g_calls;
  g_total += amount;
  return g_total;
}

// The element index places before the end.
[[gnu::noinline]] int32_t FromTheEnd(const int32_t* end, int16_t back) { return end[-back]; }

}  // namespace

void CheckMemoryOperands(Report& report) {
  AddToBytes(Opaque(uint8_t{200}));
  report.Check("byte in memory 0", g_bytes[0], uint8_t{0xD8});
  report.Check("byte in memory 1", g_bytes[1], uint8_t{0x48});
  report.Check("byte in memory 2", g_bytes[2], uint8_t{0xC7});
  report.Check("byte in memory 4", g_bytes[4], uint8_t{0xC8});
  g_bytes[Opaque(3)] ^= 0xFF;
  report.Check("byte flipped in memory", g_bytes[3], uint8_t{0xB8});

  AddToLongs(Opaque(int32_t{0x10001}));
  report.Check("long in memory carry", g_longs[0], int32_t{0x20000});
  report.Check("long in memory -1", g_longs[1], int32_t{0x10000});
  report.Check("long in memory wrap", g_longs[2], int32_t{-2147418112});
  report.Check("long in memory negative", g_longs[3], int32_t{1});

  report.Check("zeroed global", g_total, uint32_t{0});
  Count(Opaque(uint32_t{0xFFFF}));
  report.Check("global sum", Count(Opaque(uint32_t{1})), uint32_t{0x10000});
  report.Check("global count", g_calls, int16_t{2});

  report.Check("index from the end 1", int16_t{1}, FromTheEnd(g_longs + 4, Opaque(int16_t{1})), int32_t{1});
  report.Check("index from the end 4", int16_t{4}, FromTheEnd(g_longs + 4, Opaque(int16_t{4})), int32_t{0x20000});
}

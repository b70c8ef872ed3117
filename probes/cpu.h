#pragma once
// The processor class, found by testing which bits of the flags register can change.
#include <cstdint>

// 86, 286, 386 or 486 (the 80486 and every later processor). The flags register, the
// alignment-check bit included, holds afterwards what it held before.
int16_t GetCpuClass();

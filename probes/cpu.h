#pragma once
// The processor class, found by testing which bits of the flags register can change.
#include <cstdint>

// The values are the class numbers themselves. 80486 stands for the 80486 and every later
// processor: no test tells them apart.
enum class CpuClass : int16_t { I8086 = 86, I80286 = 286, I80386 = 386, I80486 = 486 };

// The flags register, the alignment-check bit included, holds afterwards what it held
// before.
CpuClass GetCpuClass();

#pragma once
// Every 16-bit translation unit is compiled with this header first: the small model of
// a real-mode program, as the core is written for it. A value that can need more than
// 16 bits is an int32_t or uint32_t.
#include <stddef.h>
#include <stdint.h>

static_assert(sizeof(int) == 2, "int is 16 bits");
static_assert(sizeof(void*) == 2 && sizeof(void (*)()) == 2, "near pointers of 16 bits");
static_assert(sizeof(size_t) == 2, "sizes are 16 bits");
static_assert(sizeof(uint32_t) == 4 && sizeof(int32_t) == 4, "32-bit values are 4 bytes");
static_assert(sizeof(long) == 4, "long is 32 bits");

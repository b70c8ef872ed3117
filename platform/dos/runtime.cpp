// What the compiler may call on its own in a freestanding build: block compares, and the
// hooks of C++ objects with static lifetime (memory_blocks.S has the block moves, fills
// and searches). The program never ends through a return from main with destructors to
// run, so none is registered.
#include <cstddef>
#include <cstdint>

#include "platform/console.h"

namespace {
// The status of a run that the program's own code broke off; none of its ways out gives it.
constexpr int kInternalFaultStatus = 255;
}  // namespace

extern "C" {

int memcmp(const void* left, const void* right, size_t count) {
  const auto* a = static_cast<const unsigned char*>(left);
  const auto* b = static_cast<const unsigned char*>(right);
  for (; count; --count, ++a, ++b) {
    if (*a != *b) return *a < *b ? -1 : 1;
  }
  return 0;
}

size_t strlen(const char* text) {
  size_t length = 0;
  while (text[length]) ++length;
  return length;
}

// Destructors of objects with static lifetime: the process ends through DOS without
// running them.
int __cxa_atexit(void (*)(void*), void*, void*) { return 0; }
void* __dso_handle = nullptr;

// A pure virtual function called through a half-built object: end at once, with the
// screen given back.
[[noreturn]] void __cxa_pure_virtual() { console::EndProcess(kInternalFaultStatus); }

}  // extern "C"

// The library's checked accessors (std::string_view::substr and the like) end here on
// a bad position instead of throwing; the core never relies on it, so it is the end.
// The library declares them [[gnu::noreturn]] itself, which clang takes as no first
// declaration of [[noreturn]].
namespace std {
[[gnu::noreturn]] void __throw_out_of_range_fmt(const char*, ...) {
  console::EndProcess(kInternalFaultStatus);
}
[[gnu::noreturn]] void __throw_out_of_range(const char*) {
  console::EndProcess(kInternalFaultStatus);
}
[[gnu::noreturn]] void __throw_length_error(const char*) {
  console::EndProcess(kInternalFaultStatus);
}
}  // namespace std

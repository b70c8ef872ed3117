// What the compiler may call on its own in a freestanding build: block moves, compares
// and searches, and the hooks of C++ objects with static lifetime. The program never
// ends through a return from main with destructors to run, so none is registered.
#include <cstddef>
#include <cstdint>

#include "platform/console.h"

namespace {
// The status of a run that the program's own code broke off; none of its ways out gives it.
constexpr int kInternalFaultStatus = 255;
}  // namespace

extern "C" {

// Block moves and fills by string instructions, a word a step and the odd byte last: a
// byte loop costs a 386 six instructions a byte. ES is the data segment, as everywhere
// outside the routines that move text memory, and a count never reaches 64 KB.
void* memcpy(void* destination, const void* source, size_t count) {
  void* to = destination;
  asm volatile("cld\n\tshr $1, %%cx\n\trep movsw\n\tadc %%cx, %%cx\n\trep movsb"
               : "+D"(to), "+S"(source), "+c"(count) : : "memory");
  return destination;
}

void* memmove(void* destination, const void* source, size_t count) {
  if (destination <= source) return memcpy(destination, source, count);
  // Overlapping from below: backwards, from the last byte.
  void* to = static_cast<unsigned char*>(destination) + count - 1;
  const void* from = static_cast<const unsigned char*>(source) + count - 1;
  asm volatile("std\n\trep movsb\n\tcld" : "+D"(to), "+S"(from), "+c"(count) : : "memory");
  return destination;
}

void* memset(void* destination, int value, size_t count) {
  void* to = destination;
  const unsigned pair = static_cast<unsigned char>(value) * 0x0101u;
  asm volatile("cld\n\tshr $1, %%cx\n\trep stosw\n\tadc %%cx, %%cx\n\trep stosb"
               : "+D"(to), "+c"(count) : "a"(pair) : "memory");
  return destination;
}

int memcmp(const void* left, const void* right, size_t count) {
  const auto* a = static_cast<const unsigned char*>(left);
  const auto* b = static_cast<const unsigned char*>(right);
  for (; count; --count, ++a, ++b) {
    if (*a != *b) return *a < *b ? -1 : 1;
  }
  return 0;
}

// One string instruction looks: each character it passes is one step of the processor.
void* memchr(const void* text, int value, size_t count) {
  if (count == 0) return nullptr;
  const auto* at = static_cast<const unsigned char*>(text);
  bool found;
  asm("cld\n\trepne scasb" : "+D"(at), "+c"(count), "=@ccz"(found) : "a"(value) : "memory");
  return found ? const_cast<unsigned char*>(at - 1) : nullptr;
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
namespace std {
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) {
  console::EndProcess(kInternalFaultStatus);
}
[[noreturn]] void __throw_out_of_range(const char*) { console::EndProcess(kInternalFaultStatus); }
[[noreturn]] void __throw_length_error(const char*) { console::EndProcess(kInternalFaultStatus); }
}  // namespace std

// What the compiler may call on its own in a freestanding build beyond the tool chain's
// runtime helpers (the block moves, fills, compares and searches): the hooks of C++
// objects with static lifetime. The program never ends through a return from main with
// destructors to run, so none is registered.
#include <cstddef>
#include <cstdint>

#include "platform/console.h"

namespace {
// The status of a run that the program's own code broke off; none of its ways out gives it.
constexpr int kInternalFaultStatus = 255;
}  // namespace

extern "C" {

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

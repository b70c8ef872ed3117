// The library's checked accessors (std::string_view::substr and the like) end here on a
// bad position instead of throwing. No case passes one, so reaching this ends the
// program at once, with a status of its own.
#include <cstdint>

extern "C" [[noreturn]] void EndProgram(uint16_t status);

namespace {
constexpr uint16_t kBadPositionStatus = 3;
}

namespace std {
[[noreturn]] void __throw_out_of_range_fmt(const char*, ...) { EndProgram(kBadPositionStatus); }
}  // namespace std

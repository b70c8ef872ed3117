#pragma once
// Reads a fuzzer's bytes as the values a target needs. Past the end every read answers
// zero, so a short input is simply a machine or a user that does little.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool Empty() const { return at_ >= size_; }
  size_t Remaining() const { return at_ < size_ ? size_ - at_ : 0; }

  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  uint16_t Word() {
    const uint8_t low = Byte();
    return static_cast<uint16_t>(low | (Byte() << 8));
  }
  bool Flag() { return (Byte() & 1) != 0; }
  // A value in [0, count).
  unsigned Choose(unsigned count) { return count == 0 ? 0 : Byte() % count; }

  // Up to `max_length` bytes, the length read first.
  std::string_view Text(size_t max_length) {
    size_t length = Word() % (max_length + 1);
    if (length > Remaining()) length = Remaining();
    const std::string_view text(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return text;
  }
  // Whatever is left.
  std::string_view Rest() {
    const std::string_view text(reinterpret_cast<const char*>(data_ + at_), Remaining());
    at_ = size_;
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// A broken promise of the code under test: prints it and aborts, which the fuzzer and
// the replayer both report as a failure with the input that caused it.
[[noreturn]] void Fail(const char* what);
#define FUZZ_CHECK(condition) \
  do {                        \
    if (!(condition)) ::fuzz::Fail(#condition); \
  } while (0)

}  // namespace fuzz

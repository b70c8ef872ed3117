#pragma once
// A text of fixed capacity that cuts what does not fit. It never touches the heap.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

template <size_t Capacity>
class FixedText {
 public:
  constexpr FixedText() = default;
  constexpr FixedText(std::string_view text) { Append(text); }  // NOLINT: implicit by design

  constexpr void Clear() { length_ = 0; }
  constexpr void Assign(std::string_view text) {
    Clear();
    Append(text);
  }
  constexpr FixedText& Append(std::string_view text) {
    const size_t room = Capacity - length_;
    const size_t count = text.size() < room ? text.size() : room;
    if (std::is_constant_evaluated()) {
      for (size_t i = 0; i < count; ++i) chars_[length_ + i] = text[i];
    } else if (count > 0) {
      __builtin_memcpy(chars_.data() + length_, text.data(), count);  // one block move on DOS
    }
    length_ = static_cast<Length>(length_ + count);
    return *this;
  }
  constexpr FixedText& Append(char c) {
    if (length_ < Capacity) chars_[length_++] = c;
    return *this;
  }

  constexpr std::string_view View() const { return std::string_view(chars_.data(), length_); }
  constexpr operator std::string_view() const { return View(); }  // NOLINT: implicit by design
  constexpr size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  static constexpr size_t capacity() { return Capacity; }

 private:
  // The smallest count that reaches the capacity: a list holds over a hundred of these.
  using Length = std::conditional_t<(Capacity < 256), uint8_t, uint16_t>;
  static_assert(Capacity <= UINT16_MAX);

  std::array<char, Capacity> chars_{};
  Length length_ = 0;
};

#pragma once
// Whether a text shows its characters as they stand: no "&" and no line end or tab (nor
// any other character up to CR, so that the test stays one compare). Most labels and
// captions are such texts, and are drawn straight from them. A description's text is
// looked at where the description is written, once; a text set while the program runs,
// when it is set.
#include <cstdint>
#include <string_view>
#include <type_traits>

bool IsPlainTextAtRunTime(std::string_view text);

constexpr bool IsPlainText(std::string_view text) {
  if (std::is_constant_evaluated()) {
    for (const char c : text) {
      if (c == '&' || static_cast<unsigned char>(c) <= '\r') return false;
    }
    return true;
  }
  return IsPlainTextAtRunTime(text);
}

// What is known of a text's characters: Plain, that each shows as it stands; Marked, that
// they may hold marks and line ends, and are read through the rules of shown text.
// Marked is always safe, only slower.
enum class TextForm : uint8_t { Marked, Plain };

constexpr TextForm FormOf(std::string_view text) {
  return IsPlainText(text) ? TextForm::Plain : TextForm::Marked;
}

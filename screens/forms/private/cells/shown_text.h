#pragma once
// How a caption's or a label's text shows its characters, read in this one place: "&" is
// not shown and marks the character after it (the first one marked is the access key),
// "&&" shows one "&", and a last "&" shows nothing. Line ends and tabs come through as
// they stand; what they do is the layout's to say. A TextForm::Plain text holds no mark,
// so each of its characters is shown as it stands and need not be read through here.
// Always inline: the layouts read every character of a marked text through it.
#include <cstddef>
#include <string_view>

struct ShownCharacter {
  char c;
  bool marked;  // an "&" stood before it
};

class ShownTextReader {
 public:
  // From `at`, a place in the text where a shown character's marks begin.
  constexpr explicit ShownTextReader(std::string_view text, size_t at = 0) : text_(text), at_(at) {}

  // Whether another character shows: the rest is neither empty nor a last "&".
  [[gnu::always_inline]] constexpr bool More() const {
    return at_ < text_.size() && (text_[at_] != '&' || at_ + 1 < text_.size());
  }

  // The next character shown; only while More().
  [[gnu::always_inline]] constexpr ShownCharacter Next() {
    const char c = text_[at_++];
    if (c != '&') return {c, false};
    const char after = text_[at_++];
    return {after, after != '&'};
  }

  // Where the next shown character's marks begin: just past the last one read.
  constexpr size_t Position() const { return at_; }

 private:
  std::string_view text_;
  size_t at_;
};

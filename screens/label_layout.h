#pragma once
// How a label's text becomes the lines it shows: line ends, "&" access keys, wrapping
// after the last blank, cutting a word that has no blank to break at, alignment, and
// lines beyond the label's height left out. Pure: the painter draws what this returns.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "screens/form_description.h"

constexpr uint8_t kNoAccessKey = 0xFF;

struct LabelLine {
  uint8_t column = 0;  // where the line starts inside the label, after alignment
  uint8_t length = 0;
  uint8_t access_key_at = kNoAccessKey;  // index in `chars` of the marked letter
  std::array<char, console::kColumns> chars{};

  std::string_view Text() const { return {chars.data(), length}; }
};

struct LabelLayout {
  uint8_t line_count = 0;
  std::array<LabelLine, console::kRows> lines{};
};

// Widths and heights beyond the screen's are treated as the screen's.
LabelLayout LayOutLabel(std::string_view text, int width, int height, LabelAlignment alignment);

// The access-key letter a caption or label text marks with "&", or 0 when it has none.
char AccessKeyOf(std::string_view text);

// The caption as shown: "&" marks removed, "&&" as one "&"; the marked letter's index
// goes to `access_key_at` (kNoAccessKey when none).
struct ShownCaption {
  uint8_t length = 0;
  uint8_t access_key_at = kNoAccessKey;
  std::array<char, console::kColumns> chars{};
  std::string_view Text() const { return {chars.data(), length}; }
};
ShownCaption ShowCaption(std::string_view text);

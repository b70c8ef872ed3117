#pragma once
// How a label's text becomes the lines it shows: line ends, "&" access keys, wrapping
// after the last blank, cutting a word that has no blank to break at, alignment, and
// lines beyond the label's height left out. Pure: the painter draws what this returns.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "screens/forms/types/form_description.h"
#include "screens/forms/types/plain_text.h"

constexpr uint8_t kNoAccessKey = 0xFF;

struct LabelLine {
  uint8_t column = 0;  // where the line starts inside the label, after alignment
  uint8_t length = 0;
  uint8_t access_key_at = kNoAccessKey;  // index in `Text()` of the marked letter
  // The line's characters where they stand as they are shown in the label's own text, so
  // that they need no copy; null when they are in `chars`.
  const char* shown = nullptr;
  // Only the first `length` are ever read, so they are written, never cleared.
  std::array<char, console::kColumns> chars;  // NOLINT(cppcoreguidelines-pro-type-member-init)

  std::string_view Text() const { return {shown != nullptr ? shown : chars.data(), length}; }
};

struct LabelLayout {
  uint8_t line_count = 0;
  std::array<LabelLine, console::kRows> lines{};
};

// Hands each line of the label to `visit` as it is laid out, in order, numbered from 0:
// the painter draws it at once, and no whole layout is ever built. Widths and heights
// beyond the screen's are treated as the screen's. `form` is the text's, as its caller
// knows already: a plain text's lines are read straight from it.
using LabelLineVisitor = void (*)(const LabelLine& line, int index, void* context);
void VisitLabelLines(std::string_view text, TextForm form, int width, int height,
                     LabelAlignment alignment, LabelLineVisitor visit, void* context);
// Every line at once, for a look at the whole layout; each line's characters in its `chars`.
LabelLayout LayOutLabel(std::string_view text, int width, int height, LabelAlignment alignment);

// How many characters the caption shows; `form` is the text's, as the caller knows already.
int CaptionLength(std::string_view text, TextForm form);
// The access-key letter a caption or label text marks with "&", or 0 when it has none.
char AccessKeyOf(std::string_view text);

// The caption as shown: "&" marks removed, "&&" as one "&"; the marked letter's index
// goes to `access_key_at` (kNoAccessKey when none). Only the first `length` characters
// are ever read, so the rest is left as it is rather than cleared at every paint.
struct ShownCaption {
  uint8_t length = 0;
  uint8_t access_key_at = kNoAccessKey;
  std::array<char, console::kColumns> chars;  // NOLINT: only the first `length` are read
  std::string_view Text() const { return {chars.data(), length}; }
};
ShownCaption ShowCaption(std::string_view text);

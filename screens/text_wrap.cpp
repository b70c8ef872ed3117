#include "screens/text_wrap.h"

#include <algorithm>

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A part of the text, unchecked: the callers stay within it.
std::string_view Slice(std::string_view text, size_t start, size_t length) {
  return std::string_view(text.data() + start, length);
}

// Calls `take(line)` for each line of the text as its line breaks give them: CR, LF or
// CR LF end a line, so two breaks in a row give an empty line.
template <typename Take>
void ForEachTextLine(std::string_view text, Take take) {
  size_t start = 0;
  size_t at = 0;
  while (at < text.size()) {
    if (!IsLineEnd(text[at])) {
      ++at;
      continue;
    }
    take(Slice(text, start, at - start));
    at += (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
    start = at;
  }
  if (start < text.size()) take(Slice(text, start, text.size() - start));
}

// Calls `take(piece)` for each piece a line wraps into at `width`: broken after the
// last blank that fits (the blank itself may stand just past the width), or cut hard
// when there is none.
template <typename Take>
void ForEachWrappedPiece(std::string_view line, int width, Take take) {
  const auto limit = static_cast<size_t>(width);
  if (line.size() <= limit) {
    take(line);
    return;
  }
  while (line.size() > limit) {
    size_t cut = limit;
    size_t resume = limit;
    for (size_t i = limit + 1; i-- > 0;) {
      if (IsBlank(line[i])) {
        cut = i;
        resume = i + 1;
        break;
      }
    }
    if (cut == 0 && resume == 1 && limit > 1) {
      // A leading blank is no place to break: cut hard instead.
      cut = limit;
      resume = limit;
    }
    take(Slice(line, 0, cut));
    line.remove_prefix(resume);
  }
  if (!line.empty()) take(line);
}

}  // namespace

WrappedText WrapText(std::string_view text, int width) {
  WrappedText wrapped;
  if (width <= 0) return wrapped;
  ForEachTextLine(text, [&](std::string_view line) {
    ForEachWrappedPiece(line, width, [&](std::string_view piece) {
      if (wrapped.line_count < kMaxWrappedLines) wrapped.lines[static_cast<size_t>(wrapped.line_count++)] = piece;
    });
  });
  return wrapped;
}

// A line is a run of characters between line ends, however the breaks pair up.
int WidestLine(std::string_view text) {
  int widest = 0;
  int run = 0;
  for (const char c : text) {
    if (IsLineEnd(c)) {
      run = 0;
    } else if (++run > widest) {
      widest = run;
    }
  }
  return widest;
}

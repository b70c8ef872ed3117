#include "screens/forms/private/cells/text_wrap.h"

#include <algorithm>

#include "screens/forms/private/cells/characters.h"

namespace {

bool IsAboveCr(char c) { return static_cast<unsigned char>(c) > '\r'; }

// A part of the text, unchecked: the callers stay within it.
std::string_view Slice(std::string_view text, size_t start, size_t length) {
  return std::string_view(text.data() + start, length);
}

// Calls `take(line)` for each line of the text as its line breaks give them: CR, LF or
// CR LF end a line, so two breaks in a row give an empty line. Most characters lie above
// CR, so one compare passes each.
template <typename Take>
void ForEachTextLine(std::string_view text, Take take) {
  const char* start = text.data();
  const char* const end = start + text.size();
  for (const char* at = start; at != end; ++at) {
    // Line ends are rare: eight characters at a time pass on to the next eight.
    while (end - at > 8 && IsAboveCr(at[0]) && IsAboveCr(at[1]) && IsAboveCr(at[2]) &&
           IsAboveCr(at[3]) && IsAboveCr(at[4]) && IsAboveCr(at[5]) && IsAboveCr(at[6]) &&
           IsAboveCr(at[7])) {
      at += 8;
    }
    if (IsAboveCr(*at) || !IsLineEnd(*at)) continue;
    take(std::string_view(start, static_cast<size_t>(at - start)));
    if (*at == '\r' && at + 1 != end && at[1] == '\n') ++at;
    start = at + 1;
  }
  if (start != end) take(std::string_view(start, static_cast<size_t>(end - start)));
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
    wrapped.widest_line = std::max(wrapped.widest_line, static_cast<int>(line.size()));
    ForEachWrappedPiece(line, width, [&](std::string_view piece) {
      if (wrapped.line_count < kMaxWrappedLines) wrapped.lines[static_cast<size_t>(wrapped.line_count++)] = piece;
    });
  });
  return wrapped;
}

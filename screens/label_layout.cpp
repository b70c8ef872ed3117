#include "screens/label_layout.h"

#include <algorithm>

namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Past a line end at `at`: CR, LF, CR LF or LF CR.
size_t SkipLineEnd(std::string_view text, size_t at) {
  const char first = text[at++];
  if (at < text.size() && IsLineEnd(text[at]) && text[at] != first) ++at;
  return at;
}

// A line being collected: its characters and, for wrapping, where it may break.
struct OpenLine {
  LabelLine line;
  int last_blank = -1;       // index in the line of its last blank
  size_t after_blank = 0;    // text position just after that blank
};

void Align(LabelLine& line, int width, LabelAlignment alignment) {
  const int spare = std::max(0, width - line.length);
  if (alignment == LabelAlignment::Right) line.column = static_cast<uint8_t>(spare);
  if (alignment == LabelAlignment::Centred) line.column = static_cast<uint8_t>(spare / 2);
}

}  // namespace

LabelLayout LayOutLabel(std::string_view text, int width, int height, LabelAlignment alignment) {
  width = std::clamp(width, 0, console::kColumns);
  height = std::clamp(height, 0, console::kRows);
  LabelLayout layout;
  if (width == 0) return layout;

  OpenLine open;
  bool access_pending = false;
  auto emit = [&](int length) {
    if (layout.line_count < height) {
      LabelLine& line = layout.lines[layout.line_count++];
      line = open.line;
      line.length = static_cast<uint8_t>(length);
      if (line.access_key_at != kNoAccessKey && line.access_key_at >= length) {
        line.access_key_at = kNoAccessKey;
      }
      Align(line, width, alignment);
    }
    open = OpenLine{};
    access_pending = false;
  };

  size_t at = 0;
  while (at < text.size() && layout.line_count < height) {
    const char c = text[at];
    if (IsLineEnd(c)) {
      emit(open.line.length);
      at = SkipLineEnd(text, at);
      continue;
    }
    char shown = c;
    size_t next = at + 1;
    if (c == '&') {
      if (next < text.size() && text[next] == '&') {
        ++next;  // "&&" shows one "&"
      } else {
        access_pending = true;
        at = next;
        continue;
      }
    }
    if (open.line.length < width) {
      LabelLine& line = open.line;
      if (access_pending && line.access_key_at == kNoAccessKey) line.access_key_at = line.length;
      access_pending = false;
      line.chars[line.length] = IsBlank(shown) ? ' ' : shown;
      if (IsBlank(shown)) {
        open.last_blank = line.length;
        open.after_blank = next;
      }
      ++line.length;
      at = next;
      continue;
    }
    // One more character does not fit.
    if (IsBlank(shown)) {
      // The line is full up to a blank: it ends there, and the blank goes with it.
      emit(open.line.length);
      at = next;
    } else if (open.last_blank >= 0) {
      const size_t resume = open.after_blank;
      emit(open.last_blank + 1);
      at = resume;
    } else {
      // A word wider than the label: cut, and drop the rest of it with the blank or
      // line end that follows.
      emit(open.line.length);
      while (at < text.size() && !IsBlank(text[at]) && !IsLineEnd(text[at])) ++at;
      if (at < text.size()) at = IsLineEnd(text[at]) ? SkipLineEnd(text, at) : at + 1;
    }
  }
  if (open.line.length > 0) emit(open.line.length);
  return layout;
}

ShownCaption ShowCaption(std::string_view text) {
  ShownCaption caption;
  bool access_pending = false;
  for (size_t at = 0; at < text.size(); ++at) {
    char c = text[at];
    if (c == '&') {
      if (at + 1 < text.size() && text[at + 1] == '&') {
        ++at;
      } else {
        access_pending = true;
        continue;
      }
    }
    if (caption.length >= caption.chars.size()) break;
    if (access_pending && caption.access_key_at == kNoAccessKey) {
      caption.access_key_at = caption.length;
    }
    access_pending = false;
    caption.chars[caption.length++] = IsLineEnd(c) ? ' ' : c;
  }
  return caption;
}

char AccessKeyOf(std::string_view text) {
  const ShownCaption caption = ShowCaption(text);
  if (caption.access_key_at == kNoAccessKey) return 0;
  return caption.chars[caption.access_key_at];
}

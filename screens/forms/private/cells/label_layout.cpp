#include "screens/forms/private/cells/label_layout.h"

#include <algorithm>

#include "screens/forms/private/cells/characters.h"

namespace {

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

void VisitLabelLines(std::string_view text, bool plain, int width, int height,
                     LabelAlignment alignment, LabelLineVisitor visit, void* context) {
  width = std::clamp(width, 0, console::kColumns);
  height = std::clamp(height, 0, console::kRows);
  if (width == 0) return;

  if (plain) {
    LabelLine line;
    int emitted = 0;
    size_t at = 0;
    // Most labels: no access key, line end or tab. Each line is found from the character
    // just past the width, not built character by character; the same rules as below.
    const auto full = static_cast<size_t>(width);
    while (at < text.size() && emitted < height) {
      size_t length = text.size() - at;  // the rest fits
      size_t resume = text.size();
      if (length > full) {
        length = full;  // full up to a blank, which goes with the line
        resume = at + full + 1;
        if (text[at + full] != ' ') {
          size_t blank = full;  // just past the line's last blank
          while (blank > 0 && text[at + blank - 1] != ' ') --blank;
          if (blank > 0) {
            length = blank;
            resume = at + blank;
          } else {
            // A word wider than the label: cut, the rest of it dropped with its blank.
            resume = at + full;
            while (resume < text.size() && text[resume] != ' ') ++resume;
            if (resume < text.size()) ++resume;
          }
        }
      }
      // Shown as it stands: the line is read from the text itself.
      line.shown = text.data() + at;
      line.length = static_cast<uint8_t>(length);
      Align(line, width, alignment);
      visit(line, emitted++, context);
      at = resume;
    }
    return;
  }

  // The one line being collected: only its fields are reset for the next, never its
  // characters, which are written before they are read.
  OpenLine open;
  int emitted = 0;
  bool access_pending = false;
  auto emit = [&](int length) {
    if (emitted < height) {
      LabelLine& line = open.line;
      line.length = static_cast<uint8_t>(length);
      if (line.access_key_at != kNoAccessKey && line.access_key_at >= length) {
        line.access_key_at = kNoAccessKey;
      }
      Align(line, width, alignment);
      visit(line, emitted++, context);
    }
    open.line.column = 0;
    open.line.length = 0;
    open.line.access_key_at = kNoAccessKey;
    open.last_blank = -1;
    open.after_blank = 0;
    access_pending = false;
  };

  size_t at = 0;
  while (at < text.size() && emitted < height) {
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
}

LabelLayout LayOutLabel(std::string_view text, int width, int height, LabelAlignment alignment) {
  LabelLayout layout;
  VisitLabelLines(
      text, IsPlainText(text), width, height, alignment,
      [](const LabelLine& line, int index, void* context) {
        LabelLayout& whole = *static_cast<LabelLayout*>(context);
        LabelLine& kept = whole.lines[static_cast<size_t>(index)];
        kept.column = line.column;
        kept.length = line.length;
        kept.access_key_at = line.access_key_at;
        std::copy_n(line.Text().data(), line.length, kept.chars.begin());
        whole.line_count = static_cast<uint8_t>(index + 1);
      },
      &layout);
  return layout;
}

// "&" marks removed, "&&" as one "&", line ends as blanks, at most one screen row; the
// first marked letter is the access key. Menu entries and buttons with an access key are
// shown through it at every paint.
ShownCaption ShowCaption(std::string_view text) {
  ShownCaption caption;
  for (size_t at = 0; at < text.size() && caption.length < console::kColumns;) {
    char c = text[at++];
    if (c == '&') {
      if (at == text.size()) break;  // a last "&" marks nothing
      if (text[at] != '&') {
        // It marks the character after it, which the next turn shows at this place.
        if (caption.access_key_at == kNoAccessKey) caption.access_key_at = caption.length;
        continue;
      }
      ++at;  // "&&" shows one "&"
    } else if (IsLineEnd(c)) {
      c = ' ';
    }
    caption.chars[caption.length++] = c;
  }
  return caption;
}

int CaptionLength(std::string_view text, bool plain) {
  size_t length = text.size();
  if (!plain) {
    // Each "&" shows nothing but the second of a pair, and the character after one shows
    // whatever it is: one block search per mark, the characters between not looked at.
    for (size_t at = 0; (at = text.find('&', at)) != std::string_view::npos; at += 2) --length;
  }
  return static_cast<int>(std::min<size_t>(length, console::kColumns));
}

// Read up to the marked letter only: Alt+letter asks every control of the window. Only
// the first screen row of shown characters counts, and "&&" shows one.
char AccessKeyOf(std::string_view text) {
  size_t end = std::min<size_t>(text.size(), console::kColumns);
  // From one "&" to the next with the block search (one string instruction on DOS).
  for (size_t at = 0; (at = text.find('&', at)) < end;) {
    if (++at == text.size()) return 0;
    if (text[at] != '&') return IsLineEnd(text[at]) ? ' ' : text[at];
    end = std::min(text.size(), end + 1);  // "&&" shows one "&"
    ++at;
  }
  return 0;
}

#include "screens/forms/private/cells/label_layout.h"

#include <algorithm>

#include "screens/forms/private/cells/characters.h"
#include "screens/forms/private/cells/shown_text.h"

namespace {

// Past a line end at `at`: CR, LF, CR LF or LF CR.
size_t SkipLineEnd(std::string_view text, size_t at) {
  const char first = text[at++];
  if (at < text.size() && IsLineEnd(text[at]) && text[at] != first) ++at;
  return at;
}

// A line being filled: its characters and, for wrapping, where it may break.
struct OpenLine {
  LabelLine line;
  int last_blank = -1;  // index in the line of its last blank
  size_t after_blank;   // text position just after that blank; read only when there is one
};

// FillPlain and FillMarked fill the line from `at` with the characters shown up to a line
// end, the text's end or the label's width, whichever comes first, and return where the
// character that stopped them begins. A plain text's line is the text itself there, found
// without a look at each character; its last blank is looked for only where the line
// must break (FindPlainBlank).
size_t FillPlain(OpenLine& open, std::string_view text, size_t at, int width) {
  const size_t length = std::min(text.size() - at, static_cast<size_t>(width));
  open.line.shown = text.data() + at;
  open.line.length = static_cast<uint8_t>(length);
  return at + length;
}

size_t FillMarked(OpenLine& open, std::string_view text, size_t at, int width) {
  LabelLine& line = open.line;
  ShownTextReader reader(text, at);
  while (line.length < width && reader.More()) {
    const size_t before = reader.Position();
    const ShownCharacter shown = reader.Next();
    if (IsLineEnd(shown.c)) return before;
    if (shown.marked && line.access_key_at == kNoAccessKey) line.access_key_at = line.length;
    const bool blank = IsBlank(shown.c);
    line.chars[line.length] = blank ? ' ' : shown.c;
    if (blank) {
      open.last_blank = line.length;
      open.after_blank = reader.Position();
    }
    ++line.length;
  }
  return reader.Position();
}

// The last blank of a plain line that starts at `line_start`, from its end back.
void FindPlainBlank(OpenLine& open, size_t line_start) {
  const char* const chars = open.line.shown;
  for (int blank = open.line.length; blank > 0; --blank) {
    if (chars[blank - 1] == ' ') {
      open.last_blank = blank - 1;
      open.after_blank = line_start + static_cast<size_t>(blank);
      return;
    }
  }
}

// Past the rest of a word cut at the label's width, with the blank or line end after it.
size_t PastCutWord(std::string_view text, size_t at) {
  ShownTextReader reader(text, at);
  while (reader.More()) {
    const ShownCharacter shown = reader.Next();
    if (IsBlank(shown.c)) return reader.Position();
    if (IsLineEnd(shown.c)) return SkipLineEnd(text, reader.Position() - 1);
  }
  return text.size();
}

void Align(LabelLine& line, int width, LabelAlignment alignment) {
  const int spare = std::max(0, width - line.length);
  if (alignment == LabelAlignment::Right) line.column = static_cast<uint8_t>(spare);
  if (alignment == LabelAlignment::Centred) line.column = static_cast<uint8_t>(spare / 2);
}

}  // namespace

void VisitLabelLines(std::string_view text, TextForm form, int width, int height,
                     LabelAlignment alignment, LabelLineVisitor visit, void* context) {
  width = std::clamp(width, 0, console::kColumns);
  height = std::clamp(height, 0, console::kRows);
  if (width == 0) return;

  size_t at = 0;
  for (int emitted = 0; at < text.size() && emitted < height; ++emitted) {
    OpenLine open;
    const size_t line_start = at;
    at = form == TextForm::Plain ? FillPlain(open, text, at, width) : FillMarked(open, text, at, width);
    LabelLine& line = open.line;
    ShownTextReader rest(text, at);
    if (!rest.More()) {
      if (line.length == 0) return;  // nothing but marks was left
      at = text.size();
    } else if (const ShownCharacter next = rest.Next(); IsLineEnd(next.c)) {
      at = SkipLineEnd(text, rest.Position() - 1);
    } else if (IsBlank(next.c)) {
      // Full up to a blank: the line ends there, and the blank goes with it.
      at = rest.Position();
    } else {
      // Full, and the next character does not fit: the line breaks after its last blank,
      // or a word wider than the label is cut and the rest of it dropped.
      if (form == TextForm::Plain) FindPlainBlank(open, line_start);
      if (open.last_blank >= 0) {
        line.length = static_cast<uint8_t>(open.last_blank + 1);
        if (line.access_key_at != kNoAccessKey && line.access_key_at >= line.length) {
          line.access_key_at = kNoAccessKey;
        }
        at = open.after_blank;
      } else {
        at = PastCutWord(text, at);
      }
    }
    Align(line, width, alignment);
    visit(line, emitted, context);
  }
}

LabelLayout LayOutLabel(std::string_view text, int width, int height, LabelAlignment alignment) {
  LabelLayout layout;
  VisitLabelLines(
      text, FormOf(text), width, height, alignment,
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

// Line ends as blanks, at most one screen row. Menu entries and buttons with an access key
// are shown through it at every paint.
ShownCaption ShowCaption(std::string_view text) {
  ShownCaption caption;
  ShownTextReader reader(text);
  while (caption.length < console::kColumns && reader.More()) {
    const ShownCharacter shown = reader.Next();
    if (shown.marked && caption.access_key_at == kNoAccessKey) caption.access_key_at = caption.length;
    caption.chars[caption.length++] = IsLineEnd(shown.c) ? ' ' : shown.c;
  }
  return caption;
}

int CaptionLength(std::string_view text, TextForm form) {
  if (form == TextForm::Plain) return static_cast<int>(std::min<size_t>(text.size(), console::kColumns));
  int length = 0;
  for (ShownTextReader reader(text); length < console::kColumns && reader.More(); ++length) reader.Next();
  return length;
}

// Read up to the marked letter only: Alt+letter asks every control of the window. Only
// the first screen row of shown characters counts.
char AccessKeyOf(std::string_view text) {
  ShownTextReader reader(text);
  for (int shown = 0; shown < console::kColumns && reader.More(); ++shown) {
    const ShownCharacter c = reader.Next();
    if (c.marked) return IsLineEnd(c.c) ? ' ' : c.c;
  }
  return 0;
}

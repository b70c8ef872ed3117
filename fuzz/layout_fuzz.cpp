// Label layout, label painting and message-box layout over any text, any size and any
// position: no line is longer than its area, and nothing is drawn outside the control,
// its window or the screen.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "screens/forms/forms.h"
#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/private/cells/label_layout.h"
#include "screens/forms/private/cells/message_box_layout.h"
#include "screens/forms/private/state/paint.h"
#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/types/appearance.h"

namespace {

// Drives the forms' layout and painting code with arbitrary bytes and aborts on the first broken
// rule. The entry point resets the facility, then spends the first byte on choosing one of three
// checks, which reads the other bytes as sizes, positions and text. Two checks inspect the
// geometry a layout call returns; the third paints a window into off-screen cell buffers and
// compares them cell by cell. The window, its descriptions and two of the buffers are static and
// outlive a call, so they are refilled before each use.
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

void CheckLabelLayout(fuzz::Input& in) {
  // The signed cast lets negative sizes through: the word 0xFFFF becomes -1, and -1 % 120 stays
  // -1. Widths run from -119 to 119 and heights from -39 to 39.
  const int width = static_cast<int16_t>(in.Word()) % 120;
  const int height = static_cast<int16_t>(in.Word()) % 40;
  const auto alignment = static_cast<LabelAlignment>(in.Choose(4));
  const std::string_view text = in.Text(600);

  const LabelLayout layout = LayOutLabel(text, width, height, alignment);
  // The expected area is the requested one cut to the screen. A width of -5 gives 0, so any line
  // returned must be empty; a height of -5 allows no lines at all.
  const int shown_width = width < 0 ? 0 : (width > console::kColumns ? console::kColumns : width);
  const int shown_height = height < 0 ? 0 : (height > console::kRows ? console::kRows : height);
  FUZZ_CHECK(layout.line_count <= shown_height);
  for (int i = 0; i < layout.line_count; ++i) {
    const LabelLine& line = layout.lines[static_cast<size_t>(i)];
    FUZZ_CHECK(line.length <= shown_width);
    FUZZ_CHECK(line.column + line.length <= shown_width);
    FUZZ_CHECK(line.access_key_at == kNoAccessKey || line.access_key_at < line.length);
    for (char c : line.Text()) FUZZ_CHECK(!IsLineEnd(c));
  }

  if (IsPlainText(text)) {
    // The plain texts' own layout gives what the general one does; a trailing "&" marks
    // nothing and sends the text through the general one.
    const std::string marked = std::string(text) + "&";
    // The marked copy is a named string, so any views the layout keeps into it stay valid through
    // the comparison below.
    const LabelLayout general = LayOutLabel(marked, width, height, alignment);
    FUZZ_CHECK(general.line_count == layout.line_count);
    for (int i = 0; i < layout.line_count; ++i) {
      const LabelLine& a = layout.lines[static_cast<size_t>(i)];
      const LabelLine& b = general.lines[static_cast<size_t>(i)];
      FUZZ_CHECK(a.Text() == b.Text() && a.column == b.column && a.access_key_at == b.access_key_at);
    }
  }

  const ShownCaption caption = ShowCaption(text);
  FUZZ_CHECK(caption.length <= caption.chars.size());
  // Together with the length check above, this bounds the index used to read the key character out
  // of the caption two lines down.
  FUZZ_CHECK(caption.access_key_at == kNoAccessKey || caption.access_key_at < caption.length);
  const char key = AccessKeyOf(text);
  FUZZ_CHECK(key == (caption.access_key_at == kNoAccessKey ? 0 : caption.chars[caption.access_key_at]));
  // The length must come out the same whether the text is measured in its detected form or always
  // as marked text.
  FUZZ_CHECK(CaptionLength(text, FormOf(text)) == caption.length);
  FUZZ_CHECK(CaptionLength(text, TextForm::Marked) == caption.length);
}

bool SameCell(const CellScreen& a, const CellScreen& b, int row, int column) {
  return a.At(row, column) == b.At(row, column);
}

// A window with one label, both placed by the input, painted twice: with the text and
// with none. Only the label's cells may differ, and only the window's cells may be painted
// at all. The label's size is anything; the window's comes from the program's own
// descriptions, so it is at least big enough for its frame and title bar.
void CheckLabelPainting(fuzz::Input& in) {
  constexpr uint8_t kMinWindowHeight = 3;
  constexpr uint8_t kMinWindowWidth = 8;
  static ControlDescription controls[2];
  // Braced initialisers are evaluated left to right, so the input bytes map to fields in a fixed
  // order. Row and column may be anything up to 255, which can put the window partly or wholly off
  // the screen.
  controls[0] = ControlDescription{
      .kind = ControlKind::Window, .container = 0,
      .row = in.Byte(), .column = in.Byte(),
      .height = std::max(kMinWindowHeight, in.Byte()), .width = std::max(kMinWindowWidth, in.Byte()),
      .tab_position_or_state = 0, .back_colour = static_cast<TextColour>(in.Byte()), .fore_colour = static_cast<TextColour>(in.Byte()),
      .flags = static_cast<uint16_t>(kVisible | kEnabled | (in.Flag() ? kSystemMenuBox : 0)),
      .name = "Fuzzed", .text = "", .border_style = static_cast<WindowBorder>(in.Choose(4)),
      .alignment = LabelAlignment::Left};
  controls[1] = ControlDescription{
      .kind = ControlKind::Label, .container = 0,
      .row = in.Byte(), .column = in.Byte(), .height = in.Byte(), .width = in.Byte(),
      .tab_position_or_state = 0, .back_colour = static_cast<TextColour>(in.Byte()), .fore_colour = static_cast<TextColour>(in.Byte()),
      .flags = kVisible | kEnabled, .name = "Label", .text = "",
      .border_style = WindowBorder::None, .alignment = static_cast<LabelAlignment>(in.Choose(4))};
  // The caption too is the program's own, and fits its title bar.
  controls[0].text = in.Text(controls[0].width - kMinWindowWidth);
  // Constructed on the first call only, which is why the array it is built from is static too and
  // is refilled in place.
  static const WindowDescription description{controls, {}};

  static forms_detail::WindowInstance window;
  // Drops what the previous input left, including text views into bytes that may be gone. It also
  // leaves the label's text at its default for the first paint.
  window = forms_detail::WindowInstance{};
  window.description = &description;
  window.control_count = 2;
  window.controls[0].text = controls[0].text;
  window.controls[0].flags = controls[0].flags;
  window.controls[1].flags = controls[1].flags;
  window.state = static_cast<WindowState>(in.Choose(3));
  const forms_detail::WindowActivity activity =
      in.Flag() ? forms_detail::WindowActivity::Active : forms_detail::WindowActivity::Inactive;

  static CellScreen without_text, with_text;
  // The static buffer may still carry a clip from an earlier call, so that goes before the fill.
  without_text.ClearClip();
  without_text.Clear(0x5A);
  with_text = without_text;
  // All three buffers start equal, so a cell that differs from this copy has been painted.
  const CellScreen untouched = without_text;

  forms_detail::PaintWindow(without_text, window, activity);
  // The text is the only thing changed between the two paints, so any difference between them
  // comes from it.
  window.controls[1].text = in.Rest();
  forms_detail::PaintWindow(with_text, window, activity);

  const CellRect window_area = forms_detail::WindowRect(window);
  // The label may be larger than its window or start beyond it, so only the part inside its
  // container counts.
  const CellRect label_area = forms_detail::ControlRect(window, 1)
                                  .Intersect(forms_detail::ContainerInside(window, 1));
  for (int row = 0; row < console::kRows; ++row) {
    for (int column = 0; column < console::kColumns; ++column) {
      if (!window_area.Contains(row, column) && !SameCell(with_text, untouched, row, column)) {
        std::fprintf(stderr, "cell %d,%d outside the window %d,%d %dx%d (state %d)\n", row, column,
                     window_area.row, window_area.column, window_area.height, window_area.width,
                     static_cast<int>(window.state));
        fuzz::Fail("a cell outside the window was painted");
      }
      // Comparing the two paints cancels out the frame, title and background, which both contain.
      if (!label_area.Contains(row, column) && !SameCell(with_text, without_text, row, column)) {
        std::fprintf(stderr, "cell %d,%d outside the label %d,%d %dx%d\n", row, column,
                     label_area.row, label_area.column, label_area.height, label_area.width);
        fuzz::Fail("the label's text reached a cell outside the label");
      }
    }
  }
}

// Shared edges count as inside. An empty rectangle must still have its corner within the outer
// one.
bool Within(const CellRect& inner, const CellRect& outer) {
  return inner.row >= outer.row && inner.column >= outer.column && inner.Bottom() <= outer.Bottom() &&
         inner.Right() <= outer.Right();
}

void CheckMessageBoxLayout(fuzz::Input& in) {
  const std::string_view title = in.Text(120);
  // Takes all remaining bytes, so the title has to be read first.
  const std::string_view text = in.Rest();
  const MessageBoxGeometry g = LayOutMessageBox(text, title);
  using namespace message_box_layout;
  FUZZ_CHECK(g.text_width >= kMinTextWidth && g.text_width <= kMaxTextWidth);
  FUZZ_CHECK(g.line_count >= 0 && g.line_count <= kMaxTextLines);
  FUZZ_CHECK(g.text_height == g.line_count);
  FUZZ_CHECK(Within(g.box, kWholeScreen));
  FUZZ_CHECK(Within(g.text_area, g.box.Inner()));
  FUZZ_CHECK(Within(g.button, g.box.Inner()));
  // The button may start on the row right after the text but never overlap it.
  FUZZ_CHECK(g.button.row >= g.text_area.Bottom());
  FUZZ_CHECK(g.text_area.width == g.text_width && g.text_area.height == g.text_height);
  for (int i = 0; i < g.line_count; ++i) {
    const std::string_view line = g.lines[static_cast<size_t>(i)];
    FUZZ_CHECK(line.size() <= static_cast<size_t>(g.text_width));
    if (!line.empty()) {
      // Lines must be slices of the caller's text, not copies. An empty line is exempt, as its
      // pointer need not point there.
      FUZZ_CHECK(line.data() >= text.data() && line.data() + line.size() <= text.data() + text.size());
    }
    for (char c : line) FUZZ_CHECK(!IsLineEnd(c));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Many inputs run in one process, so facility state from the last one must not affect this one.
  ResetFormsFacility();
  fuzz::Input in(data, size);
  // An empty input reads as zero and runs the label layout with no text and no area.
  switch (in.Choose(3)) {
    case 0: CheckLabelLayout(in); break;
    case 1: CheckLabelPainting(in); break;
    default: CheckMessageBoxLayout(in); break;
  }
  return 0;
}

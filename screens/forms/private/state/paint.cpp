#include "screens/forms/private/state/paint.h"

#include <algorithm>
#include <array>

#include "platform/console.h"
#include "screens/forms/private/cells/label_layout.h"
#include "screens/forms/private/cells/text_wrap.h"
#include "screens/forms/private/state/appearance_table.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/list_box.h"
#include "screens/forms/private/state/menu_state.h"
#include "screens/forms/private/state/window_instance.h"

namespace {

using namespace forms_detail;

// Nothing of the facility's covers these cells: plain light grey on black.
constexpr uint8_t kDesktopAttribute = MakeAttribute(TextColour::Black, TextColour::LightGrey);

uint8_t Colour(AppearanceIndex index) { return Appearance(index); }

// Whether some cell lies in all three rectangles.
bool AllOverlap(const CellRect& a, const CellRect& b, const CellRect& c) {
  // Pairs compared in line: a list of three costs a call per side.
  const int top = std::max(std::max(a.row, b.row), c.row);
  const int bottom = std::min(std::min(a.Bottom(), b.Bottom()), c.Bottom());
  const int left = std::max(std::max(a.column, b.column), c.column);
  const int right = std::min(std::min(a.Right(), b.Right()), c.Right());
  return top < bottom && left < right;
}

uint8_t Background(const ControlDescription& d) { return static_cast<uint8_t>(d.back_colour); }
uint8_t Foreground(const ControlDescription& d) { return static_cast<uint8_t>(d.fore_colour); }

// A control's text colour as shown: its own, or the disabled one.
uint8_t ShownForeground(const WindowInstance& window, int control) {
  return IsEnabled(window, control) ? Foreground(window.Describe(control))
                                    : Colour(AppearanceIndex::DisabledForeground);
}

// Writes a text as it shows, its access-key letter (at `access_key_at`, or none) in the
// access-key colour on the same back. Captions, label lines and menu entries all show
// their access keys so. In line: a caption is written at every paint of a button.
[[gnu::always_inline]] inline void WriteShownText(CellScreen& screen, int row, int column,
                                                  std::string_view shown, uint8_t access_key_at,
                                                  uint8_t attribute) {
  screen.Write(row, column, shown, attribute);
  if (access_key_at == kNoAccessKey) return;
  screen.Put(row, column + access_key_at, static_cast<uint8_t>(shown[access_key_at]),
             MakeAttribute(static_cast<uint8_t>(attribute >> 4),
                           Colour(AppearanceIndex::AccessKeyForeground)));
}

// Writes a caption straight from its text: centred on the `width` cells from `column`
// (CaptionStart), its length as it shows; one clipped write, then the access key over it.
// `form`: the text's.
void WriteCaption(CellScreen& screen, int row, int column, std::string_view text, TextForm form,
                  uint8_t attribute, int width = 0) {
  if (form == TextForm::Plain) {
    const size_t length = std::min<size_t>(text.size(), console::kColumns);
    return WriteShownText(screen, row, CaptionStart(column, width, static_cast<int>(length)),
                          {text.data(), length}, kNoAccessKey, attribute);
  }
  const ShownCaption shown = ShowCaption(text);
  WriteShownText(screen, row, CaptionStart(column, width, shown.length), shown.Text(),
                 shown.access_key_at, attribute);
}

void PaintTitleLine(CellScreen& screen, const WindowInstance& window, const CellRect& rect,
                    bool active) {
  const ControlDescription& d = window.Describe(0);
  const std::string_view caption = window.controls[0].text;
  const TextForm form = window.controls[0].text_form;
  const int caption_length = CaptionLength(caption, form);
  const CellRect bar{rect.row, rect.column + 1, 1, std::max(0, rect.width - 2)};
  int first_free = bar.column;
  uint8_t caption_attribute = MakeAttribute(Background(d), Foreground(d));

  if (active) {
    caption_attribute = MakeAttribute(Colour(AppearanceIndex::TitleBackground),
                                      Colour(AppearanceIndex::TitleForeground));
    screen.Fill(bar, ' ', caption_attribute);
    if (HasSystemMenu(window)) {
      const CellRect box = SystemMenuBoxRect(window);
      const uint8_t frame = MakeAttribute(Colour(AppearanceIndex::FrameBackground),
                                          Colour(AppearanceIndex::FrameForeground));
      screen.Put(box.row, box.column, '[', frame);
      screen.Put(box.row, box.column + 1, glyph::kSystemMenuMark, frame);
      screen.Put(box.row, box.column + 2, ']', frame);
      first_free = box.Right() + 1;
    }
  }
  if (caption_length == 0) return;
  // Centred in the top line, moved right of the system-menu box where it would cover it.
  int column = bar.column + (bar.width - caption_length) / 2;
  column = std::max(column, first_free);
  // A caption longer than the bar, blanks around it included, stays within the bar.
  const CellScreen::NarrowedClip within(screen, bar);
  if (!active) {
    screen.Put(rect.row, column - 1, ' ', caption_attribute);
    screen.Put(rect.row, column + caption_length, ' ', caption_attribute);
  }
  WriteCaption(screen, rect.row, column, caption, form, caption_attribute);
}

// Clears a frame or list box to its colours and draws its single-line border; returns
// the attribute it used.
uint8_t PaintBorderedControl(CellScreen& screen, const WindowInstance& window, int control,
                             const CellRect& rect) {
  const uint8_t attribute =
      MakeAttribute(Background(window.Describe(control)), ShownForeground(window, control));
  screen.Fill(rect, ' ', attribute);
  screen.Box(rect, glyph::kSingle, attribute);
  return attribute;
}

void PaintFrameControl(CellScreen& screen, const WindowInstance& window, int control,
                       const CellRect& rect) {
  const uint8_t attribute = PaintBorderedControl(screen, window, control, rect);
  const ControlState& state = window.controls[static_cast<size_t>(control)];
  const std::string_view caption = state.text;
  const int caption_length = CaptionLength(caption, state.text_form);
  if (caption_length > 0) {
    // Between the corners: a caption wider than the frame stays within what a change
    // of the frame damages.
    const CellScreen::NarrowedClip within(screen, {rect.row, rect.column + 1, 1, std::max(0, rect.width - 2)});
    screen.Put(rect.row, rect.column + 1, ' ', attribute);
    WriteCaption(screen, rect.row, rect.column + 2, caption, state.text_form, attribute);
    screen.Put(rect.row, rect.column + 2 + caption_length, ' ', attribute);
  }
}

void PaintLabel(CellScreen& screen, const WindowInstance& window, int control,
                const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t attribute = MakeAttribute(Background(d), ShownForeground(window, control));
  // The label cleared in one go, then each line written over it as it is laid out: no
  // whole layout built, and no fills beside and below the lines one by one. The layout
  // keeps every line within the label's width and height, so the clip needs no
  // narrowing to the label.
  screen.Fill(rect, ' ', attribute);
  struct Drawing {
    CellScreen& screen;
    int row, column;
    uint8_t attribute;
  } drawing{screen, rect.row, rect.column, attribute};
  // Laid out no further than the last row the clip reaches: the lines below would not show.
  const ControlState& state = window.controls[static_cast<size_t>(control)];
  VisitLabelLines(
      state.text, state.text_form, d.width,
      std::min<int>(d.height, screen.Clip().Bottom() - rect.row), d.alignment,
      [](const LabelLine& line, int index, void* context) {
        const Drawing& to = *static_cast<const Drawing*>(context);
        WriteShownText(to.screen, to.row + index, to.column + line.column, line.Text(),
                       line.access_key_at, to.attribute);
      },
      &drawing);
}

void PaintButton(CellScreen& screen, const WindowInstance& window, int control,
                 const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t back = Background(d);
  const uint8_t caption_colour = IsEnabled(window, control)
                                     ? Colour(AppearanceIndex::ButtonCaption)
                                     : Colour(AppearanceIndex::DisabledForeground);
  const uint8_t face = MakeAttribute(back, caption_colour);
  const bool focused = window.focus == control;
  // The border draws every cell of the edges itself; the focus line repainted on its own
  // reaches none of them. The Enter button's mark: a double-line outline.
  const CellRect inner = rect.Inner();
  const bool within_inner = inner.Covers(screen.Clip());
  if (!within_inner) {
    const bool enter_button = (window.controls[static_cast<size_t>(control)].flags & kEnterButton) != 0;
    screen.Box(rect, enter_button ? glyph::kDouble : glyph::kSingle, face);
  }

  // What the focus changes lies within ButtonFocusCueRect, all that a focus move damages:
  // the inside's first line in the focus colours, each cell filled once.
  const uint8_t caption_attribute = focused ? MakeAttribute(caption_colour, back) : face;
  const int face_from = focused ? 1 : 0;
  if (inner.height > face_from) {
    screen.Fill({inner.row + face_from, inner.column, inner.height - face_from, inner.width}, ' ', face);
  }
  if (focused) screen.Fill({inner.row, inner.column, 1, inner.width}, ' ', caption_attribute);
  const ControlState& state = window.controls[static_cast<size_t>(control)];
  const CaptionLine line = ButtonCaptionLine(rect);
  // The caption stays within the inside, where the clip may lie already.
  if (within_inner) {
    return WriteCaption(screen, line.row, line.column, state.text, state.text_form,
                        caption_attribute, line.width);
  }
  const CellScreen::NarrowedClip within(screen, inner);
  WriteCaption(screen, line.row, line.column, state.text, state.text_form, caption_attribute,
               line.width);
}

// The lines of a list box's inside that the clip, within the inside, reaches: each filled
// once, in the current item's colours or the list's, and its item written over it.
void PaintListLines(CellScreen& screen, const WindowInstance& window, int control,
                    const CellRect& inside, const ListItems* list, uint8_t attribute) {
  const ControlDescription& d = window.Describe(control);
  const CellRect lines = screen.Clip();
  const bool focused = window.focus == control;
  for (int line = lines.row - inside.row; line < lines.Bottom() - inside.row; ++line) {
    const int item = list == nullptr ? -1 : list->top + line;
    const bool has_item = item >= 0 && item < list->count;
    const uint8_t item_attribute = has_item && focused && item == list->current
                                       ? MakeAttribute(Foreground(d), Background(d))
                                       : attribute;
    screen.Fill({inside.row + line, inside.column, 1, inside.width}, ' ', item_attribute);
    if (has_item) {
      screen.Write(inside.row + line, inside.column, list->items[static_cast<size_t>(item)],
                   item_attribute);
    }
  }
}

void PaintListBox(CellScreen& screen, const WindowInstance& window, int control,
                  const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t attribute = MakeAttribute(Background(d), ShownForeground(window, control));
  // The border draws every cell of the edges itself, and each line of the inside is
  // filled once: lines repainted on their own (a focus move, an item added) reach
  // neither the border nor the scroll bar in it, and need no narrower clip.
  const CellRect inside = rect.Inner();
  const ListItems* list = ListOf(window, control);
  if (inside.Covers(screen.Clip())) return PaintListLines(screen, window, control, inside, list, attribute);
  screen.Box(rect, glyph::kSingle, attribute);
  {
    const CellScreen::NarrowedClip within(screen, inside);
    PaintListLines(screen, window, control, inside, list, attribute);
  }
  if (list == nullptr) return;

  // The scroll bar stands in the right border line once the items do not all fit.
  const int bar_column = rect.Right() - 1;
  const CellRect& clip = screen.Clip();
  if (!ShowsScrollBar(*list, inside.height) || bar_column < clip.column || bar_column >= clip.Right()) {
    return;
  }
  screen.Put(inside.row, bar_column, glyph::kArrowUp, attribute);
  screen.Put(inside.Bottom() - 1, bar_column, glyph::kArrowDown, attribute);
  screen.Fill({inside.row + 1, bar_column, inside.height - 2, 1}, glyph::kScrollTrack, attribute);
  screen.Put(inside.row + 1 + ScrollThumbOffset(*list, inside.height), bar_column,
             glyph::kScrollThumb, attribute);
}

// A message box's text area: the description's text, which may be longer than a
// control's own text, broken by the message-box rule at the area's width.
void PaintMessageText(CellScreen& screen, const WindowInstance& window, int control,
                      const CellRect& rect) {
  const ControlDescription& d = window.Describe(control);
  const uint8_t attribute = MakeAttribute(Background(d), Foreground(d));
  screen.Fill(rect, ' ', attribute);
  const CellScreen::NarrowedClip within(screen, rect);
  // The message box's own text area shows its lines as the box's layout broke them; only
  // one of another window would be broken here.
  const MessageBoxState& box = Facility().message_box;
  const WrappedText* text = &box.text_lines;
  WrappedText own;
  if (window.description != &box.window) {
    own = WrapText(d.text, rect.width);
    text = &own;
  }
  for (int i = 0; i < text->line_count; ++i) {
    screen.Write(rect.row + i, rect.column, text->lines[static_cast<size_t>(i)], attribute);
  }
}

// `rect` is the control's ControlRect, which the painter has worked out already.
void PaintControl(CellScreen& screen, const WindowInstance& window, int control,
                  const CellRect& rect) {
  switch (window.Describe(control).kind) {
    case ControlKind::Frame: PaintFrameControl(screen, window, control, rect); break;
    case ControlKind::Label: PaintLabel(screen, window, control, rect); break;
    case ControlKind::PushButton: PaintButton(screen, window, control, rect); break;
    case ControlKind::ListBox: PaintListBox(screen, window, control, rect); break;
    case ControlKind::MessageText: PaintMessageText(screen, window, control, rect); break;
    case ControlKind::Window: break;
  }
}

void PaintSystemMenu(CellScreen& screen, const MenuState& menu) {
  const uint8_t back = Colour(AppearanceIndex::MenuBackground);
  const uint8_t fore = Colour(AppearanceIndex::MenuForeground);
  const uint8_t normal = MakeAttribute(back, fore);
  // Every cell is drawn once: the lines, then each entry's row across the inside (the
  // menu is as high as its entries and its two lines).
  screen.Box(menu.rect, glyph::kSingle, normal);
  const CellRect inside = menu.rect.Inner();
  for (size_t i = 0; i < kMenuEntries.size(); ++i) {
    const MenuEntry& entry = kMenuEntries[i];
    const int row = inside.row + static_cast<int>(i);
    if (entry.caption.empty()) {  // a separator
      screen.Fill({row, inside.column, 1, inside.width}, glyph::kSingle.horizontal, normal);
      screen.Put(row, menu.rect.column, glyph::kSeparatorLeft, normal);
      screen.Put(row, menu.rect.Right() - 1, glyph::kSeparatorRight, normal);
      continue;
    }
    const bool highlighted = static_cast<int>(i) == menu.highlighted;
    uint8_t attribute =
        entry.enabled ? normal : MakeAttribute(back, Colour(AppearanceIndex::DisabledForeground));
    if (highlighted) attribute = MakeAttribute(fore, back);
    screen.Fill({row, inside.column, 1, inside.width}, ' ', attribute);
    // Only an entry that can be chosen shows its access key.
    WriteShownText(screen, row, inside.column + 1, entry.caption,
                   entry.enabled ? entry.access_key_at : kNoAccessKey, attribute);
    screen.Write(row, inside.Right() - 1 - static_cast<int>(entry.shortcut.size()), entry.shortcut,
                 attribute);
  }
}

// The visible windows back to front, with where each stands and which is active: worked
// out once for all the areas that one painting repaints.
struct WindowStack {
  std::array<const WindowInstance*, capacity::kLoadedWindows> windows{};
  std::array<CellRect, capacity::kLoadedWindows> rects{};
  int count = 0;
  const WindowInstance* active = nullptr;
};

WindowStack VisibleWindowStack() {
  WindowStack stack;
  stack.count = VisibleWindowsBackToFront(stack.windows);
  for (int i = 0; i < stack.count; ++i) {
    stack.rects[static_cast<size_t>(i)] = WindowRect(*stack.windows[static_cast<size_t>(i)]);
  }
  stack.active = ActiveWindow();
  return stack;
}

void PaintWindowAt(CellScreen& screen, const WindowInstance& window, const CellRect& rect,
                   bool active);

// The bare screen in the area, but for the cells a window overlapping it paints over
// anyway (the first one found, a message box over the desktop).
void FillDesktop(CellScreen& screen, const CellRect& area, const WindowStack& stack) {
  CellRect hole{};
  for (int i = 0; i < stack.count && hole.Empty(); ++i) {
    hole = stack.rects[static_cast<size_t>(i)].Intersect(area);
  }
  if (hole.Empty()) return screen.Fill(area, ' ', kDesktopAttribute);
  screen.Fill({area.row, area.column, hole.row - area.row, area.width}, ' ', kDesktopAttribute);
  screen.Fill({hole.Bottom(), area.column, area.Bottom() - hole.Bottom(), area.width}, ' ',
              kDesktopAttribute);
  screen.Fill({hole.row, area.column, hole.height, hole.column - area.column}, ' ', kDesktopAttribute);
  screen.Fill({hole.row, hole.Right(), hole.height, area.Right() - hole.Right()}, ' ',
              kDesktopAttribute);
}

// Repaints one damaged area: from the front-most window that covers all of it (or the
// bare screen when none does) up to the front, then the open menu, all within the area;
// an area within the open menu, the menu alone.
[[gnu::noinline]] void PaintArea(CellScreen& screen, const CellRect& area, const WindowStack& stack) {
  screen.SetClip(area);
  const MenuState& menu = Facility().menu;
  const bool menu_shows = menu.owner != nullptr && menu.rect.Overlaps(area);
  // The menu paints every cell of its rectangle: what it covers needs no painting.
  if (!menu_shows || !menu.rect.Covers(area)) {
    int first = 0;
    bool bare = true;
    for (int i = stack.count - 1; i >= 0; --i) {
      if (stack.rects[static_cast<size_t>(i)].CoversInline(area)) {
        first = i;
        bare = false;
        break;
      }
    }
    if (bare) FillDesktop(screen, area, stack);
    for (int i = first; i < stack.count; ++i) {
      const WindowInstance& window = *stack.windows[static_cast<size_t>(i)];
      const CellRect& rect = stack.rects[static_cast<size_t>(i)];
      // The window found to cover the area overlaps it without asking.
      if ((i == first && !bare) || rect.Overlaps(area)) {
        PaintWindowAt(screen, window, rect, &window == stack.active);
      }
    }
  }
  if (menu_shows) PaintSystemMenu(screen, menu);
}

void PaintControlsFrom(CellScreen& screen, const WindowInstance& window,
                       const CellRect& window_inside, int first);

struct Covering {
  int control;  // 0: none
  bool alone;   // no control painted after it reaches the clip
};

// The last control placed in the window itself that paints every cell of its rectangle
// and covers all of the clip, or 0: nothing painted before it in the window shows. A
// list line, a result label or a button's focus line repainted on its own then costs
// that control alone, and the walk that finds it, from the last control back, has
// already seen whether any control painted after it reaches the clip.
Covering CoveringControl(const WindowInstance& window, const CellRect& window_inside,
                         const CellRect& clip) {
  if (clip.height <= 0 || clip.width <= 0 || !window_inside.CoversInline(clip)) return {0, false};
  // The clip in the window inside's own coordinates, those of its controls' places.
  const int top = clip.row - window_inside.row;
  const int left = clip.column - window_inside.column;
  const int bottom = top + clip.height;
  const int right = left + clip.width;
  bool later_reaches = false;
  const ControlDescription* const first = window.description->controls.data() + 1;
  for (const ControlDescription* c = first + (window.control_count - 1); c-- != first;) {
    // Most controls lie above or below the clip: that is tested first. A control in a
    // frame is taken to reach it, its place not being worked out here.
    if (c->container == 0 && (c->row + c->height <= top || c->row >= bottom)) continue;
    const bool in_window = c->container == 0;
    if (in_window && (c->column >= right || c->column + c->width <= left)) continue;
    if (c->kind != ControlKind::Label && c->kind != ControlKind::PushButton &&
        c->kind != ControlKind::ListBox && c->kind != ControlKind::MessageText) {
      continue;  // frames are painted before all the others; a window entry paints nothing
    }
    const int i = static_cast<int>(c - first) + 1;
    if (in_window && c->row <= top && c->column <= left && c->row + c->height >= bottom &&
        c->column + c->width >= right && IsShown(window, i)) {
      return {i, !later_reaches};
    }
    later_reaches = true;
  }
  return {0, false};
}

// One window whose rectangle is `rect`, whole as far as the screen's clip reaches.
void PaintWindowAt(CellScreen& screen, const WindowInstance& window, const CellRect& rect,
                   bool active) {
  const ControlDescription& d = window.Describe(0);
  const CellRect window_inside = WindowInside(window, rect);
  const Covering covering = window.state == WindowState::Minimised
                                ? Covering{0, false}
                                : CoveringControl(window, window_inside, screen.Clip());
  // The clip lies within the window's inside then: no narrowing needed.
  if (covering.alone) {
    return PaintControl(screen, window, covering.control,
                        PlacedIn(window_inside, window.Describe(covering.control)));
  }
  if (covering.control > 0) return PaintControlsFrom(screen, window, window_inside, covering.control);
  const uint8_t own = MakeAttribute(Background(d), Foreground(d));
  // A border draws every cell of the edges itself.
  screen.Fill(window_inside, ' ', own);
  if (HasBorder(window)) {
    const bool double_line = d.border_style == WindowBorder::FixedDouble;
    const uint8_t frame = active ? MakeAttribute(Colour(AppearanceIndex::FrameBackground),
                                                 Colour(AppearanceIndex::FrameForeground))
                                 : own;
    screen.Box(rect, active && double_line ? glyph::kDouble : glyph::kSingle, frame);
    // Between the corners, which the box has drawn: a side repainted alone reaches no
    // further into the top line.
    if (screen.Clip().Overlaps({rect.row, rect.column + 1, 1, rect.width - 2})) {
      PaintTitleLine(screen, window, rect, active);
    }
  }
  if (window.state == WindowState::Minimised) return;
  PaintControlsFrom(screen, window, window_inside, 1);
}

}  // namespace

namespace forms_detail {

void PaintWindow(CellScreen& screen, const WindowInstance& window, bool active) {
  PaintWindowAt(screen, window, WindowRect(window), active);
}

}  // namespace forms_detail

namespace {

// Containers first: a frame's controls are painted over it, from `first` on. Only the
// controls that reach into the clip are painted at all; on a 386, finding them is most
// of what painting a small change costs, so a control placed in the window itself is
// found from the window's inside, worked out once.
void PaintControlsFrom(CellScreen& screen, const WindowInstance& window,
                       const CellRect& window_inside, int first) {
  const CellRect clip = screen.Clip();
  const CellRect reach = window_inside.Intersect(clip);  // where its own controls may paint
  if (reach.Empty()) return;
  // The reach in the window inside's own coordinates, those of its controls' places.
  const int top = reach.row - window_inside.row;
  const int left = reach.column - window_inside.column;
  const int bottom = top + reach.height;
  const int right = left + reach.width;
  // The clip narrowed to the window's inside once for all the controls placed in it, and
  // further only for those in a frame.
  const CellScreen::NarrowedClip within_window(screen, window_inside);
  for (int pass = first > 1 ? 1 : 0; pass < 2; ++pass) {
    for (int i = first; i < window.control_count; ++i) {
      const ControlDescription& c = window.Describe(i);
      if ((c.kind == ControlKind::Frame) != (pass == 0)) continue;
      const bool in_window = c.container == 0;
      if (in_window && (c.height == 0 || c.width == 0 || c.row >= bottom || c.row + c.height <= top ||
                        c.column >= right || c.column + c.width <= left)) {
        continue;
      }
      const CellRect inside = in_window ? window_inside : ContainerInside(window, i);
      const CellRect rect = PlacedIn(inside, c);
      if (!in_window && !AllOverlap(rect, inside, clip)) continue;
      if (!IsShown(window, i)) continue;
      if (in_window) {
        PaintControl(screen, window, i, rect);
        continue;
      }
      const CellScreen::NarrowedClip within(screen, inside);
      PaintControl(screen, window, i, rect);
    }
  }
}

}  // namespace

namespace forms_detail {

void PaintEverything(CellScreen& screen) {
  PaintArea(screen, kWholeScreen, VisibleWindowStack());
}

void ShowChanges() {
  FacilityState& state = Facility();
  CoveredCells& covered = state.covered;
  if (!state.screen_taken) {
    state.damage.Clear();  // everything is painted anew when the screen is taken
    covered.over = nullptr;
    covered.put_back = false;
    return;
  }
  int first_row = console::kRows;
  int end_row = 0;
  if ((covered.over != nullptr || covered.put_back) && state.damage.Covers(kWholeScreen)) {
    // Everything repainted (the colours or the screen changed): no kept cell still holds.
    covered.over = nullptr;
    covered.put_back = false;
  }
  if (covered.put_back) {
    covered.put_back = false;
    state.screen.CopyIn(covered.rect, covered.cells.data());
    first_row = covered.rect.row;
    end_row = covered.rect.Bottom();
  }
  if (state.damage.Empty() && first_row >= end_row) return;
  const WindowStack stack = VisibleWindowStack();
  for (const CellRect& area : state.damage.Areas()) {
    PaintArea(state.screen, area, stack);
    first_row = std::min(first_row, area.row);
    end_row = std::max(end_row, area.Bottom());
  }
  state.damage.Clear();
  // Only the damaged rows can have changed: the console compares no others.
  console::ShowScreen(state.screen.AllCells(), first_row, end_row);
}

}  // namespace forms_detail

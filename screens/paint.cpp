/*
 * Redraws the whole screen from the facility's window state into one cell buffer, then hands that
 * buffer to the console. RepaintScreen picks the visible windows, sorts them by activation and
 * calls PaintWindow for each from the bottom up, so later windows cover earlier ones; the system
 * menu goes on last. PaintWindow draws background, border and title, then sets a clip for each
 * shown control and calls the painter for its kind. The painters only read the window, so a
 * changed window shows its new state at the next RepaintScreen.
 */
#include "screens/paint.h"

#include <algorithm>
#include <utility>
#include <array>

#include "screens/appearance.h"
#include "screens/focus.h"
#include "screens/label_layout.h"
#include "screens/list_box.h"
#include "screens/message_box_text.h"
#include "screens/system_menu.h"
#include "screens/window_instance.h"

namespace {

using namespace forms_detail;

CellScreen Screen;

// Nothing of the facility's covers these cells: plain light grey on black.
constexpr uint8_t kDesktopAttribute = MakeAttribute(0, 7);

uint8_t Colour(AppearanceIndex index) { return Appearance(index); }

uint8_t Background(const ControlDescription& d) { return d.back_colour; }

uint8_t TextColour(const WindowInstance& window, int control) {
  return IsEnabled(window, control) ? window.Describe(control).fore_colour
                                    : Colour(AppearanceIndex::DisabledForeground);
}

// Writes a caption, its access-key letter in the access-key colour on the same back.
void WriteCaption(CellScreen& screen, int row, int column, const ShownCaption& caption,
                  uint8_t attribute) {
  for (int i = 0; i < caption.length; ++i) {
    uint8_t cell_attribute = attribute;
    // kNoAccessKey is 0xFF and a caption's length is at most 255, so an index never equals it and
    // an unmarked caption gets no coloured letter.
    if (i == caption.access_key_at) {
      // The high four bits of an attribute are its background, so 0x70 gives 7: the letter keeps
      // the back it stands on, even in a focused button's swapped colours.
      cell_attribute = MakeAttribute(static_cast<uint8_t>(attribute >> 4),
                                     Colour(AppearanceIndex::AccessKeyForeground));
    }
    screen.Put(row, column + i, static_cast<uint8_t>(caption.chars[static_cast<size_t>(i)]),
               cell_attribute);
  }
}

void PaintTitleLine(CellScreen& screen, const WindowInstance& window, bool active) {
  const CellRect rect = WindowRect(window);
  const ControlDescription& d = window.Describe(0);
  const ShownCaption caption = ShowCaption(window.controls[0].text);
  // The top line without its corners: a window at column 10 and 30 wide has a bar from column 11,
  // 28 wide. The max keeps a very narrow window from giving a negative width.
  const CellRect bar{rect.row, rect.column + 1, 1, std::max(0, rect.width - 2)};
  int first_free = bar.column;
  uint8_t caption_attribute = MakeAttribute(Background(d), d.fore_colour);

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
      // Right() is the column just past the box, so one cell of title colour stays between box and
      // caption.
      first_free = box.Right() + 1;
    }
  }
  if (caption.length == 0) return;
  // Centred in the top line, moved right of the system-menu box where it would cover it.
  int column = bar.column + (bar.width - caption.length) / 2;
  // A caption of 40 in a bar of 28 at column 11 would be centred at 11 - 6 = 5; this brings it
  // back to 11, so a long caption keeps its beginning and loses its end to the clip.
  column = std::max(column, first_free);
  // A caption longer than the bar, blanks around it included, stays within the bar.
  screen.SetClip(bar.Intersect(screen.Clip()));
  // An inactive title stands in the border line itself, so a blank on each side parts it from the
  // line.
  if (!active) {
    screen.Put(rect.row, column - 1, ' ', caption_attribute);
    screen.Put(rect.row, column + caption.length, ' ', caption_attribute);
  }
  WriteCaption(screen, rect.row, column, caption, caption_attribute);
  screen.ClearClip();
}

// Clears a frame or list box to its colours and draws its single-line border; returns
// the attribute it used.
uint8_t PaintBorderedControl(CellScreen& screen, const WindowInstance& window, int control,
                             const CellRect& rect) {
  const uint8_t attribute =
      MakeAttribute(Background(window.Describe(control)), TextColour(window, control));
  screen.Fill(rect, ' ', attribute);
  screen.Box(rect, glyph::kSingle, attribute);
  return attribute;
}

void PaintFrameControl(CellScreen& screen, const WindowInstance& window, int control) {
  const CellRect rect = ControlRect(window, control);
  const uint8_t attribute = PaintBorderedControl(screen, window, control, rect);
  const ShownCaption caption = ShowCaption(window.controls[static_cast<size_t>(control)].text);
  if (caption.length > 0) {
    // The caption replaces part of the top border: a blank at column + 1, the text from column + 2
    // and a blank after it, with the left corner kept.
    screen.Put(rect.row, rect.column + 1, ' ', attribute);
    WriteCaption(screen, rect.row, rect.column + 2, caption, attribute);
    screen.Put(rect.row, rect.column + 2 + caption.length, ' ', attribute);
  }
}

void PaintLabel(CellScreen& screen, const WindowInstance& window, int control) {
  const ControlDescription& d = window.Describe(control);
  const CellRect rect = ControlRect(window, control);
  const uint8_t attribute = MakeAttribute(Background(d), TextColour(window, control));
  const uint8_t access = MakeAttribute(Background(d), Colour(AppearanceIndex::AccessKeyForeground));
  screen.Fill(rect, ' ', attribute);
  const LabelLayout layout = LayOutLabel(window.controls[static_cast<size_t>(control)].text,
                                         d.width, d.height, d.alignment);
  const CellRect outer = screen.Clip();
  // Narrows the clip PaintWindow set for the container, so the label stays within both.
  screen.SetClip(rect.Intersect(outer));
  for (int i = 0; i < layout.line_count; ++i) {
    const LabelLine& line = layout.lines[static_cast<size_t>(i)];
    for (int c = 0; c < line.length; ++c) {
      screen.Put(rect.row + i, rect.column + line.column + c,
                 static_cast<uint8_t>(line.chars[static_cast<size_t>(c)]),
                 c == line.access_key_at ? access : attribute);
    }
  }
  screen.SetClip(outer);
}

void PaintButton(CellScreen& screen, const WindowInstance& window, int control) {
  const ControlDescription& d = window.Describe(control);
  const CellRect rect = ControlRect(window, control);
  const uint8_t back = Background(d);
  const uint8_t caption_colour = IsEnabled(window, control)
                                     ? Colour(AppearanceIndex::ButtonCaption)
                                     : Colour(AppearanceIndex::DisabledForeground);
  const uint8_t face = MakeAttribute(back, caption_colour);
  const bool focused = window.focus == control;
  // The Enter button's mark: a double-line outline.
  const bool enter_button = (window.controls[static_cast<size_t>(control)].flags & kEnterButton) != 0;
  screen.Fill(rect, ' ', face);
  screen.Box(rect, enter_button ? glyph::kDouble : glyph::kSingle, face);

  const CellRect inner = rect.Inner();
  // Focus swaps the two colours: with back 7 and caption colour 0 the face is 0x70 and the focused
  // caption 0x07.
  const uint8_t caption_attribute = focused ? MakeAttribute(caption_colour, back) : face;
  if (focused) screen.Fill({inner.row, inner.column, 1, inner.width}, ' ', caption_attribute);
  const ShownCaption caption = ShowCaption(window.controls[static_cast<size_t>(control)].text);
  const int row = rect.row + rect.height / 2;
  // With 8 cells inside, "OK" starts 3 in; a caption wider than the inside starts at its left edge
  // and is cut at the right.
  const int column = inner.column + std::max(0, (inner.width - caption.length) / 2);
  const CellRect outer = screen.Clip();
  screen.SetClip(inner.Intersect(outer));
  WriteCaption(screen, row, column, caption, caption_attribute);
  screen.SetClip(outer);
}

void PaintListBox(CellScreen& screen, const WindowInstance& window, int control) {
  const ControlDescription& d = window.Describe(control);
  const CellRect rect = ControlRect(window, control);
  const uint8_t attribute = PaintBorderedControl(screen, window, control, rect);
  const auto* list = ListOf(const_cast<WindowInstance&>(window), control);
  if (list == nullptr) return;

  const CellRect inside = rect.Inner();
  const CellRect outer = screen.Clip();
  screen.SetClip(inside.Intersect(outer));
  const bool focused = window.focus == control;
  for (int line = 0; line < inside.height; ++line) {
    // `top` is the first item shown, so with top 4 the third line shows item 6. Lines past the
    // last item stay blank from the fill.
    const int item = list->top + line;
    if (item >= list->count) break;
    const bool current = focused && item == list->current;
    const uint8_t item_attribute =
        current ? MakeAttribute(d.fore_colour, Background(d)) : attribute;
    // The whole line takes the swapped colours first, so the bar also covers the cells past the
    // item's text.
    if (current) screen.Fill({inside.row + line, inside.column, 1, inside.width}, ' ', item_attribute);
    screen.Write(inside.row + line, inside.column, list->items[static_cast<size_t>(item)],
                 item_attribute);
  }
  // The outer clip must be back before the scroll bar is drawn: the list's own clip leaves out the
  // border column it stands in.
  screen.SetClip(outer);

  // The scroll bar stands in the right border line once the items do not all fit.
  if (!ShowsScrollBar(*list, inside.height)) return;
  const int bar_column = rect.Right() - 1;
  screen.Put(inside.row, bar_column, glyph::kArrowUp, attribute);
  screen.Put(inside.Bottom() - 1, bar_column, glyph::kArrowDown, attribute);
  // With 5 lines inside, the arrows take the first and last and the track the 3 between. The thumb
  // overwrites one track cell, so it is drawn after them.
  for (int i = 0; i < inside.height - 2; ++i) {
    screen.Put(inside.row + 1 + i, bar_column, glyph::kScrollTrack, attribute);
  }
  screen.Put(inside.row + 1 + ScrollThumbOffset(*list, inside.height), bar_column,
             glyph::kScrollThumb, attribute);
}

}  // namespace

namespace forms_detail {

// Needs the clip cleared on entry, as the fill and border are to cover the window's full
// rectangle.
void PaintWindow(CellScreen& screen, const WindowInstance& window, bool active) {
  const ControlDescription& d = window.Describe(0);
  const CellRect rect = WindowRect(window);
  const uint8_t own = MakeAttribute(Background(d), d.fore_colour);
  screen.Fill(rect, ' ', own);
  if (HasBorder(window)) {
    const bool double_line = d.border_style == static_cast<uint8_t>(WindowBorder::FixedDouble);
    const uint8_t frame = active ? MakeAttribute(Colour(AppearanceIndex::FrameBackground),
                                                 Colour(AppearanceIndex::FrameForeground))
                                 : own;
    // Double lines show only on the active window: a FixedDouble one falls back to single lines
    // while another is active.
    screen.Box(rect, active && double_line ? glyph::kDouble : glyph::kSingle, frame);
    PaintTitleLine(screen, window, active);
  }
  if (window.state == WindowState::Minimised) return;

  if (IsMessageBox(window)) PaintMessageBoxText(screen, window);
  // Containers first: a frame's controls are painted over it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 1; i < window.control_count; ++i) {
      const bool is_frame = window.Describe(i).kind == ControlKind::Frame;
      // Pass 0 takes the frames, pass 1 everything else: for a button, false != true skips it in
      // pass 0 and false != false lets it through in pass 1.
      if (is_frame != (pass == 0) || !IsShown(window, i)) continue;
      // Cells outside this area are dropped, so a control cannot overwrite the border around it.
      screen.SetClip(ContainerInside(window, i));
      switch (window.Describe(i).kind) {
        case ControlKind::Frame: PaintFrameControl(screen, window, i); break;
        case ControlKind::Label: PaintLabel(screen, window, i); break;
        case ControlKind::PushButton: PaintButton(screen, window, i); break;
        case ControlKind::ListBox: PaintListBox(screen, window, i); break;
        case ControlKind::Window: break;
      }
      // Without this the next window's fill would be cut to this control's container.
      screen.ClearClip();
    }
  }
}

}  // namespace forms_detail

void RepaintScreen() {
  FacilityState& state = Facility();
  if (!state.screen_taken) return;
  Screen.ClearClip();
  Screen.Clear(kDesktopAttribute);

  // Back to front by activation.
  std::array<const WindowInstance*, capacity::kLoadedWindows> order{};
  size_t count = 0;
  for (const WindowInstance& window : state.windows) {
    if (window.description != nullptr && window.visible) order[count++] = &window;
  }
  // Bottom to top by when each was last made active; a handful at most, so insertion order.
  for (size_t i = 1; i < count; ++i) {
    // Activations 5, 2, 9 become 2, 5, 9: the highest ends up last and so on top. The strict
    // comparison leaves equal ones in their slot order.
    for (size_t j = i; j > 0 && order[j]->activation < order[j - 1]->activation; --j) {
      std::swap(order[j], order[j - 1]);
    }
  }
  const WindowInstance* active = ActiveWindow();
  for (size_t i = 0; i < count; ++i) PaintWindow(Screen, *order[i], order[i] == active);
  // Painted after all windows so that none covers the menu; draws nothing while no menu is open.
  PaintSystemMenu(Screen);
  const CursorCell cursor = FocusCursorCell();
  console::PlaceCursor(cursor.row, cursor.column);
  console::ShowScreen(Screen.AllCells().data());
}

const CellScreen& PaintedScreen() { return Screen; }

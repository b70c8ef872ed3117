#pragma once
// A loaded window: the instance made from its description, its controls' texts and
// flags, its list boxes' items, and where it and its controls stand on the screen.
// Shared by the facility's own files only; the program goes through forms.h.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/types/capacities.h"
#include "screens/forms/types/fixed_text.h"
#include "screens/forms/types/form_description.h"

namespace forms_detail {

using ControlText = FixedText<capacity::kControlText>;
using ListItemText = FixedText<capacity::kListItem>;

constexpr int kNoControl = -1;
constexpr int kNoList = -1;

// A control or list index that may be none (-1), kept as index + 1 so that zero bytes
// read as none: the facility's state then starts out all zero and takes no room in the
// program file.
class IndexOrNone {
 public:
  constexpr operator int() const { return stored_ - 1; }
  constexpr IndexOrNone& operator=(int index) {
    stored_ = index + 1;
    return *this;
  }

 private:
  int stored_ = 0;
};

// Items of one list box, with where its view stands.
struct ListItems {
  bool in_use = false;
  int count = 0;
  int top = 0;       // first item shown
  int current = 0;   // the item the arrow keys move
  std::array<ListItemText, capacity::kListItems> items{};
};

struct ControlState {
  // The description's text, or the text the program set, kept in the facility's owned
  // texts; empty in a free slot.
  std::string_view text;
  uint16_t flags = 0;
  TextForm text_form = TextForm::Marked;  // FormOf `text`
  IndexOrNone list;  // index into the list pool for a list box; kNoList at first
};

struct WindowInstance {
  const WindowDescription* description = nullptr;  // null: a free slot
  uint8_t control_count = 0;
  std::array<ControlState, capacity::kControls> controls{};
  WindowState state = WindowState::Normal;
  bool visible = false;
  bool unloading = false;
  IndexOrNone focus;           // kNoControl at first
  IndexOrNone pressed_button;  // a mouse button went down on it; kNoControl at first
  // The controls that take the focus while the window is not minimised, a bit each
  // (FocusableControls): worked out at the load, as a control's flags, kind and
  // containers never change after it.
  uint32_t focusable = 0;
  uint32_t activation = 0;          // higher: nearer the front

  const ControlDescription& Describe(int control) const {
    return description->controls[static_cast<size_t>(control)];
  }
};

// Where a window and its controls stand on the screen.
CellRect WindowRect(const WindowInstance& window);
// A control's rectangle, placed from the inside of its container (ContainerInside).
constexpr CellRect PlacedIn(const CellRect& container, const ControlDescription& control) {
  return {container.row + control.row, container.column + control.column, control.height,
          control.width};
}
CellRect WindowInside(const WindowInstance& window);
CellRect ControlRect(const WindowInstance& window, int control);
// The inside of a control's container, which its drawing stays within.
CellRect ContainerInside(const WindowInstance& window, int control);
bool HasBorder(const WindowInstance& window);
bool HasSystemMenu(const WindowInstance& window);
// WindowInside of a window whose rectangle, `rect`, is worked out already.
inline CellRect WindowInside(const WindowInstance& window, const CellRect& rect) {
  return HasBorder(window) ? rect.Inner() : rect;
}
// Of a push button at `button`: its inside's first line, which the focus colours, down
// to its caption's line (the middle one); what a focus move changes on it.
constexpr CellRect ButtonFocusCueRect(const CellRect& button) {
  return {button.row + 1, button.column + 1, button.height / 2, button.width - 2};
}
// The line a caption is centred on: `width` cells from `column`. A caption wider than the
// line starts at `column`, and so does every caption on a line of width 0.
struct CaptionLine {
  int row;
  int column;
  int width;
};
[[gnu::always_inline]] constexpr int CaptionStart(int column, int width, int length) {
  return column + std::max(0, (width - length) / 2);
}
// A push button's caption line: its middle line, across its inside. Painting centres the
// caption on it, and the text cursor shows a focused button at the caption's first cell.
[[gnu::always_inline]] constexpr CaptionLine ButtonCaptionLine(const CellRect& button) {
  return {button.row + button.height / 2, button.column + 1, button.width > 2 ? button.width - 2 : 0};
}
// The system-menu box's cells in the top border line.
CellRect SystemMenuBoxRect(const WindowInstance& window);

// Visible, its container visible, and its window not minimised.
bool IsShown(const WindowInstance& window, int control);
// Shown but for the window being minimised: the control and each frame it lies in visible.
bool IsShownWhenRestored(const WindowInstance& window, int control);
bool IsEnabled(const WindowInstance& window, int control);

}  // namespace forms_detail

#pragma once
// Static window descriptions: a window is an ordered list of control descriptions
// (number 0 is the window itself) and a table binding events to procedures. A loaded
// window is an instance made from its description; unloading discards the instance.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "screens/forms/types/appearance.h"
#include "screens/forms/types/plain_text.h"

enum class ControlKind : uint8_t {
  Window = 0,
  PushButton = 3,
  Frame = 7,
  Label = 9,
  ListBox = 10,
  // A message box's text area: the description's text, broken into lines by the
  // message-box rule, as long as the box's text may be.
  MessageText = 100,
};

// Flags of a control description. Labels and frames never take the focus, whatever
// their flags say; a window with border style 0 has no system-menu box.
enum ControlFlag : uint16_t {
  kVisible = 1 << 0,
  kEnabled = 1 << 1,
  kTabStop = 1 << 2,
  kSystemMenuBox = 1 << 3,  // windows
  // Windows. Read by nothing: no window of the program has either button, and the
  // facility draws neither. Named so that the description's flags read as written.
  kMinimiseButton = 1 << 4,
  kMaximiseButton = 1 << 5,
  kEnterButton = 1 << 6,  // push buttons: pressed by Enter
  kEscButton = 1 << 7,  // push buttons: pressed by Esc
};
// What an ordinary control of the program's windows has: it shows, and takes input.
constexpr uint16_t kShown = kVisible | kEnabled;

enum class WindowBorder : uint8_t {
  None = 0,
  FixedSingle = 1,
  SizableSingle = 2,
  FixedDouble = 3,
};

enum class LabelAlignment : uint8_t { Left = 0, Right = 1, Centred = 2 };

enum class WindowState : int16_t { Normal = 0, Minimised = 1, Maximised = 2 };
constexpr bool IsWindowState(int value) {
  return value >= static_cast<int>(WindowState::Normal) && value <= static_cast<int>(WindowState::Maximised);
}

// A control's number is its index in its window's list; tables of descriptions are
// written with designated initialisers, one field by name, the defaults left out.
struct ControlDescription {
  ControlKind kind{};
  uint8_t container = 0;  // number of the window (0) or of the frame the control lies in
  // Cells counted from the top-left cell of the container's inside (for a window: of
  // the screen). Height and width include the control's own border.
  uint8_t row = 0, column = 0, height = 0, width = 0;
  // A control's place in the focus order; for the window, its window state.
  uint8_t tab_position_or_state = 0;
  // Push buttons have no fore colour (Black): their captions take ButtonCaption's.
  TextColour back_colour = TextColour::Black, fore_colour = TextColour::Black;
  uint16_t flags = 0;
  std::string_view name{};
  std::string_view text{};  // caption or label text; "&" marks the access key, "&&" is "&"
  WindowBorder border_style = WindowBorder::None;  // windows; labels have none
  LabelAlignment alignment = LabelAlignment::Left;  // labels only
  // The FormOf `text`, so that painting need not look at it again: found where a window's
  // descriptions are written (MarkPlainTexts). A text put into a description afterwards
  // needs it found again.
  TextForm text_form = TextForm::Marked;
};

// The descriptions with each one whose text IsPlainText marked so, where a window's
// descriptions are written.
template <size_t N>
constexpr std::array<ControlDescription, N> MarkPlainTexts(std::array<ControlDescription, N> controls) {
  for (ControlDescription& control : controls) control.text_form = FormOf(control.text);
  return controls;
}

enum class EventNumber : uint8_t {
  Click = 2,    // a push button pressed, an item of a list box clicked
  Loaded = 12,  // once per load, after the instance and its controls exist
  Unload = 22,  // before the window is unloaded; a nonzero cancel flag keeps it
};

// Every bound procedure takes the unload cancel flag; only event 22 gives it meaning.
using EventProcedure = void (*)(int16_t& cancel);

struct EventBinding {
  uint8_t control;
  EventNumber event;
  EventProcedure procedure;
};

struct WindowDescription {
  std::span<const ControlDescription> controls;
  std::span<const EventBinding> bindings;
};

#include "screens/forms/private/focus.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "screens/forms/private/cells/characters.h"
#include "screens/forms/private/cells/label_layout.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/window_events.h"

namespace forms_detail {

namespace {

// The candidates for the focus are a bit for each control.
static_assert(capacity::kControls <= 32);

// A control's place in tab order as one number of 16 bits: its tab position, the control
// number breaking a tie. Going backward, the order is turned round. Keys are 32-bit so
// that one value stands above them all.
uint32_t OrderKey(const WindowInstance& window, int control, FocusDirection direction) {
  const uint32_t key = static_cast<uint32_t>(window.Describe(control).tab_position_or_state) << 8 |
                       static_cast<uint32_t>(control);
  return direction == FocusDirection::Forward ? key : ~key & 0xFFFF;
}

// The control after `from` in tab order among the `candidates`, a bit for each control,
// wrapping round; `from` itself comes last. One pass over the candidates alone finds the
// nearest one past `from` and the first of all.
int NextInTabOrder(const WindowInstance& window, int from, FocusDirection direction,
                   uint32_t candidates) {
  constexpr uint32_t kNone = 0x10000;  // above every key
  const uint32_t past = from == kNoControl ? kNone : OrderKey(window, from, direction);
  uint32_t best_key = kNone;
  uint32_t wrap_key = kNone;
  int best = kNoControl;
  int wrap = kNoControl;
  for (; candidates != 0; candidates &= candidates - 1) {
    const int i = std::countr_zero(candidates);
    const uint32_t key = OrderKey(window, i, direction);
    if (key < wrap_key) {
      wrap_key = key;
      wrap = i;
    }
    if (key > past && key < best_key) {
      best_key = key;
      best = i;
    }
  }
  return best != kNoControl ? best : wrap;
}

// The flags a control needs to take the focus: a visible and enabled tab stop.
constexpr uint16_t kFocusFlags = kTabStop | kVisible | kEnabled;

// The focus the window's controls can take now: none while it is minimised.
uint32_t FocusableNow(const WindowInstance& window) {
  return window.state == WindowState::Minimised ? 0 : window.focusable;
}

// What shows the focus on a control: a list box marks its current item, a push button
// its caption's line; the other controls draw themselves anew.
void DamageFocusCue(const WindowInstance& window, int control) {
  if (const ListItems* list = ListOf(window, control)) {
    DamageListItem(window, control, list->current);
  } else {
    DamageControl(window, control,
                  window.Describe(control).kind == ControlKind::PushButton ? ControlPart::FocusCue
                                                                           : ControlPart::Whole);
  }
}

char AccessKeyOfControl(const WindowInstance& window, int control) {
  const ControlKind kind = window.Describe(control).kind;
  const ControlState& state = window.controls[static_cast<size_t>(control)];
  // A plain text marks no letter: most labels are not even looked at.
  if (kind == ControlKind::ListBox || kind == ControlKind::Window || state.text_form == TextForm::Plain) return 0;
  return Lower(AccessKeyOf(state.text));
}

}  // namespace

bool TakesFocus(const WindowInstance& window, int control) {
  return control > 0 && control < window.control_count && (FocusableNow(window) >> control & 1) != 0;
}

uint32_t FocusableControls(const WindowInstance& window) {
  // Most controls (labels) are passed over by their flags alone; the window itself
  // takes no focus.
  uint32_t focusable = 0;
  for (int i = 1; i < window.control_count; ++i) {
    const ControlKind kind = window.Describe(i).kind;
    if ((window.controls[static_cast<size_t>(i)].flags & kFocusFlags) == kFocusFlags &&
        (kind == ControlKind::PushButton || kind == ControlKind::ListBox) &&
        IsShownWhenRestored(window, i)) {
      focusable |= uint32_t{1} << i;
    }
  }
  return focusable;
}

int FirstFocusable(const WindowInstance& window) {
  return NextFocusable(window, kNoControl, FocusDirection::Forward);
}

int NextFocusable(const WindowInstance& window, int from, FocusDirection direction) {
  return NextInTabOrder(window, from, direction, FocusableNow(window));
}

void FocusOn(WindowInstance& window, int control) {
  if (control == window.focus) return;
  if (window.focus != kNoControl) DamageFocusCue(window, window.focus);
  window.focus = control;
  if (control != kNoControl) DamageFocusCue(window, control);
}

void EnsureFocus(WindowInstance& window) {
  if (window.focus == kNoControl || !TakesFocus(window, window.focus)) {
    FocusOn(window, FirstFocusable(window));
  }
}

bool HandleAccessKey(WindowInstance& window, char letter) {
  const char wanted = Lower(letter);
  if (wanted == 0) return false;
  // Each control's text read once: the controls marked with the letter, as bits. The
  // letter is asked first, as most texts mark none or another; only a match is asked
  // whether it is shown and enabled.
  uint32_t marked = 0;
  int same_letter = 0;
  for (int i = 1; i < window.control_count; ++i) {
    if (AccessKeyOfControl(window, i) == wanted && IsShown(window, i) && IsEnabled(window, i)) {
      marked |= uint32_t{1} << i;
      ++same_letter;
    }
  }
  if (marked == 0) return false;
  const int found = NextInTabOrder(window, window.focus, FocusDirection::Forward, marked);

  if (TakesFocus(window, found)) {
    FocusOn(window, found);
  } else {
    // A label or frame cannot hold the focus: it goes on to the next control that can.
    const int next = NextFocusable(window, found, FocusDirection::Forward);
    if (next != kNoControl) FocusOn(window, next);
  }
  if (window.Describe(found).kind == ControlKind::PushButton && same_letter == 1) {
    PressButton(window, found);
  }
  return true;
}

CellPosition FocusCursorCell() {
  const WindowInstance* window = InputWindow();
  if (window == nullptr || !TakesFocus(*window, window->focus)) return {-1, 0};
  const CellRect rect = ControlRect(*window, window->focus);
  if (window->Describe(window->focus).kind == ControlKind::ListBox) {
    const CellRect inner = rect.Inner();
    const ListItems* list = ListOf(*window, window->focus);
    const int line = list == nullptr ? 0 : std::clamp(list->current - list->top, 0, inner.height - 1);
    return {inner.row + line, inner.column};
  }
  const ControlState& focused = window->controls[static_cast<size_t>(window->focus)];
  const CaptionLine line = ButtonCaptionLine(rect);
  const int length = CaptionLength(focused.text, focused.text_form);
  return {line.row, CaptionStart(line.column, line.width, length)};
}

}  // namespace forms_detail

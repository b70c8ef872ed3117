/*
 * Turns console events into focus moves, button presses, list scrolling and window activation.
 * DispatchEvents paints pending changes, places the cursor and waits, then passes the event to
 * HandleEvent, which gives it to an open system menu or sorts it by kind. Keys go to the input
 * window, while mouse presses first look for the front window and then the control under the cell.
 * Handlers change the window's state and mark damage; the painting waits for the next turn of the
 * loop. A button click spans two events, joined by the window's pressed_button.
 */
#include "screens/forms/private/event_loop.h"

#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/list_box.h"
#include "screens/forms/private/state/paint.h"
#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/private/system_menu.h"
#include "screens/forms/private/window_events.h"
#include "screens/forms/private/window_life.h"

namespace forms_detail {

namespace {

using console::EventKind;
using console::Key;
using console::MouseButton;

constexpr uint8_t kAnyModifier = console::kShift | console::kCtrl | console::kAlt;

// The range is tested before Describe is asked, so callers may pass a focus or a hit that is no
// control. Number 0 answers false too.
bool IsKind(const WindowInstance& window, int control, ControlKind kind) {
  return control > 0 && control < window.control_count && window.Describe(control).kind == kind;
}

int VisibleLines(const WindowInstance& window, int list_box) {
  return ControlRect(window, list_box).Inner().height;
}

// The lowest control number wins when several push buttons carry the flag.
int FindButton(const WindowInstance& window, uint16_t flag) {
  for (int i = 1; i < window.control_count; ++i) {
    if (IsKind(window, i, ControlKind::PushButton) &&
        (window.controls[static_cast<size_t>(i)].flags & flag) != 0) {
      return i;
    }
  }
  return kNoControl;
}

// With a single focusable control the search wraps back to it and FocusOn changes nothing. In a
// minimised window nothing is focusable, and the focus stays where it was.
void MoveFocus(WindowInstance& window, FocusDirection direction) {
  const int next = NextFocusable(window, window.focus, direction);
  if (next != kNoControl) FocusOn(window, next);
}

// The list box's own keys; false for a key it leaves to the window.
bool HandleListKey(WindowInstance& window, Key key) {
  ListItems* list = ListOf(window, window.focus);
  if (list == nullptr) return false;
  const int lines = VisibleLines(window, window.focus);
  int to = 0;
  switch (key) {
    // The target is not bounded here: with item 5 current and 8 lines shown, PageUp hands -3 to
    // MoveCurrent, and End on an empty list hands it -1.
    case Key::Up:
    case Key::Left: to = list->current - 1; break;
    case Key::Down:
    case Key::Right: to = list->current + 1; break;
    case Key::PageUp: to = list->current - lines; break;
    case Key::PageDown: to = list->current + lines; break;
    case Key::Home: to = 0; break;
    case Key::End: to = list->count - 1; break;
    default: return false;
  }
  MoveCurrent(*list, to, lines);
  DamageControl(window, window.focus);
  // The key counts as used even at either end of the list, so an arrow key never carries the focus
  // out of a list box; Tab does.
  return true;
}

void HandleKey(WindowInstance& window, Key key, uint8_t modifiers) {
  if (key == Key::F4 && modifiers == console::kAlt) return CloseWindowCommand(window);
  // Stands before the general character test, or Alt with a space would be looked up as an access
  // key.
  if (key == console::CharacterKey(' ') && modifiers == console::kAlt) {
    return OpenSystemMenu(window);
  }
  if (console::IsCharacterKey(key) && modifiers == console::kAlt) {
    HandleAccessKey(window, static_cast<char>(key));
    return;
  }
  if (key == Key::Enter) {
    if (modifiers & kAnyModifier) return;
    // A focused push button takes Enter ahead of the one flagged kEnterButton.
    const int target = IsKind(window, window.focus, ControlKind::PushButton)
                           ? window.focus
                           : FindButton(window, kEnterButton);
    if (target != kNoControl) PressButton(window, target);
    return;
  }
  if (key == Key::Escape) {
    if (modifiers & kAnyModifier) return;
    const int target = FindButton(window, kEscButton);
    if (target != kNoControl) PressButton(window, target);
    return;
  }
  if (key == console::CharacterKey(' ') && modifiers == 0 &&
      IsKind(window, window.focus, ControlKind::PushButton)) {
    return PressButton(window, window.focus);
  }
  if (key == Key::Tab) {
    if (modifiers & (console::kCtrl | console::kAlt)) return;
    return MoveFocus(window, (modifiers & console::kShift) ? FocusDirection::Backward
                                                           : FocusDirection::Forward);
  }
  // The list is asked before the window's own arrow keys: arrows move the current item in a list
  // box and the focus elsewhere.
  if (modifiers == 0 && HandleListKey(window, key)) return;
  if (modifiers != 0) return;
  if (key == Key::Right || key == Key::Down) return MoveFocus(window, FocusDirection::Forward);
  if (key == Key::Left || key == Key::Up) return MoveFocus(window, FocusDirection::Backward);
}

// The front visible window under a cell, or null.
WindowInstance* WindowAt(int row, int column) {
  WindowInstance* found = nullptr;
  for (WindowInstance& window : Facility().windows) {
    if (window.description == nullptr || !window.visible) continue;
    if (!WindowRect(window).Contains(row, column)) continue;
    // Windows may overlap; the one with the highest activation number lies in front.
    if (found == nullptr || window.activation > found->activation) found = &window;
  }
  return found;
}

// The control under a cell: buttons and lists lie over frames.
int ControlAt(const WindowInstance& window, int row, int column) {
  int frame = kNoControl;
  for (int i = window.control_count - 1; i >= 1; --i) {
    if (!IsShown(window, i)) continue;
    // The part of a control outside its container's inside cannot be hit.
    const CellRect rect = ControlRect(window, i).Intersect(ContainerInside(window, i));
    if (!rect.Contains(row, column)) continue;
    if (window.Describe(i).kind != ControlKind::Frame) return i;
    // A frame is only remembered while the search goes on: with frame 5 around button 3, a cell on
    // the button meets 5 first and still answers 3.
    if (frame == kNoControl) frame = i;
  }
  return frame;
}

void PressOnList(WindowInstance& window, int control, int row, int column) {
  ListItems* list = ListOf(window, control);
  if (list == nullptr) return;
  const CellRect rect = ControlRect(window, control);
  const CellRect inside = rect.Inner();
  const int lines = inside.height;
  // The bar stands in the list's last column, outside the inner area, so Contains is asked with an
  // inner column and checks the row alone.
  if (column == rect.Right() - 1 && ShowsScrollBar(*list, lines) && inside.Contains(row, inside.column)) {
    // With the inside at rows 5 to 10 and a thumb offset of 2, the thumb is on row 8: row 5
    // scrolls back one line, row 10 forward one, rows 6 and 7 back a page of 6, row 9 forward a
    // page, and row 8 does nothing.
    const int thumb_row = inside.row + 1 + ScrollThumbOffset(*list, lines);
    if (row == inside.row) {
      ScrollView(*list, -1, lines);
    } else if (row == inside.Bottom() - 1) {
      ScrollView(*list, 1, lines);
    } else if (row < thumb_row) {
      ScrollView(*list, -lines, lines);
    } else if (row > thumb_row) {
      ScrollView(*list, lines, lines);
    }
    DamageControl(window, control);
    return;
  }
  if (!inside.Contains(row, column)) return;
  const int item = list->top + (row - inside.row);
  // Blank rows below the last item choose nothing.
  if (item >= list->count) return;
  list->current = item;
  DamageControl(window, control);
  int16_t cancel = 0;
  // Raised even when the item was already current, and last of all, so nothing here reads the list
  // or window after the handler has run.
  RaiseEvent(*window.description, static_cast<uint8_t>(control), EventNumber::Click, cancel);
}

// Only the left button presses and chooses; the others do nothing, but where a modal
// window refuses the mouse, which the tone says whatever the button.
bool IsLeftButton(const console::InputEvent& event) { return event.button == MouseButton::Left; }

void HandleMousePress(const console::InputEvent& event) {
  WindowInstance* input = InputWindow();
  WindowInstance* hit = WindowAt(event.row, event.column);
  // The null test is needed where no window takes input either: both pointers would then be equal.
  if (Facility().modal_depth > 0 && (hit == nullptr || hit != input)) {
    console::Beep();  // a modal window is waiting: nothing else takes the mouse
    return;
  }
  if (hit == nullptr || !IsLeftButton(event)) return;
  if (hit != ActiveWindow()) Activate(*hit);
  WindowInstance& window = *hit;
  // Forgets an earlier press, so a later release cannot complete it.
  window.pressed_button = kNoControl;
  // Asked before the minimised test, so a minimised window still opens its system menu.
  if (HasSystemMenu(window) && SystemMenuBoxRect(window).Contains(event.row, event.column)) {
    return OpenSystemMenu(window);
  }
  if (window.state == WindowState::Minimised) return;
  const int control = ControlAt(window, event.row, event.column);
  if (control == kNoControl || !IsEnabled(window, control)) return;
  if (TakesFocus(window, control)) FocusOn(window, control);
  if (IsKind(window, control, ControlKind::PushButton)) window.pressed_button = control;
  if (IsKind(window, control, ControlKind::ListBox)) {
    PressOnList(window, control, event.row, event.column);
  }
}

void HandleMouseRelease(const console::InputEvent& event) {
  WindowInstance* window = InputWindow();
  if (!IsLeftButton(event) || window == nullptr || window->pressed_button == kNoControl) return;
  const int button = window->pressed_button;
  // Cleared before the button is pressed and also when the release misses it, so one press counts
  // once at most.
  window->pressed_button = kNoControl;
  // A press counts once the button is let go over it.
  if (ControlRect(*window, button).Contains(event.row, event.column)) PressButton(*window, button);
}

void HandleWheel(const console::InputEvent& event) {
  WindowInstance* window = InputWindow();
  if (window == nullptr || WindowAt(event.row, event.column) != window) return;
  int control = ControlAt(*window, event.row, event.column);
  // Away from a list box, the wheel turns the focused one, provided the pointer is over the input
  // window.
  if (!IsKind(*window, control, ControlKind::ListBox)) control = window->focus;
  ListItems* list = ListOf(*window, control);
  if (list == nullptr || !IsKind(*window, control, ControlKind::ListBox)) return;
  ScrollView(*list, event.kind == EventKind::WheelUp ? -1 : 1, VisibleLines(*window, control));
  DamageControl(*window, control);
}

}  // namespace

void HandleEvent(const console::InputEvent& event) {
  if (SystemMenuIsOpen()) {
    const bool mouse_button = event.kind == EventKind::MousePress || event.kind == EventKind::MouseRelease;
    if (!mouse_button || IsLeftButton(event)) HandleSystemMenuEvent(event);
    return;
  }
  switch (event.kind) {
    case EventKind::Key:
      if (WindowInstance* window = InputWindow()) HandleKey(*window, event.key, event.modifiers);
      break;
    case EventKind::MousePress: HandleMousePress(event); break;
    case EventKind::MouseRelease: HandleMouseRelease(event); break;
    case EventKind::WheelUp:
    case EventKind::WheelDown: HandleWheel(event); break;
    case EventKind::MouseMove: break;
    // Everything is painted anew by the next ShowChanges.
    case EventKind::Resize: Facility().damage.AddEverything(); break;
  }
}

bool DispatchWhile::Holds() const {
  // The window is looked up by its description each time, so the loop ends once no instance of it
  // is found.
  return window_ != nullptr ? FindInstance(window_) != nullptr : LoadedInstanceCount() > 0;
}

namespace {
// While the program waits, the text cursor shows the focus; an open system menu marks
// its own entry instead.
void PlaceFocusCursor() {
  const CellPosition cursor = SystemMenuIsOpen() ? CellPosition{-1, 0} : FocusCursorCell();
  console::PlaceCursor(cursor.row, cursor.column);
}
}  // namespace

// Whatever the last event changed is on the screen before the next one is awaited.
void DispatchEvents(DispatchWhile condition) {
  // Tested again after each event: when one unloads the awaited window, the loop ends without
  // waiting for another.
  while (condition.Holds()) {
    ShowChanges();
    PlaceFocusCursor();
    HandleEvent(console::WaitEvent());
  }
}

}  // namespace forms_detail

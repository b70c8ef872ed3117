/*
 * Keeps a fixed table of windows in one static state and carries out what a program asks of them.
 * A window is known by the address of its description: loading gives it a slot with changeable
 * texts and flags, and unloading frees the slot again. Showing stamps the slot with a rising
 * activation number, and the visible window with the highest number is in front. Event procedures
 * run in the middle of these operations and may load or unload windows, so a slot is looked up
 * again after an event. The console screen is taken with the first visible window and released
 * with the last.
 */
#include "screens/forms.h"

#include "platform/console.h"
#include "screens/event_loop.h"
#include "screens/focus.h"
#include "screens/message_box_text.h"
#include "screens/paint.h"
#include "screens/system_menu.h"
#include "screens/window_instance.h"

namespace forms_detail {

namespace {
FacilityState TheState;

// List boxes are left out because a change to their text calls for no repaint in SetControlText.
bool IsCaptionOrLabel(ControlKind kind) { return kind != ControlKind::ListBox; }
}  // namespace

// Reached through one call rather than by name: the real-mode compiler cannot address a
// large static object by name with a variable index.
[[gnu::noinline]] FacilityState& Facility() { return TheState; }

// Compares addresses, not contents, so a description must stay in place while its window is
// loaded. The null test matters: a free slot has a null description, and a null argument would
// otherwise match it.
WindowInstance* FindInstance(const WindowDescription* window) {
  if (window == nullptr) return nullptr;
  for (WindowInstance& instance : Facility().windows) {
    if (instance.description == window) return &instance;
  }
  return nullptr;
}

WindowInstance* FindInstance(const WindowDescription& window) { return FindInstance(&window); }

// The front window is the visible one with the highest activation: with stamps 3, 7 and 5, the one
// with 7. If that one is hidden, the window with 5 follows without any list being reordered. Null
// when no window is visible.
WindowInstance* ActiveWindow() {
  WindowInstance* front = nullptr;
  for (WindowInstance& instance : Facility().windows) {
    if (instance.description == nullptr || !instance.visible) continue;
    if (front == nullptr || instance.activation > front->activation) front = &instance;
  }
  return front;
}

// While the modal stack has entries, only its top one may take input. If that window is hidden or
// already unloaded the result is null, not the next window in front.
WindowInstance* InputWindow() {
  if (Facility().modal_depth > 0) {
    WindowInstance* modal = FindInstance(Facility().modal[static_cast<size_t>(Facility().modal_depth - 1)]);
    return modal != nullptr && modal->visible ? modal : nullptr;
  }
  return ActiveWindow();
}

bool HasBorder(const WindowInstance& window) {
  return window.Describe(0).border_style != static_cast<uint8_t>(WindowBorder::None);
}

bool HasSystemMenu(const WindowInstance& window) {
  return HasBorder(window) && (window.controls[0].flags & kSystemMenuBox) != 0;
}

// A minimised window keeps its place and width but is one row high: 10 rows by 30 columns at row
// 4, column 2 becomes {4, 2, 1, 30}. A maximised one ignores its described place.
CellRect WindowRect(const WindowInstance& window) {
  if (window.state == WindowState::Maximised) return kWholeScreen;
  const ControlDescription& d = window.Describe(0);
  if (window.state == WindowState::Minimised) return {d.row, d.column, 1, d.width};
  return {d.row, d.column, d.height, d.width};
}

CellRect WindowInside(const WindowInstance& window) {
  const CellRect rect = WindowRect(window);
  return HasBorder(window) ? rect.Inner() : rect;
}

// Works with ControlRect by mutual recursion, going outwards one frame at a time until a control
// lies directly in the window. Each frame's inside is cut to that of its own container, so a
// nested frame never offers more room than its parents. The test against the control's own number
// stops a control that names itself from recursing for ever; a longer cycle of frames is not
// caught, so containers must form a tree.
CellRect ContainerInside(const WindowInstance& window, int control) {
  const int container = window.Describe(control).container;
  if (container <= 0 || container >= window.control_count || container == control ||
      window.Describe(container).kind != ControlKind::Frame) {
    return WindowInside(window);
  }
  return ControlRect(window, container).Inner().Intersect(ContainerInside(window, container));
}

// Described places count from the container's inside. In a borderless window at row 2, column 5, a
// control at row 3, column 4 lands at row 5, column 9. The size is not cut to the container, so a
// caller that paints has to clip.
CellRect ControlRect(const WindowInstance& window, int control) {
  if (control == 0) return WindowRect(window);
  const ControlDescription& d = window.Describe(control);
  const CellRect container = ContainerInside(window, control);
  return {container.row + d.row, container.column + d.column, d.height, d.width};
}

// Three cells on the window's top row, starting one cell in from the left edge: for a window at
// column 10, columns 11 to 13.
CellRect SystemMenuBoxRect(const WindowInstance& window) {
  const CellRect rect = WindowRect(window);
  return {rect.row, rect.column + 1, 1, 3};
}

// A control shows only if it and each container around it have the visible flag. The walk stops
// before control 0, so whether the window itself is visible is for the caller to check.
bool IsShown(const WindowInstance& window, int control) {
  if ((window.controls[static_cast<size_t>(control)].flags & kVisible) == 0) return false;
  const int container = window.Describe(control).container;
  if (container > 0 && container < window.control_count && container != control) {
    return IsShown(window, container);
  }
  return true;
}

bool IsEnabled(const WindowInstance& window, int control) {
  return (window.controls[static_cast<size_t>(control)].flags & kEnabled) != 0;
}

// The window that already holds the newest stamp keeps it, so repeated calls do not use up
// numbers. The test for 0 covers a window never activated: at the start last_activation is 0 too,
// and the two would look equal. With last_activation at 5, a window stamped 3 gets 6.
void Activate(WindowInstance& window) {
  FacilityState& state = Facility();
  if (window.activation == 0 || window.activation != state.last_activation) {
    window.activation = ++state.last_activation;
  }
  EnsureFocus(window);
}

// Runs the first binding that matches and no other; one without a procedure is passed over. With
// no match, cancel stays as the caller set it, which is why callers set it to 0 first.
void RaiseEvent(const WindowDescription& window, uint8_t control, EventNumber event,
                int16_t& cancel) {
  for (const EventBinding& binding : window.bindings) {
    if (binding.control == control && binding.event == event && binding.procedure != nullptr) {
      binding.procedure(cancel);
      return;
    }
  }
}

void PressButton(const WindowInstance& window, int control) {
  if (window.Describe(control).kind != ControlKind::PushButton) return;
  if (!IsShown(window, control) || !IsEnabled(window, control)) return;
  // The procedure may unload the window: keep what the call needs.
  const WindowDescription& description = *window.description;
  // A click has nothing to cancel: the flag is only there because event procedures take one, and
  // its value is dropped.
  int16_t cancel = 0;
  RaiseEvent(description, static_cast<uint8_t>(control), EventNumber::Click, cancel);
}

// Null covers both a control number out of range and a control without a list, so callers need
// only one test.
ListItems* ListOf(WindowInstance& window, int control) {
  if (control < 0 || control >= window.control_count) return nullptr;
  const int list = window.controls[static_cast<size_t>(control)].list;
  return list == kNoList ? nullptr : &Facility().lists[static_cast<size_t>(list)];
}

namespace {

// Cleared field by field: an instance is too large to build as a temporary on a small
// real-mode stack.
void ClearInstance(WindowInstance& window) {
  window.description = nullptr;
  window.control_count = 0;
  for (ControlState& control : window.controls) {
    control.text.Clear();
    control.flags = 0;
    control.list = kNoList;
  }
  window.state = WindowState::Normal;
  window.visible = false;
  window.unloading = false;
  window.focus = kNoControl;
  window.pressed_button = kNoControl;
  window.activation = 0;
}

void TakeScreenWhenFirstVisible() {
  if (Facility().screen_taken) return;
  Facility().screen_taken = true;
  console::TakeScreen();
}

// Counts the visible windows itself, so callers must clear the window's visible flag or discard
// its slot first.
void ReleaseScreenWhenNoneVisible() {
  if (!Facility().screen_taken || VisibleWindowCount() > 0) return;
  Facility().screen_taken = false;
  console::ReleaseScreen();
}

// Does nothing for a window that is already loaded, so its texts and list items survive and its
// load event is not raised twice. An empty control table is refused because control 0, the window
// itself, is read below.
void LoadWindow(const WindowDescription& window) {
  if (FindInstance(window) != nullptr || window.controls.empty()) return;
  WindowInstance* slot = nullptr;
  for (WindowInstance& instance : Facility().windows) {
    if (instance.description == nullptr) {
      slot = &instance;
      break;
    }
  }
  if (slot == nullptr) return;  // more windows than the facility holds: not loaded

  ClearInstance(*slot);
  slot->description = &window;
  slot->control_count = static_cast<uint8_t>(
      window.controls.size() < capacity::kControls ? window.controls.size() : capacity::kControls);
  for (int i = 0; i < slot->control_count; ++i) {
    const ControlDescription& d = window.controls[static_cast<size_t>(i)];
    ControlState& control = slot->controls[static_cast<size_t>(i)];
    control.text.Assign(d.text);
    control.flags = d.flags;
    if (d.kind != ControlKind::ListBox) continue;
    // Lists come from a shared pool, and the first free one is emptied and claimed. When all are
    // in use the control keeps kNoList, and the list operations then treat it as having no items.
    for (size_t list = 0; list < Facility().lists.size(); ++list) {
      if (Facility().lists[list].in_use) continue;
      Facility().lists[list].count = 0;
      Facility().lists[list].top = 0;
      Facility().lists[list].current = 0;
      Facility().lists[list].in_use = true;
      control.list = static_cast<int>(list);
      break;
    }
  }
  // For control 0 this field holds the window's start state. Values above 2 fall back to Normal.
  const uint8_t state = window.controls[0].tab_position_or_state;
  slot->state = state <= 2 ? static_cast<WindowState>(state) : WindowState::Normal;

  int16_t cancel = 0;
  // Raised last, so the procedure finds a complete instance with its texts and lists. It may
  // already show or unload the window, so callers must not assume that the slot still exists.
  RaiseEvent(window, 0, EventNumber::Loaded, cancel);
}

// The lists go back to the pool before the slot is cleared, since clearing wipes both the control
// count and the list numbers needed to find them.
void Discard(WindowInstance& window) {
  for (int i = 0; i < window.control_count; ++i) {
    const int list = window.controls[static_cast<size_t>(i)].list;
    if (list != kNoList) Facility().lists[static_cast<size_t>(list)].in_use = false;
  }
  ClearInstance(window);
}

// Closes the gaps in place and keeps the order: A, B, C without B becomes A, C with depth 2.
void RemoveFromModal(const WindowDescription* window) {
  int kept = 0;
  for (int i = 0; i < Facility().modal_depth; ++i) {
    if (Facility().modal[static_cast<size_t>(i)] != window) {
      Facility().modal[static_cast<size_t>(kept++)] = Facility().modal[static_cast<size_t>(i)];
    }
  }
  Facility().modal_depth = kept;
}

bool StillLoaded(const void* window) {
  return FindInstance(static_cast<const WindowDescription*>(window)) != nullptr;
}

bool AnyWindowLoaded(const void* /*unused*/) { return LoadedWindowCount() > 0; }

ControlState* FindControl(const WindowDescription& window, uint8_t control) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr || control >= instance->control_count) return nullptr;
  return &instance->controls[control];
}

}  // namespace
}  // namespace forms_detail

using namespace forms_detail;

std::string_view FormsResultText(FormsResult result) {
  switch (result) {
    case FormsResult::Done:
      return "";
    case FormsResult::InvalidWhenFormsShowing:
      return "Invalid when forms are showing";
    case FormsResult::InvalidValue:
      return "Invalid property value";
  }
  return "";
}

void RunStartupWindow(const WindowDescription& window) {
  console::Open();
  LoadWindow(window);
  WindowInstance* instance = FindInstance(window);
  // The load event may have unloaded the window or shown it already, so both are tested before
  // showing it here.
  if (instance != nullptr && !instance->visible && (window.controls[0].flags & kVisible) != 0) {
    ShowWindow(window, Modality::Modeless);
  }
  // A hidden window still counts as loaded and keeps the program running.
  DispatchEvents(AnyWindowLoaded, nullptr);
  EndProgram();
}

void ShowWindow(const WindowDescription& window, Modality modality) {
  LoadWindow(window);
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return;  // no room, or its load event unloaded it again
  instance->visible = true;
  TakeScreenWhenFirstVisible();
  Activate(*instance);
  RepaintScreen();
  if (modality == Modality::Modeless) return;

  if (Facility().modal_depth < static_cast<int>(Facility().modal.size())) {
    Facility().modal[static_cast<size_t>(Facility().modal_depth++)] = &window;
  }
  // This nested loop ends on unloading, not on hiding: a modal window that is only hidden keeps
  // its caller waiting here.
  DispatchEvents(StillLoaded, &window);
  // The entry must go before InputWindow is asked, or the unloaded window could still be on top
  // and no other window would be activated.
  RemoveFromModal(&window);
  if (WindowInstance* next = InputWindow()) Activate(*next);
  RepaintScreen();
}

void HideWindow(const WindowDescription& window) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr || !instance->visible) return;
  instance->visible = false;
  CloseSystemMenu();
  RepaintScreen();
  ReleaseScreenWhenNoneVisible();
}

void UnloadWindow(const WindowDescription& window) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr || instance->unloading) return;
  // Keeps an unload call made from within the window's own unload procedure from raising the event
  // again.
  instance->unloading = true;
  int16_t cancel = 0;
  RaiseEvent(window, 0, EventNumber::Unload, cancel);
  instance = FindInstance(window);
  if (instance == nullptr) return;
  // Reset before cancel is looked at, so a refused unload can be tried again later.
  instance->unloading = false;
  if (cancel != 0) return;
  CloseSystemMenu();
  Discard(*instance);
  // For a modal window still on top of the stack this finds nothing; ShowWindow activates the next
  // one once its nested loop has ended.
  if (WindowInstance* next = InputWindow()) Activate(*next);
  RepaintScreen();
  ReleaseScreenWhenNoneVisible();
}

FormsResult SetWindowState(const WindowDescription& window, int16_t state) {
  // Checked before the lookup, so a bad value is reported even when the window is not loaded.
  if (state < 0 || state > 2) return FormsResult::InvalidValue;
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return FormsResult::Done;
  instance->state = static_cast<WindowState>(state);
  if (instance->visible) RepaintScreen();
  return FormsResult::Done;
}

FormsResult SetScreenSize(int16_t columns, int16_t rows) {
  if (VisibleWindowCount() > 0) return FormsResult::InvalidWhenFormsShowing;
  // The facility draws one text screen size only; the program asks for exactly it.
  if (columns != console::kColumns || rows != console::kRows) return FormsResult::InvalidValue;
  return FormsResult::Done;
}

FormsResult ResetScreenMode() {
  if (VisibleWindowCount() > 0) return FormsResult::InvalidWhenFormsShowing;
  return FormsResult::Done;  // always text mode 0, page 0 here: nothing to change
}

void EndProgram() { console::EndProcess(0); }

void SetControlText(const WindowDescription& window, uint8_t control, std::string_view text) {
  ControlState* state = FindControl(window, control);
  if (state == nullptr) return;
  state->text.Assign(text);
  if (IsCaptionOrLabel(window.controls[control].kind)) RepaintScreen();
}

std::string_view GetControlText(const WindowDescription& window, uint8_t control) {
  const ControlState* state = FindControl(window, control);
  return state == nullptr ? std::string_view() : state->text.View();
}

void AddListItem(const WindowDescription& window, uint8_t list_box, std::string_view text) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return;
  ListItems* list = ListOf(*instance, list_box);
  // A full list drops the new item without a word to the caller.
  if (list == nullptr || list->count >= static_cast<int>(list->items.size())) return;
  list->items[static_cast<size_t>(list->count++)].Assign(text);
  RepaintScreen();
}

int LoadedWindowCount() {
  int count = 0;
  for (const WindowInstance& instance : Facility().windows) count += instance.description != nullptr;
  return count;
}

int VisibleWindowCount() {
  int count = 0;
  for (const WindowInstance& instance : Facility().windows) {
    count += instance.description != nullptr && instance.visible;
  }
  return count;
}

bool IsLoaded(const WindowDescription& window) { return FindInstance(window) != nullptr; }

bool IsVisible(const WindowDescription& window) {
  const WindowInstance* instance = FindInstance(window);
  return instance != nullptr && instance->visible;
}

int ListItemCount(const WindowDescription& window, uint8_t list_box) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return 0;
  const ListItems* list = ListOf(*instance, list_box);
  return list == nullptr ? 0 : list->count;
}

std::string_view GetListItem(const WindowDescription& window, uint8_t list_box, int index) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return {};
  const ListItems* list = ListOf(*instance, list_box);
  if (list == nullptr || index < 0 || index >= list->count) return {};
  return list->items[static_cast<size_t>(index)].View();
}

int FocusedControl(const WindowDescription& window) {
  const WindowInstance* instance = FindInstance(window);
  return instance == nullptr ? kNoControl : instance->focus;
}

int ListTopItem(const WindowDescription& window, uint8_t list_box) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return -1;
  const ListItems* list = ListOf(*instance, list_box);
  return list == nullptr ? -1 : list->top;
}

// Raises no unload events. Entries left in the modal array do no harm, since depth 0 keeps them
// from being read.
void ResetFormsFacility() {
  CloseSystemMenu();
  ResetMessageBoxState();
  for (WindowInstance& window : Facility().windows) ClearInstance(window);
  for (ListItems& list : Facility().lists) {
    list.in_use = false;
    list.count = 0;
    list.top = 0;
    list.current = 0;
  }
  Facility().modal_depth = 0;
  Facility().last_activation = 0;
  Facility().screen_taken = false;
}

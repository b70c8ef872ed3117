/*
 * Carries out the program's calls on windows, controls and lists, and repaints only what a call
 * has altered. An operation finds the window's instance, changes it, marks the touched area
 * through the Damage functions and finishes with ShowChanges. Anything marked must therefore be
 * followed by that call, and an area that moves or shrinks has to be marked before the change as
 * well as after. A modal show blocks in a nested event loop, with the window on the modal stack in
 * the shared facility state.
 */
#include "screens/forms/forms.h"

#include <type_traits>

#include "platform/console.h"
#include "screens/forms/private/event_loop.h"
#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/appearance_table.h"
#include "screens/forms/private/state/control_texts.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/list_box.h"
#include "screens/forms/private/state/paint.h"
#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/private/window_life.h"

namespace forms_detail {
namespace {

bool IsCaptionOrLabel(ControlKind kind) { return kind != ControlKind::ListBox; }

// Drops each entry for this window, wherever it stands, and moves later ones down. Removing the
// top of A, B leaves A with depth 1.
void RemoveFromModal(const WindowDescription* window) {
  int kept = 0;
  for (int i = 0; i < Facility().modal_depth; ++i) {
    if (Facility().modal[static_cast<size_t>(i)] != window) {
      Facility().modal[static_cast<size_t>(kept++)] = Facility().modal[static_cast<size_t>(i)];
    }
  }
  Facility().modal_depth = kept;
}

// Bounds the number by the instance's control_count, so the reference into its controls stays in
// range. Null stands for both an unloaded window and an unknown control.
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
  // A load procedure can show or unload the window itself; the start-up show is only for one still
  // loaded, still hidden and described as visible.
  if (instance != nullptr && !instance->visible && (window.controls[0].flags & kVisible) != 0) {
    ShowWindow(window, Modality::Modeless);
  }
  DispatchEvents(DispatchWhile::AnyWindowLoaded());
  EndProgram();
}

void ShowWindow(const WindowDescription& window, Modality modality) {
  // Null: no room, or its load event unloaded it again.
  if (ShowLoaded(window) == nullptr || modality == Modality::Modeless) return;

  // Pushed only after the window is shown, and before the nested loop starts, so that the loop
  // already finds it on top of the stack.
  if (Facility().modal_depth < static_cast<int>(Facility().modal.size())) {
    Facility().modal[static_cast<size_t>(Facility().modal_depth++)] = &window;
  }
  DispatchEvents(DispatchWhile::Loaded(window));
  // Done before InputWindow looks at the stack, so the window just closed cannot hide the one that
  // should take over.
  RemoveFromModal(&window);
  if (WindowInstance* next = InputWindow()) Activate(*next);
  ShowChanges();
}

void HideWindow(const WindowDescription& window) { Hide(window); }

void UnloadWindow(const WindowDescription& window) { Unload(window); }

FormsResult SetWindowState(const WindowDescription& window, WindowState state) {
  // An enum variable can hold a number that none of its names has, for instance after a cast from
  // an integer, so the range is still checked.
  if (!IsWindowState(static_cast<int>(state))) return FormsResult::InvalidValue;
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return FormsResult::Done;
  // The state decides how much of the screen the window covers. Marking it before the change
  // covers the old area, where other windows or the desktop reappear; marking it after covers the
  // new one. Going from maximised to normal, the second mark alone would leave the old edges on
  // the screen.
  DamageWindow(*instance);
  instance->state = state;
  DamageWindow(*instance);
  // A minimised window's controls take no focus; restored, the first of them may again.
  if (instance->visible && instance->state != WindowState::Minimised) EnsureFocus(*instance);
  ShowChanges();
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
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr || control >= instance->control_count) return;
  // Storing the text a control already has ends here, so a program may set the same text over and
  // over without any repainting.
  if (!StoreText(*instance, control, text)) return;  // nothing changes
  if (IsCaptionOrLabel(window.controls[control].kind)) {
    DamageControl(*instance, control);
    ShowChanges();
  }
}

void SetAppearance(int16_t index, int16_t value) {
  ChangeAppearance(index, value);
  ShowChanges();
}

// The view does not own its characters, so use it before the control's text is changed or the
// window unloaded.
std::string_view GetControlText(const WindowDescription& window, uint8_t control) {
  const ControlState* state = FindControl(window, control);
  return state == nullptr ? std::string_view() : state->text;
}

void AddListItem(const WindowDescription& window, uint8_t list_box, std::string_view text) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return;
  ListItems* list = ListOf(*instance, list_box);
  if (list == nullptr || list->count >= static_cast<int>(list->items.size())) return;
  // The rows inside the list box's frame, which is how many items it can show at once.
  const int lines = ControlRect(*instance, list_box).Inner().height;
  // Both figures are taken before the item is added, because they depend on the list's count and
  // are compared with the new ones below.
  const bool bar_before = ShowsScrollBar(*list, lines);
  const int thumb_before = ScrollThumbOffset(*list, lines);
  list->items[static_cast<size_t>(list->count++)].Assign(text);
  // The new item's line, when the view reaches it, and the scroll bar when it appears or
  // its thumb moves: an item added below the view changes nothing on the screen, and
  // most of the list's items are added there.
  if (list->count - 1 - list->top < lines) DamageListItem(*instance, list_box, list->count - 1);
  if (ShowsScrollBar(*list, lines) != bar_before || ScrollThumbOffset(*list, lines) != thumb_before) {
    DamageScrollBar(*instance, list_box);
  }
  ShowChanges();
}

int LoadedWindowCount() { return LoadedInstanceCount(); }

int VisibleWindowCount() { return VisibleInstanceCount(); }

bool IsLoaded(const WindowDescription& window) { return FindInstance(window) != nullptr; }

bool IsVisible(const WindowDescription& window) {
  const WindowInstance* instance = FindInstance(window);
  return instance != nullptr && instance->visible;
}

// A missing window or list reads as 0 items here, while ListTopItem gives -1, since 0 is a real
// item index there.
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

void ResetFormsFacility() {
  using forms_detail::FacilityState;
  // Stops the build if a member with its own copying or clean-up, such as a std::string, is added.
  static_assert(std::is_trivially_copyable_v<FacilityState>,
                "the facility's state is reset by clearing its bytes");
  // Cleared in place: the state is far too large to build as a temporary on a small
  // real-mode stack.
  __builtin_memset(static_cast<void*>(&forms_detail::Facility()), 0, sizeof(FacilityState));
}

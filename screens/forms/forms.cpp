#include "screens/forms/forms.h"

#include <type_traits>

#include "platform/console.h"
#include "screens/forms/private/event_loop.h"
#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/appearance_table.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/list_box.h"
#include "screens/forms/private/state/paint.h"
#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/private/system_menu.h"
#include "screens/forms/private/window_events.h"

namespace forms_detail {

namespace {
bool IsCaptionOrLabel(ControlKind kind) { return kind != ControlKind::ListBox; }
}  // namespace

void Activate(WindowInstance& window) {
  FacilityState& state = Facility();
  WindowInstance* front = ActiveWindow();
  // A window already in front looks active: hiding or unloading what stood before it
  // damaged its look then.
  if (window.activation == 0 || front != &window) {
    // The window that was in front keeps its cells but for the look of being active;
    // this one now covers what of it the windows that stood in front of it covered.
    if (front != nullptr && front != &window) DamageActiveLook(*front);
    for (const WindowInstance& other : state.windows) {
      if (&other == &window || other.description == nullptr || !other.visible) continue;
      if (other.activation > window.activation) {
        DamageArea(window, WindowRect(window).Intersect(WindowRect(other)));
      }
    }
    window.activation = ++state.last_activation;
    DamageActiveLook(window);
  }
  EnsureFocus(window);
}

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
  int16_t cancel = 0;
  RaiseEvent(description, static_cast<uint8_t>(control), EventNumber::Click, cancel);
}

namespace {

// A cleared instance is all zero, as at program start (a free slot, no control, no
// focus): cleared in place as one block, being too large to build as a temporary on a
// small real-mode stack.
void ClearInstance(WindowInstance& window) {
  static_assert(std::is_trivially_copyable_v<WindowInstance>);
  __builtin_memset(static_cast<void*>(&window), 0, sizeof window);
}

void TakeScreenWhenFirstVisible() {
  if (Facility().screen_taken) return;
  Facility().screen_taken = true;
  Facility().damage.AddEverything();
  console::TakeScreen();
}

// Before `window` shows while another is shown: what has changed behind it is shown
// first, and the cells it is to cover are kept. Over the bare screen alone nothing is:
// that is a fill to paint again.
void KeepCellsUnder(const WindowInstance& window) {
  FacilityState& state = Facility();
  CoveredCells& covered = state.covered;
  covered.over = nullptr;
  // The screen is painted whole when it is taken.
  if (!state.screen_taken || ActiveWindow() == nullptr) return;
  const CellRect rect = WindowRect(window).Intersect(kWholeScreen);
  if (rect.height * rect.width > static_cast<int>(covered.cells.size())) return;
  ShowChanges();
  state.screen.CopyOut(rect, covered.cells.data());
  covered.rect = rect;
  covered.over = &window;
}

// `window` goes: true when the cells it covered are put back at the next painting, which
// then paints nothing of what they hold. They are while nothing behind it has changed
// within them since they were kept, and they reach as far as the window now does.
bool PutBackCellsUnder(const WindowInstance& window) {
  CoveredCells& covered = Facility().covered;
  if (covered.over != &window) return false;
  covered.over = nullptr;
  if (!covered.rect.Covers(WindowRect(window))) return false;
  covered.put_back = true;
  return true;
}

void ReleaseScreenWhenNoneVisible() {
  if (!Facility().screen_taken || VisibleWindowCount() > 0) return;
  Facility().screen_taken = false;
  console::ReleaseScreen();
}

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
    control.text = d.text;
    control.plain_text = d.plain_text;
    control.flags = d.flags;
    if (d.kind != ControlKind::ListBox) continue;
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
  slot->focusable = FocusableControls(*slot);
  const uint8_t state = window.controls[0].tab_position_or_state;
  slot->state = state <= 2 ? static_cast<WindowState>(state) : WindowState::Normal;

  int16_t cancel = 0;
  RaiseEvent(window, 0, EventNumber::Loaded, cancel);
}

uint8_t SlotTag(const WindowInstance& window) {
  return static_cast<uint8_t>(&window - Facility().windows.data() + 1);
}

// The owned text a control holds, or else a free one for it; null when none is left.
OwnedText* OwnedTextFor(const WindowInstance& window, uint8_t control) {
  OwnedText* free = nullptr;
  for (OwnedText& owned : Facility().owned_texts) {
    if (owned.window == SlotTag(window) && owned.control == control) return &owned;
    if (owned.window == 0 && free == nullptr) free = &owned;
  }
  return free;
}

void ReleaseOwnedTexts(const WindowInstance& window, int control_or_all) {
  for (OwnedText& owned : Facility().owned_texts) {
    if (owned.window == SlotTag(window) && (control_or_all < 0 || owned.control == control_or_all)) {
      owned.window = 0;
    }
  }
}

// Whether the control's text changed: its description's own text is shown from where it
// stands; any other is kept in an owned text, and not kept when none is left.
bool StoreText(WindowInstance& window, uint8_t control, std::string_view text) {
  ControlState& state = window.controls[control];
  std::string_view& shown = state.text;
  if (shown == text || shown == text.substr(0, ControlText::capacity())) return false;
  const ControlDescription& d = window.Describe(control);
  if (text == d.text) {
    ReleaseOwnedTexts(window, control);
    shown = d.text;
    state.plain_text = d.plain_text;
    return true;
  }
  OwnedText* owned = OwnedTextFor(window, control);
  if (owned == nullptr) return false;
  owned->window = SlotTag(window);
  owned->control = control;
  owned->text.Assign(text);
  shown = owned->text.View();
  state.plain_text = IsPlainText(shown);
  return true;
}

void Discard(WindowInstance& window) {
  for (int i = 0; i < window.control_count; ++i) {
    const int list = window.controls[static_cast<size_t>(i)].list;
    if (list != kNoList) Facility().lists[static_cast<size_t>(list)].in_use = false;
  }
  ReleaseOwnedTexts(window, -1);
  if (Facility().covered.over == &window) Facility().covered.over = nullptr;
  ClearInstance(window);
}

void RemoveFromModal(const WindowDescription* window) {
  int kept = 0;
  for (int i = 0; i < Facility().modal_depth; ++i) {
    if (Facility().modal[static_cast<size_t>(i)] != window) {
      Facility().modal[static_cast<size_t>(kept++)] = Facility().modal[static_cast<size_t>(i)];
    }
  }
  Facility().modal_depth = kept;
}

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
  if (instance != nullptr && !instance->visible && (window.controls[0].flags & kVisible) != 0) {
    ShowWindow(window, Modality::Modeless);
  }
  DispatchEvents(DispatchWhile::AnyWindowLoaded());
  EndProgram();
}

void ShowWindow(const WindowDescription& window, Modality modality) {
  LoadWindow(window);
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return;  // no room, or its load event unloaded it again
  if (!instance->visible) {
    KeepCellsUnder(*instance);
    instance->visible = true;
    DamageWindow(*instance);
  }
  TakeScreenWhenFirstVisible();
  Activate(*instance);
  ShowChanges();
  if (modality == Modality::Modeless) return;

  if (Facility().modal_depth < static_cast<int>(Facility().modal.size())) {
    Facility().modal[static_cast<size_t>(Facility().modal_depth++)] = &window;
  }
  DispatchEvents(DispatchWhile::Loaded(window));
  RemoveFromModal(&window);
  if (WindowInstance* next = InputWindow()) Activate(*next);
  ShowChanges();
}

void HideWindow(const WindowDescription& window) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr || !instance->visible) return;
  if (!PutBackCellsUnder(*instance)) DamageWindow(*instance);
  instance->visible = false;
  instance->activation = 0;  // shown again, it is activated anew
  CloseSystemMenu();
  if (WindowInstance* front = ActiveWindow()) DamageActiveLook(*front);  // now in front
  ReleaseScreenWhenNoneVisible();
  ShowChanges();
}

void UnloadWindow(const WindowDescription& window) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr || instance->unloading) return;
  instance->unloading = true;
  int16_t cancel = 0;
  RaiseEvent(window, 0, EventNumber::Unload, cancel);
  instance = FindInstance(window);
  if (instance == nullptr) return;
  instance->unloading = false;
  if (cancel != 0) return;
  CloseSystemMenu();
  if (!PutBackCellsUnder(*instance)) DamageWindow(*instance);
  Discard(*instance);
  if (WindowInstance* front = ActiveWindow()) DamageActiveLook(*front);  // now in front
  if (WindowInstance* next = InputWindow()) Activate(*next);
  ReleaseScreenWhenNoneVisible();
  ShowChanges();
}

FormsResult SetWindowState(const WindowDescription& window, int16_t state) {
  if (state < 0 || state > 2) return FormsResult::InvalidValue;
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return FormsResult::Done;
  DamageWindow(*instance);
  instance->state = static_cast<WindowState>(state);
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

std::string_view GetControlText(const WindowDescription& window, uint8_t control) {
  const ControlState* state = FindControl(window, control);
  return state == nullptr ? std::string_view() : state->text;
}

void AddListItem(const WindowDescription& window, uint8_t list_box, std::string_view text) {
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return;
  ListItems* list = ListOf(*instance, list_box);
  if (list == nullptr || list->count >= static_cast<int>(list->items.size())) return;
  const int lines = ControlRect(*instance, list_box).Inner().height;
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

void ResetFormsFacility() {
  using forms_detail::FacilityState;
  static_assert(std::is_trivially_copyable_v<FacilityState>,
                "the facility's state is reset by clearing its bytes");
  // Cleared in place: the state is far too large to build as a temporary on a small
  // real-mode stack.
  __builtin_memset(static_cast<void*>(&forms_detail::Facility()), 0, sizeof(FacilityState));
}

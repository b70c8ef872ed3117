#include "screens/forms/private/window_life.h"

#include <type_traits>

#include "platform/console.h"
#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/control_texts.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/paint.h"
#include "screens/forms/private/window_events.h"

namespace forms_detail {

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

void ReleaseScreenWhenNoneVisible() {
  if (!Facility().screen_taken || VisibleInstanceCount() > 0) return;
  Facility().screen_taken = false;
  console::ReleaseScreen();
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

void Discard(WindowInstance& window) {
  for (int i = 0; i < window.control_count; ++i) {
    const int list = window.controls[static_cast<size_t>(i)].list;
    if (list != kNoList) Facility().lists[static_cast<size_t>(list)].in_use = false;
  }
  ReleaseOwnedTexts(window, kAllControls);
  if (Facility().covered.over == &window) Facility().covered.over = nullptr;
  ClearInstance(window);
}

}  // namespace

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
    control.text_form = d.text_form;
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
  slot->state = IsWindowState(state) ? static_cast<WindowState>(state) : WindowState::Normal;

  int16_t cancel = 0;
  RaiseEvent(window, 0, EventNumber::Loaded, cancel);
}

WindowInstance* ShowLoaded(const WindowDescription& window) {
  LoadWindow(window);
  WindowInstance* instance = FindInstance(window);
  if (instance == nullptr) return nullptr;
  if (!instance->visible) {
    KeepCellsUnder(*instance);
    instance->visible = true;
    DamageWindow(*instance);
  }
  TakeScreenWhenFirstVisible();
  Activate(*instance);
  ShowChanges();
  return instance;
}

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

void Hide(const WindowDescription& window) {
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

void Unload(const WindowDescription& window) {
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

}  // namespace forms_detail

/*
 * Holds the facility's single state object and answers questions about it: which windows are
 * loaded or visible, which is in front and which takes input. A window slot is in use while its
 * description is non-null, and the activation numbers alone give the front-to-back order. The
 * Damage functions turn a change to a window, control or list line into screen rectangles, and all
 * of them end in DamageArea, which also drops kept cells that the change made stale. Nothing is
 * painted here; the rectangles only gather in the state's damage.
 */
#include "screens/forms/private/state/facility_state.h"

#include <algorithm>

namespace forms_detail {

namespace {
// Initialised at compile time, so no other static initialiser can run before it is ready.
constinit FacilityState TheState;
}  // namespace

FacilityState& Facility() { return TheState; }

WindowInstance* FindInstance(const WindowDescription* window) {
  // A free slot's description is null too, so a null argument would otherwise match the first free
  // slot.
  if (window == nullptr) return nullptr;
  for (WindowInstance& instance : Facility().windows) {
    if (instance.description == window) return &instance;
  }
  return nullptr;
}

WindowInstance* FindInstance(const WindowDescription& window) { return FindInstance(&window); }

WindowInstance* ActiveWindow() {
  WindowInstance* front = nullptr;
  for (WindowInstance& instance : Facility().windows) {
    if (instance.description == nullptr || !instance.visible) continue;
    if (front == nullptr || instance.activation > front->activation) front = &instance;
  }
  return front;
}

int VisibleWindowsBackToFront(std::array<const WindowInstance*, capacity::kLoadedWindows>& order) {
  int count = 0;
  for (const WindowInstance& window : Facility().windows) {
    if (window.description != nullptr && window.visible) order[static_cast<size_t>(count++)] = &window;
  }
  // A handful at most: insertion order by when each was last made active.
  for (int i = 1; i < count; ++i) {
    // Activations 5, 9, 7 become 5, 7, 9: the 7 moves before the 9 and stops at the 5. The front
    // window ends up last, and entries from `count` on are left as they were.
    for (int j = i; j > 0 && order[static_cast<size_t>(j)]->activation <
                                 order[static_cast<size_t>(j - 1)]->activation; --j) {
      std::swap(order[static_cast<size_t>(j)], order[static_cast<size_t>(j - 1)]);
    }
  }
  return count;
}

WindowInstance* InputWindow() {
  const FacilityState& state = Facility();
  if (state.modal_depth > 0) {
    WindowInstance* modal = FindInstance(state.modal[static_cast<size_t>(state.modal_depth - 1)]);
    // A modal window that is hidden or no longer loaded gives null rather than the window behind
    // it, so input never falls through to that one.
    return modal != nullptr && modal->visible ? modal : nullptr;
  }
  return ActiveWindow();
}

int LoadedInstanceCount() {
  int count = 0;
  for (const WindowInstance& instance : Facility().windows) count += instance.description != nullptr;
  return count;
}

int VisibleInstanceCount() {
  int count = 0;
  for (const WindowInstance& instance : Facility().windows) {
    count += instance.description != nullptr && instance.visible;
  }
  return count;
}

const ListItems* ListOf(const WindowInstance& window, int control) {
  if (control < 0 || control >= window.control_count) return nullptr;
  const int list = window.controls[static_cast<size_t>(control)].list;
  return list == kNoList ? nullptr : &Facility().lists[static_cast<size_t>(list)];
}

ListItems* ListOf(WindowInstance& window, int control) {
  return const_cast<ListItems*>(ListOf(static_cast<const WindowInstance&>(window), control));
}

void DamageArea(const WindowInstance& window, const CellRect& area) {
  FacilityState& state = Facility();
  // What the window in front covers has changed under it: its kept cells are stale.
  CoveredCells& covered = state.covered;
  // The covering window's own changes alter nothing beneath it, so its damage leaves the kept
  // cells valid.
  if (covered.over != nullptr && covered.over != &window && covered.rect.Overlaps(area)) {
    covered.over = nullptr;
  }
  state.damage.Add(area);
}

void DamageWindow(const WindowInstance& window) {
  if (window.visible) DamageArea(window, WindowRect(window));
}

void DamageActiveLook(const WindowInstance& window) {
  if (!window.visible || !HasBorder(window)) return;
  const CellRect rect = WindowRect(window);
  if (Facility().damage.Covers(rect)) return;  // as when the window has just been shown
  // Four strips one cell thick spare the inside a repaint: for a 20 by 10 window they cover 56
  // cells instead of 200.
  DamageArea(window, {rect.row, rect.column, 1, rect.width});
  DamageArea(window, {rect.Bottom() - 1, rect.column, 1, rect.width});
  DamageArea(window, {rect.row, rect.column, rect.height, 1});
  DamageArea(window, {rect.row, rect.Right() - 1, rect.height, 1});
}

void DamageControl(const WindowInstance& window, int control, ControlPart part) {
  if (!window.visible || control < 0 || control >= window.control_count) return;
  // Control 0 stands for the window itself, which has no container to be placed in.
  if (control == 0) return DamageWindow(window);
  // The container worked out once: the control is placed in it and cut to it.
  const CellRect container = ContainerInside(window, control);
  CellRect rect = PlacedIn(container, window.Describe(control));
  if (part == ControlPart::FocusCue) rect = ButtonFocusCueRect(rect);
  DamageArea(window, rect.Intersect(container));
}

void DamageListItem(const WindowInstance& window, int list_box, int item) {
  const ListItems* list = ListOf(window, list_box);
  if (!window.visible || list == nullptr) return;
  const CellRect container = ContainerInside(window, list_box);
  const CellRect inside = PlacedIn(container, window.Describe(list_box)).Inner();
  const int line = item - list->top;
  if (line < 0 || line >= inside.height) return;
  DamageArea(window, CellRect{inside.row + line, inside.column, 1, inside.width}.Intersect(container));
}

void DamageScrollBar(const WindowInstance& window, int list_box) {
  if (!window.visible) return;
  const CellRect container = ContainerInside(window, list_box);
  const CellRect rect = PlacedIn(container, window.Describe(list_box));
  const CellRect inside = rect.Inner();
  // The bar replaces part of the right border, one column outside the inside; the corners above
  // and below it stay untouched.
  DamageArea(window, CellRect{inside.row, rect.Right() - 1, inside.height, 1}.Intersect(container));
}

void CloseSystemMenu() {
  if (!SystemMenuIsOpen()) return;
  // The rectangle must be marked before the reset below, which clears it.
  Facility().damage.Add(Facility().menu.rect);
  Facility().menu = MenuState{};
}

bool SystemMenuIsOpen() { return Facility().menu.owner != nullptr; }

}  // namespace forms_detail

#include "screens/forms/private/state/paint.h"

#include <algorithm>
#include <array>

#include "platform/console.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/menu_state.h"
#include "screens/forms/private/state/paint_system_menu.h"
#include "screens/forms/private/state/window_instance.h"

namespace forms_detail {
namespace {

// Nothing of the facility's covers these cells: plain light grey on black.
constexpr uint8_t kDesktopAttribute = MakeAttribute(TextColour::Black, TextColour::LightGrey);

// The visible windows back to front, with where each stands and which is active: worked
// out once for all the areas that one painting repaints.
struct WindowStack {
  std::array<const WindowInstance*, capacity::kLoadedWindows> windows{};
  std::array<CellRect, capacity::kLoadedWindows> rects{};
  int count = 0;
  const WindowInstance* active = nullptr;
};

WindowStack VisibleWindowStack() {
  WindowStack stack;
  stack.count = VisibleWindowsBackToFront(stack.windows);
  for (int i = 0; i < stack.count; ++i) {
    stack.rects[static_cast<size_t>(i)] = WindowRect(*stack.windows[static_cast<size_t>(i)]);
  }
  stack.active = ActiveWindow();
  return stack;
}

struct Covering {
  int control;  // 0: none
  bool alone;   // no control painted after it reaches the clip
};

// The last control placed in the window itself that paints every cell of its rectangle
// and covers all of the clip, or 0: nothing painted before it in the window shows. A
// list line, a result label or a button's focus line repainted on its own then costs
// that control alone, and the walk that finds it, from the last control back, has
// already seen whether any control painted after it reaches the clip.
Covering CoveringControl(const WindowInstance& window, const CellRect& window_inside,
                         const CellRect& clip) {
  if (clip.height <= 0 || clip.width <= 0 || !window_inside.CoversInline(clip)) return {0, false};
  // The clip in the window inside's own coordinates, those of its controls' places.
  const int top = clip.row - window_inside.row;
  const int left = clip.column - window_inside.column;
  const int bottom = top + clip.height;
  const int right = left + clip.width;
  bool later_reaches = false;
  const ControlDescription* const first = window.description->controls.data() + 1;
  for (const ControlDescription* c = first + (window.control_count - 1); c-- != first;) {
    // Most controls lie above or below the clip: that is tested first. A control in a
    // frame is taken to reach it, its place not being worked out here.
    if (c->container == 0 && (c->row + c->height <= top || c->row >= bottom)) continue;
    const bool in_window = c->container == 0;
    if (in_window && (c->column >= right || c->column + c->width <= left)) continue;
    if (c->kind != ControlKind::Label && c->kind != ControlKind::PushButton &&
        c->kind != ControlKind::ListBox && c->kind != ControlKind::MessageText) {
      continue;  // frames are painted before all the others; a window entry paints nothing
    }
    const int i = static_cast<int>(c - first) + 1;
    if (in_window && c->row <= top && c->column <= left && c->row + c->height >= bottom &&
        c->column + c->width >= right && IsShown(window, i)) {
      return {i, !later_reaches};
    }
    later_reaches = true;
  }
  return {0, false};
}

// One window whose rectangle is `rect`, whole as far as the screen's clip reaches, but
// for what a control that covers all of the clip hides. In line: a frame of its own
// between the area and the controls would deepen the deepest stack the program reaches.
[[gnu::always_inline]] inline void PaintWindowAt(CellScreen& screen, const WindowInstance& window, const CellRect& rect,
                   WindowActivity activity) {
  const CellRect window_inside = WindowInside(window, rect);
  const Covering covering = window.state == WindowState::Minimised
                                ? Covering{0, false}
                                : CoveringControl(window, window_inside, screen.Clip());
  // The clip lies within the window's inside then: no narrowing needed.
  if (covering.alone) {
    return PaintControl(screen, window, covering.control,
                        PlacedIn(window_inside, window.Describe(covering.control)));
  }
  if (covering.control > 0) return PaintControlsFrom(screen, window, window_inside, covering.control);
  PaintWindowAndControls(screen, window, rect, window_inside, activity);
}

// The bare screen in the area, but for the cells a window overlapping it paints over
// anyway (the first one found, a message box over the desktop).
void FillDesktop(CellScreen& screen, const CellRect& area, const WindowStack& stack) {
  CellRect hole{};
  for (int i = 0; i < stack.count && hole.Empty(); ++i) {
    hole = stack.rects[static_cast<size_t>(i)].Intersect(area);
  }
  if (hole.Empty()) return screen.Fill(area, ' ', kDesktopAttribute);
  screen.Fill({area.row, area.column, hole.row - area.row, area.width}, ' ', kDesktopAttribute);
  screen.Fill({hole.Bottom(), area.column, area.Bottom() - hole.Bottom(), area.width}, ' ',
              kDesktopAttribute);
  screen.Fill({hole.row, area.column, hole.height, hole.column - area.column}, ' ', kDesktopAttribute);
  screen.Fill({hole.row, hole.Right(), hole.height, area.Right() - hole.Right()}, ' ',
              kDesktopAttribute);
}

// Repaints one damaged area: from the front-most window that covers all of it (or the
// bare screen when none does) up to the front, then the open menu, all within the area;
// an area within the open menu, the menu alone.
[[gnu::noinline]] void PaintArea(CellScreen& screen, const CellRect& area, const WindowStack& stack) {
  screen.SetClip(area);
  const MenuState& menu = Facility().menu;
  const bool menu_shows = menu.owner != nullptr && menu.rect.Overlaps(area);
  // The menu paints every cell of its rectangle: what it covers needs no painting.
  if (!menu_shows || !menu.rect.Covers(area)) {
    int first = 0;
    bool bare = true;
    for (int i = stack.count - 1; i >= 0; --i) {
      if (stack.rects[static_cast<size_t>(i)].CoversInline(area)) {
        first = i;
        bare = false;
        break;
      }
    }
    if (bare) FillDesktop(screen, area, stack);
    for (int i = first; i < stack.count; ++i) {
      const WindowInstance& window = *stack.windows[static_cast<size_t>(i)];
      const CellRect& rect = stack.rects[static_cast<size_t>(i)];
      // The window found to cover the area overlaps it without asking.
      if ((i == first && !bare) || rect.Overlaps(area)) {
        PaintWindowAt(screen, window, rect,
                      &window == stack.active ? WindowActivity::Active : WindowActivity::Inactive);
      }
    }
  }
  if (menu_shows) PaintSystemMenu(screen, menu);
}

}  // namespace

void PaintWindow(CellScreen& screen, const WindowInstance& window, WindowActivity activity) {
  PaintWindowAt(screen, window, WindowRect(window), activity);
}

void PaintEverything(CellScreen& screen) {
  PaintArea(screen, kWholeScreen, VisibleWindowStack());
}

void ShowChanges() {
  FacilityState& state = Facility();
  CoveredCells& covered = state.covered;
  if (!state.screen_taken) {
    state.damage.Clear();  // everything is painted anew when the screen is taken
    covered.over = nullptr;
    covered.put_back = false;
    return;
  }
  int first_row = console::kRows;
  int end_row = 0;
  if ((covered.over != nullptr || covered.put_back) && state.damage.Covers(kWholeScreen)) {
    // Everything repainted (the colours or the screen changed): no kept cell still holds.
    covered.over = nullptr;
    covered.put_back = false;
  }
  if (covered.put_back) {
    covered.put_back = false;
    state.screen.CopyIn(covered.rect, covered.cells.data());
    first_row = covered.rect.row;
    end_row = covered.rect.Bottom();
  }
  if (state.damage.Empty() && first_row >= end_row) return;
  const WindowStack stack = VisibleWindowStack();
  for (const CellRect& area : state.damage.Areas()) {
    PaintArea(state.screen, area, stack);
    first_row = std::min(first_row, area.row);
    end_row = std::max(end_row, area.Bottom());
  }
  state.damage.Clear();
  // Only the damaged rows can have changed: the console compares no others.
  console::ShowScreen(state.screen.AllCells(), first_row, end_row);
}

}  // namespace forms_detail

#include "screens/forms/private/cells/damage.h"

#include <algorithm>

namespace {

CellRect Around(const CellRect& a, const CellRect& b) {
  const int top = std::min(a.row, b.row);
  const int left = std::min(a.column, b.column);
  return {top, left, std::max(a.Bottom(), b.Bottom()) - top, std::max(a.Right(), b.Right()) - left};
}

}  // namespace

bool Damage::Covers(const CellRect& area) const {
  for (const CellRect& each : Areas()) {
    if (each.Covers(area)) return true;
  }
  return false;
}

// One pass over the areas marked: the new one is dropped when one of them holds it, and
// those it holds are dropped for it. No area marked holds another, so one that holds the
// new area is met before any that the new area holds, and nothing has moved yet.
void Damage::Add(const CellRect& area) {
  const CellRect on_screen = OnScreen(area) ? area : area.Intersect(kWholeScreen);
  if (on_screen.Empty()) return;
  // Neither rectangle is empty: the sides compared straight, with no call per area and
  // without CoversInline's tests for an empty one (areas are marked at every change,
  // several to a keystroke).
  const int bottom = on_screen.Bottom();
  const int right = on_screen.Right();
  int kept = 0;
  for (int i = 0; i < count_; ++i) {
    const CellRect& each = areas_[static_cast<size_t>(i)];
    if (each.row <= on_screen.row && each.column <= on_screen.column &&
        each.Bottom() >= bottom && each.Right() >= right) {
      return;
    }
    if (each.row >= on_screen.row && each.column >= on_screen.column &&
        each.Bottom() <= bottom && each.Right() <= right) {
      continue;
    }
    if (kept != i) areas_[static_cast<size_t>(kept)] = each;
    ++kept;
  }
  count_ = kept;
  if (count_ < kMaxAreas) {
    areas_[static_cast<size_t>(count_++)] = on_screen;
    return;
  }
  CellRect all = on_screen;
  for (const CellRect& each : Areas()) all = Around(all, each);
  areas_[0] = all;
  count_ = 1;
}

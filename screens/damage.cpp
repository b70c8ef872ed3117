/*
 * Keeps a short list of changed screen areas in which none lies wholly inside another. A new area
 * is clipped to the screen, then skipped, stored or merged.
 */
#include "screens/damage.h"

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

void Damage::Add(const CellRect& area) {
  const CellRect on_screen = area.Intersect(kWholeScreen);
  if (on_screen.Empty() || Covers(on_screen)) return;
  int kept = 0;
  // Survivors move down in place; kept never passes i.
  for (int i = 0; i < count_; ++i) {
    if (!on_screen.Covers(areas_[static_cast<size_t>(i)])) {
      areas_[static_cast<size_t>(kept++)] = areas_[static_cast<size_t>(i)];
    }
  }
  count_ = kept;
  if (count_ < kMaxAreas) {
    areas_[static_cast<size_t>(count_++)] = on_screen;
    return;
  }
  // With the list full, everything collapses into one enclosing rectangle, unchanged cells between
  // the areas included.
  CellRect all = on_screen;
  for (const CellRect& each : Areas()) all = Around(all, each);
  areas_[0] = all;
  count_ = 1;
}

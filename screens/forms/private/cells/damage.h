#pragma once
// The parts of the screen that changed since they were last painted. A change marks
// the cells it alters; painting redraws only these and then forgets them.
#include <array>
#include <span>

#include "screens/forms/private/cells/cell_screen.h"

class Damage {
 public:
  // An area already covered adds nothing; with no room left, every area so far and
  // this one become the one rectangle around them all.
  void Add(const CellRect& area);
  void AddEverything() { Add(kWholeScreen); }
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  // Some one area already marked holds all of `area`.
  bool Covers(const CellRect& area) const;
  std::span<const CellRect> Areas() const { return {areas_.data(), static_cast<size_t>(count_)}; }

 private:
  // Room for two windows' frames changing their look and what one of them uncovers.
  static constexpr int kMaxAreas = 12;
  std::array<CellRect, kMaxAreas> areas_{};
  int count_ = 0;
};

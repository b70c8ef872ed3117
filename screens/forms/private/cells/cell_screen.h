#pragma once
// The 80x25 screen of cells the facility paints into before handing it to the platform.
// Every write is clipped to the screen and to the current clip rectangle, so a control
// that reaches past its window, or a window past the screen, can never overrun.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "screens/forms/types/appearance.h"

struct CellRect {
  int row = 0;
  int column = 0;
  int height = 0;
  int width = 0;

  constexpr int Bottom() const { return row + height; }  // one past the last row
  constexpr int Right() const { return column + width; }  // one past the last column
  constexpr bool Contains(int at_row, int at_column) const {
    return at_row >= row && at_row < Bottom() && at_column >= column && at_column < Right();
  }
  constexpr bool Empty() const { return height <= 0 || width <= 0; }
  // Every cell of `other` lies in this rectangle (an empty one lies anywhere). Out of
  // line but where painting asks it of every area (CoversInline).
  constexpr bool Covers(const CellRect& other) const { return CoversInline(other); }
  [[gnu::always_inline]] constexpr bool CoversInline(const CellRect& other) const {
    return other.height <= 0 || other.width <= 0 ||
           (other.row >= row && other.column >= column && other.Bottom() <= Bottom() &&
            other.Right() <= Right());
  }
  constexpr bool Overlaps(const CellRect& other) const;
  // The rectangle one cell in from each side (a bordered area's inside).
  constexpr CellRect Inner() const {
    return {row + 1, column + 1, height > 2 ? height - 2 : 0, width > 2 ? width - 2 : 0};
  }
  // Out of line: a copy inlined at each of its many callers costs more room than the
  // call costs time. The few callers that painting runs most use IntersectInline.
  [[gnu::noinline]] constexpr CellRect Intersect(const CellRect& other) const {
    return IntersectInline(other);
  }
  // Each side's pair worked out before the next is read: the 386's few registers then
  // hold all that is live, with nothing spilled to the stack.
  [[gnu::always_inline]] constexpr CellRect IntersectInline(const CellRect& other) const {
    CellRect cut;
    cut.row = row > other.row ? row : other.row;
    const int bottom = Bottom() < other.Bottom() ? Bottom() : other.Bottom();
    cut.height = bottom > cut.row ? bottom - cut.row : 0;
    cut.column = column > other.column ? column : other.column;
    const int right = Right() < other.Right() ? Right() : other.Right();
    cut.width = right > cut.column ? right - cut.column : 0;
    return cut;
  }
};

// The intersection is not empty, tested without building it: painting asks this of
// every control and window it passes.
constexpr bool CellRect::Overlaps(const CellRect& other) const {
  return height > 0 && width > 0 && other.height > 0 && other.width > 0 && row < other.Bottom() &&
         other.row < Bottom() && column < other.Right() && other.column < Right();
}

// One cell of the screen; row -1 where there is none.
struct CellPosition {
  int row;
  int column;
};

inline constexpr CellRect kWholeScreen{0, 0, console::kRows, console::kColumns};

// The rectangle is the part of itself on the screen: what painting's areas and clips
// mostly are, tested before they are cut to the screen.
[[gnu::always_inline]] constexpr bool OnScreen(const CellRect& area) {
  return area.row >= 0 && area.column >= 0 && area.Bottom() <= console::kRows &&
         area.Right() <= console::kColumns;
}

constexpr uint8_t MakeAttribute(uint8_t background, uint8_t foreground) {
  return static_cast<uint8_t>(((background & 0x0F) << 4) | (foreground & 0x0F));
}
constexpr uint8_t MakeAttribute(TextColour background, TextColour foreground) {
  return MakeAttribute(static_cast<uint8_t>(background), static_cast<uint8_t>(foreground));
}

// Code page 437 line-drawing characters, by what they draw.
namespace glyph {
struct BoxLines {
  uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};
inline constexpr BoxLines kSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
inline constexpr BoxLines kDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr uint8_t kArrowUp = 0x18;
constexpr uint8_t kArrowDown = 0x19;
constexpr uint8_t kScrollTrack = 0xB0;
constexpr uint8_t kScrollThumb = 0xDB;
constexpr uint8_t kSystemMenuMark = 0xF0;
constexpr uint8_t kSeparatorLeft = 0xC3;
constexpr uint8_t kSeparatorRight = 0xB4;
}  // namespace glyph

// All zero at first, clip included: a new screen writes nowhere until its clip is set.
class CellScreen {
 public:
  using Cells = std::array<console::Cell, console::kCells>;

  void Clear(uint8_t attribute);
  void SetClip(const CellRect& clip) { clip_ = OnScreen(clip) ? clip : clip.Intersect(kWholeScreen); }
  void ClearClip() { clip_ = kWholeScreen; }
  const CellRect& Clip() const { return clip_; }

  void Put(int row, int column, uint8_t character, uint8_t attribute);
  void Fill(const CellRect& area, uint8_t character, uint8_t attribute);
  // Writes the characters from left to right; the part outside the clip is dropped.
  void Write(int row, int column, std::string_view text, uint8_t attribute);
  void Box(const CellRect& area, const glyph::BoxLines& lines, uint8_t attribute);

  console::Cell At(int row, int column) const;
  // The cells of `area`, which lies on the screen, row after row: copied out to `to` and
  // back in from `from`, whatever the clip.
  void CopyOut(const CellRect& area, console::Cell* to) const;
  void CopyIn(const CellRect& area, const console::Cell* from);
  const Cells& AllCells() const { return cells_; }

  // Narrows the screen's clip to its part within `area` for as long as it lives, then
  // puts the clip back as it was: one intersection, the clip being on the screen already.
  class NarrowedClip {
   public:
    NarrowedClip(CellScreen& screen, const CellRect& area) : screen_(screen), outer_(screen.clip_) {
      screen.clip_ = area.IntersectInline(outer_);
    }
    ~NarrowedClip() { screen_.clip_ = outer_; }
    NarrowedClip(const NarrowedClip&) = delete;
    NarrowedClip& operator=(const NarrowedClip&) = delete;

   private:
    CellScreen& screen_;
    const CellRect outer_;
  };

 private:
  Cells cells_{};
  CellRect clip_{};
};

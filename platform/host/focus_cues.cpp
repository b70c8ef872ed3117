/*
 * Cuts each screen row into runs of equal background and repaints the runs that pass the cue test
 * in the colours around them. Settle walks the rows, IsCue compares a run with the cells beside it
 * and hands back their background, and FramedAboveAndBelow checks the rows over and under it. The
 * tests read a copy, the repainting goes into the caller's array.
 */
#include "platform/host/focus_cues.h"

#include <cstdint>

namespace focus_cues {
namespace {

using console::Cell;
using console::kColumns;
using console::kRows;

constexpr uint8_t BackgroundOf(Cell cell) { return cell.attribute >> 4; }
constexpr uint8_t ForegroundOf(Cell cell) { return cell.attribute & 0x0F; }

struct Run {
  int row, first, end;  // columns first to end - 1
};

// Whether every cell above and below the run stands on `face`.
bool FramedAboveAndBelow(const std::array<Cell, console::kCells>& cells, const Run& run,
                         uint8_t face) {
  // The top and bottom rows lack a neighbour on one side; without this exit the index would leave
  // the array.
  if (run.row == 0 || run.row == kRows - 1) return false;
  for (int column = run.first; column < run.end; ++column) {
    if (BackgroundOf(cells[(run.row - 1) * kColumns + column]) != face) return false;
    if (BackgroundOf(cells[(run.row + 1) * kColumns + column]) != face) return false;
  }
  return true;
}

// `face` may be written even when the answer is false, so it means something only after true.
bool IsCue(const std::array<Cell, console::kCells>& cells, const Run& run, uint8_t& face) {
  if (run.first == 0 || run.end == kColumns) return false;
  const Cell left = cells[run.row * kColumns + run.first - 1];
  const Cell right = cells[run.row * kColumns + run.end];
  const uint8_t cue = BackgroundOf(cells[run.row * kColumns + run.first]);
  face = BackgroundOf(left);
  if (BackgroundOf(right) != face || ForegroundOf(left) != cue || ForegroundOf(right) != cue) {
    return false;
  }
  bool swapped = false;
  for (int column = run.first; column < run.end; ++column) {
    swapped = swapped || ForegroundOf(cells[run.row * kColumns + column]) == face;
  }
  return swapped && FramedAboveAndBelow(cells, run, face);
}

}  // namespace

void Settle(std::array<Cell, console::kCells>& cells, int row, int column) {
  if (row < 0) return;
  const std::array<Cell, console::kCells> original = cells;  // cues are found before any settles
  for (int r = 0; r < kRows; ++r) {
    int first = 0;
    while (first < kColumns) {
      const uint8_t background = BackgroundOf(original[r * kColumns + first]);
      // The run is made as long as possible, so the cells beside it always differ from it in
      // background.
      int end = first + 1;
      while (end < kColumns && BackgroundOf(original[r * kColumns + end]) == background) ++end;
      const Run run{r, first, end};
      uint8_t face = 0;
      const bool holds_cursor = r == row && column >= first && column < end;
      if (!holds_cursor && IsCue(original, run, face)) {
        for (int c = first; c < end; ++c) {
          // Swapped back; a character in a colour of its own (the access key) keeps it.
          Cell& cell = cells[r * kColumns + c];
          // With face 7 and background 0, 07h becomes 70h, while 0Eh becomes 7Eh.
          const uint8_t foreground = ForegroundOf(cell) == face ? background : ForegroundOf(cell);
          cell.attribute = static_cast<uint8_t>(face << 4 | foreground);
        }
      }
      first = end;
    }
  }
}

}  // namespace focus_cues

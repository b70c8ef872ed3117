/*
 * Compares the console's screen with one painted afresh from the facility's state, and throws
 * PaintMismatch at the first cell that differs. Install hooks Observe into the console, which
 * calls Check at each show and wait; tests can also call Check directly.
 */
#include "tests/support/paint_oracle.h"

#include "platform/sim/console.h"
#include "screens/forms/forms.h"
#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/paint.h"
#include "tests/support/screen_text.h"

namespace paint_oracle {

namespace {

// The attribute is written as two hex digits, high half first, so 0x17 reads "17".
std::string Describe(console::Cell cell) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return "'" + screen_text::Glyph(cell.character) + "' attribute " + kHex[cell.attribute >> 4] +
         kHex[cell.attribute & 15];
}

// Copies by index, so both screens must hold their cells in the same order, row after row.
sim::Screen AsScreen(const CellScreen& painted) {
  sim::Screen screen;
  const CellScreen::Cells& cells = painted.AllCells();
  for (size_t i = 0; i < screen.size(); ++i) screen[i] = cells[i];
  return screen;
}

void Observe(sim::ScreenMoment moment) {
  switch (moment) {
    case sim::ScreenMoment::Shown: return Check("at a ShowScreen");
    case sim::ScreenMoment::Waiting: return Check("at a wait for input");
    case sim::ScreenMoment::Released:
      // The screen goes back to plain text output only once no window is left to show.
      if (VisibleWindowCount() > 0) throw PaintMismatch("screen given back while a window is visible");
      return;
  }
}

}  // namespace

void Install() { sim::SetScreenObserver(Observe); }

void Check(const char* when) {
  if (!forms_detail::Facility().screen_taken) return;
  static CellScreen fresh;  // 4 KB: kept off the stack of a deep test
  // The static screen still holds the previous check's cells; without this reset, a cell the
  // painting leaves untouched would be compared with old content.
  fresh = CellScreen{};
  forms_detail::PaintEverything(fresh);
  const sim::Screen expected = AsScreen(fresh);
  const sim::Screen& shown = sim::ShownScreen();
  for (int row = 0; row < console::kRows; ++row) {
    for (int column = 0; column < console::kColumns; ++column) {
      // Cells lie row by row: with 80 columns, row 2, column 4 is index 164.
      const size_t i = static_cast<size_t>(row * console::kColumns + column);
      if (shown[i] == expected[i]) continue;
      throw PaintMismatch(std::string("painting ") + when + ": row " + std::to_string(row) +
                          ", column " + std::to_string(column) + " shows " + Describe(shown[i]) +
                          ", painted from scratch " + Describe(expected[i]) +
                          "\nshown:\n" + screen_text::Text(shown) +
                          "painted from scratch:\n" + screen_text::Text(expected));
    }
  }
}

}  // namespace paint_oracle

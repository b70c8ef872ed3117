#pragma once
// Every fixed text and list capacity of the program, in one place. Each lies above the
// longest text or list the program itself produces; anything longer is cut, never
// written past its end.
#include <cstddef>

namespace capacity {

// A text the program sets on a control: the longest is the VESA OEM text shown whole
// (the diagnosis asserts it fits). The other controls show their descriptions' texts
// where those stand.
constexpr size_t kControlText = 80;

// A number as shown: the longest, a 32-bit magnitude, has 10 digits.
constexpr size_t kNumberText = 12;

// A version, two numbers joined by ".".
constexpr size_t kVersionText = 2 * kNumberText;

// Controls whose text the program sets, all windows together: the main window's eight
// result labels. A text set on one more is not kept.
constexpr size_t kOwnedTexts = 8;

// One list item: the longest mode line is 55 characters ("Mode  110h32768 x 32768 ...").
constexpr size_t kListItem = 55;

// Items of one list box. A VESA BIOS lists a few dozen modes at most; a list that never
// ends is read no further than one segment, and its items beyond this are not kept.
constexpr size_t kListItems = 128;

// Controls of one window description, window included: the main window has 21.
constexpr size_t kControls = 24;

// Windows loaded at the same time: the main window with the About window or with a
// message box over it (the closing boxes come with the main window hidden, still loaded).
constexpr size_t kLoadedWindows = 2;

// A message-box text as the program builds it: the longest, the report note, is 295
// characters.
constexpr size_t kMessageText = 320;

// Cells kept under a window shown over another, put back when it goes: the About
// window's 14 x 61, the largest the program shows over one (about_form.h asserts it). Under a larger one nothing
// is kept, and what it covered is painted again.
constexpr size_t kCoveredCells = 854;

// List boxes of all loaded windows together: the main window has the only one.
constexpr size_t kListBoxes = 1;

}  // namespace capacity

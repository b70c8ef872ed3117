#pragma once
// The headless screen and scripted input the tests run the core on: console.cpp answers
// platform/console.h, and this header adds what a test drives and reads. A test queues the
// events a user would give; when the script is used up and the program waits for more,
// WaitEvent throws ScriptExhausted. Ending the process throws ProcessEnded. Neither is
// ever caught by the core: they unwind it back to the test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/console.h"

namespace sim {

struct ScriptExhausted {};
struct ProcessEnded {
  int status;
};

using Screen = std::array<console::Cell, console::kCells>;

// The script of input events.
void QueueEvent(const console::InputEvent& event);
void QueueKey(console::Key key, uint8_t modifiers = 0);
void QueueCharacter(char character, uint8_t modifiers = 0);
void QueueMousePress(int row, int column, console::MouseButton button = console::MouseButton::Left);
void QueueMouseRelease(int row, int column, console::MouseButton button = console::MouseButton::Left);
// A press and a release at the same cell.
void QueueClick(int row, int column, console::MouseButton button = console::MouseButton::Left);
void QueueMouseMove(int row, int column);
void QueueWheel(int row, int column, console::EventKind direction);
void QueueResize();
std::size_t PendingEventCount();

// What the program showed and did.
const Screen& ShownScreen();
// The first screen the program ever showed.
const Screen& FirstShownScreen();
// The screen as it stood each time the program waited for input, in order.
const std::vector<Screen>& WaitSnapshots();
int BeepCount();
bool IsOpen();
bool ScreenTaken();
int TakeScreenCount();
int ReleaseScreenCount();
int ShowScreenCount();
// Where the program last placed the cursor: the focused control's cell, a negative row
// for none.
struct CursorCell {
  int row;
  int column;
  friend bool operator==(CursorCell, CursorCell) = default;
};
CursorCell Cursor();
// Cells that differed from the previous ShowScreen, summed over every call.
long ChangedCellCount();

// A test's look at the screen at the moments it must be right: after each ShowScreen,
// at each wait for input (before the next event is taken) and as the screen is given
// back (before the console marks it released). ResetConsole keeps the observer.
enum class ScreenMoment : uint8_t { Shown, Waiting, Released };
using ScreenObserver = void (*)(ScreenMoment moment);
void SetScreenObserver(ScreenObserver observer);  // null: none

// A new, empty console: no script, blank screen, every count at zero.
void ResetConsole();

}  // namespace sim

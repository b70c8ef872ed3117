#pragma once
// Screen and input: the forms facility draws into an 80x25 screen of cells and is
// driven by the events a platform delivers. The terminal, the DOS text screen and the
// headless test screen each implement this.
#include <cstdint>

namespace console {

constexpr int kColumns = 80;
constexpr int kRows = 25;

// One character cell: an IBM code page 437 character and an attribute byte
// (background * 16 + foreground).
struct Cell {
  uint8_t character;
  uint8_t attribute;
  friend constexpr bool operator==(Cell, Cell) = default;
};

// Keys that are not characters; a character key carries its code page 437 value (1 to 255).
enum class Key : uint16_t {
  None = 0,
  Tab = 0x100,
  Enter,
  Escape,
  Backspace,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

constexpr Key CharacterKey(unsigned char character) { return static_cast<Key>(character); }
constexpr bool IsCharacterKey(Key key) {
  return static_cast<uint16_t>(key) >= 1 && static_cast<uint16_t>(key) <= 255;
}

// Modifier bits held with a key.
enum Modifier : uint8_t {
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
};

enum class EventKind : uint8_t {
  Key,           // `key` with `modifiers`
  MousePress,    // `button` (1 left, 2 right, 3 middle) pressed at `row`, `column`
  MouseRelease,  // `button` released at `row`, `column`
  MouseMove,     // the mouse moved to `row`, `column`
  WheelUp,       // the wheel turned at `row`, `column`
  WheelDown,
  Resize,        // the platform's screen was rebuilt: everything must be shown again
};

struct InputEvent {
  EventKind kind;
  Key key;
  uint8_t modifiers;
  uint8_t row;
  uint8_t column;
  uint8_t button;
};

// Called once before anything else: the platform readies its screen and input, or
// ends the process with a clear message where it cannot (no terminal).
void Open();

// The facility takes the screen over (a window or message box becomes visible) or
// gives it back to plain text output (no window is visible any more).
void TakeScreen();
void ReleaseScreen();

// Stores `count` copies of `cell` one after another from `at`, in the program's own
// memory (nothing when `count` is not above 0): the fills that painting a screen is mostly
// made of, done the platform's fastest way.
void FillCells(Cell* at, int count, Cell cell);
// Stores the first `count` characters of `text` as cells of one attribute from `at` on
// (nothing when `count` is not above 0): how captions and labels are written.
void WriteCells(Cell* at, const char* text, int count, uint8_t attribute);

// Shows the 80x25 cells, row after row. Only the rows from `first_row` up to (not
// including) `end_row` can differ from what the last call showed, and only cells that
// changed need to reach the device; the rows outside them are left as they are.
void ShowScreen(const Cell* cells, int first_row, int end_row);

// Where the text cursor rests while the program waits for input: on the screen cell
// (row, column) of the control that has the keyboard focus, so that the focus shows even
// where nothing else on the screen marks it. Called after the cells are shown and before
// each wait; cells shown later may hide the cursor until the next call. A negative row:
// no control has the focus, and the cursor is hidden where the device can hide it.
void PlaceCursor(int row, int column);

// Blocks until the next event. A platform whose input has gone away ends the process.
InputEvent WaitEvent();

// A short tone: a refused mouse press.
void Beep();

// Ends the process with `status`, leaving the screen and terminal as they were found.
[[noreturn]] void EndProcess(int status);

}  // namespace console

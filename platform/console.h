#pragma once
// Screen and input: the forms facility draws into an 80x25 screen of cells and is
// driven by the events a platform delivers. The terminal, the DOS text screen and the
// headless test screen each implement this.
#include <cstdint>
#include <span>

namespace console {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr int kCells = kColumns * kRows;

// The 16 colours of the PC text mode, by their numbers in an attribute byte.
enum class TextColour : uint8_t {
  Black = 0,
  Blue = 1,
  Green = 2,
  Cyan = 3,
  Red = 4,
  Magenta = 5,
  Brown = 6,
  LightGrey = 7,
  DarkGrey = 8,
  LightBlue = 9,
  LightGreen = 10,
  LightCyan = 11,
  LightRed = 12,
  LightMagenta = 13,
  Yellow = 14,
  White = 15,
};

// One character cell: an IBM code page 437 character and an attribute byte
// (background * 16 + foreground, each a TextColour).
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
// F1 to F12 by number (1 to 12).
constexpr Key FunctionKey(int number) {
  return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

// Modifier bits held with a key.
enum Modifier : uint8_t {
  kShift = 1,
  kCtrl = 2,
  kAlt = 4,
};

// A mouse button, as every platform reports it: each press and release as it happened,
// whichever button it was. The facility decides what a button does.
enum class MouseButton : uint8_t { None, Left, Right, Middle };

enum class EventKind : uint8_t {
  Key,           // `key` with `modifiers`
  MousePress,    // `button` pressed at `row`, `column`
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
  MouseButton button;  // None but for a press or release
};

// `key` pressed with `modifiers`, as a platform's input reports it.
constexpr InputEvent KeyEvent(Key key, uint8_t modifiers = 0) {
  return {EventKind::Key, key, modifiers, 0, 0, MouseButton::None};
}

// Called once before anything else: the platform readies its screen and input, or
// ends the process with a clear message where it cannot (no terminal).
void Open();

// The facility takes the screen over (a window or message box becomes visible) or
// gives it back to plain text output (no window is visible any more). A platform whose
// screen has no plain text output besides the facility's (the terminal, the tests'
// screen) has nothing to hand over and keeps what was shown last.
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
// including) `end_row`, each first limited to 0 to kRows, can differ from what the last
// call showed, and only cells that changed need to reach the device; the rows outside
// them are left as they are. A device that cannot show the screen yet (a terminal too
// small for it) keeps the cells and shows them as soon as it can.
void ShowScreen(std::span<const Cell, kCells> cells, int first_row, int end_row);

// The screen cell (row, column) of the control that has the keyboard focus, or a negative
// row when none has it. Called after the cells are shown and before each wait. While the
// facility has the screen and waits for input, a device with a text cursor shows it on
// that cell, so that the focus shows even where nothing else on the screen marks it, and
// for a negative row (or a cell it does not show) hides it, or parks it out of the way
// where it cannot be hidden; cells shown later may hide it until the next call. While the
// screen is given back to plain text output, the cursor is that output's, and the call
// leaves it alone. The tests' screen has no cursor: it keeps the cell for the tests to read.
void PlaceCursor(int row, int column);

// Blocks until the next event. Where the input has gone away (a terminal that hung up, a
// test's script used up) it does not return: the terminal ends the process, the tests'
// screen unwinds back to the test.
InputEvent WaitEvent();

// A short tone: a refused mouse press.
void Beep();

// Ends the process with `status` (0 to 255), leaving the screen and terminal as they were
// found. Never returns: in the tests it unwinds back to the test with the status.
[[noreturn]] void EndProcess(int status);

}  // namespace console

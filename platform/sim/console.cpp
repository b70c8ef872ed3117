/*
 * Stands in for a real console with one in-process state, so that a program can be run from a
 * queue of scripted input and its screen inspected. The Queue functions append events, WaitEvent
 * hands them out in order, and ShowScreen copies cells into the shown screen that the accessors
 * expose. WaitEvent stores a snapshot before it takes an event and throws once the queue is empty,
 * which ends a run that keeps waiting. ResetConsole belongs between runs, as the state lasts as
 * long as the process.
 */
#include "platform/sim/console.h"

#include <algorithm>
#include <deque>

namespace sim {

namespace {

struct ConsoleState {
  std::deque<console::InputEvent> script;
  Screen shown{};
  Screen first_shown{};
  std::vector<Screen> snapshots;
  int beeps = 0;
  bool open = false;
  bool taken = false;
  int takes = 0;
  int releases = 0;
  int shows = 0;
  long changed = 0;
  // Row -1 means that no PlaceCursor call has come since the start or the last reset.
  CursorCell cursor{-1, 0};
  ScreenObserver observer = nullptr;
};

Screen BlankScreen() {
  Screen screen;
  screen.fill({' ', 0x07});
  return screen;
}

// Built on first use, so a call from another static's initializer finds it ready, with the shown
// screen already blank.
ConsoleState& State() {
  static ConsoleState state = [] {
    ConsoleState fresh;
    fresh.shown = BlankScreen();
    return fresh;
  }();
  return state;
}

// Row and column are narrowed to 8 bits: 256 would arrive as 0.
console::InputEvent At(console::EventKind kind, int row, int column,
                       console::MouseButton button = console::MouseButton::None) {
  return {kind, console::Key::None, 0, static_cast<uint8_t>(row), static_cast<uint8_t>(column),
          button};
}

}  // namespace

void QueueEvent(const console::InputEvent& event) { State().script.push_back(event); }

void QueueKey(console::Key key, uint8_t modifiers) {
  QueueEvent(console::KeyEvent(key, modifiers));
}

void QueueCharacter(char character, uint8_t modifiers) {
  // Without the cast a character above 7Fh would be negative where char is signed: E9h as -23, not
  // 233.
  QueueKey(console::CharacterKey(static_cast<unsigned char>(character)), modifiers);
}

void QueueMousePress(int row, int column, console::MouseButton button) {
  QueueEvent(At(console::EventKind::MousePress, row, column, button));
}

void QueueMouseRelease(int row, int column, console::MouseButton button) {
  QueueEvent(At(console::EventKind::MouseRelease, row, column, button));
}

void QueueClick(int row, int column, console::MouseButton button) {
  QueueMousePress(row, column, button);
  QueueMouseRelease(row, column, button);
}

void QueueMouseMove(int row, int column) {
  QueueEvent(At(console::EventKind::MouseMove, row, column));
}

void QueueWheel(int row, int column, console::EventKind direction) {
  QueueEvent(At(direction, row, column));
}

void QueueResize() { QueueEvent(At(console::EventKind::Resize, 0, 0)); }

std::size_t PendingEventCount() { return State().script.size(); }

const Screen& ShownScreen() { return State().shown; }
const Screen& FirstShownScreen() { return State().first_shown; }
const std::vector<Screen>& WaitSnapshots() { return State().snapshots; }
int BeepCount() { return State().beeps; }
bool IsOpen() { return State().open; }
bool ScreenTaken() { return State().taken; }
int TakeScreenCount() { return State().takes; }
int ReleaseScreenCount() { return State().releases; }
CursorCell Cursor() { return State().cursor; }
int ShowScreenCount() { return State().shows; }
long ChangedCellCount() { return State().changed; }

void SetScreenObserver(ScreenObserver observer) { State().observer = observer; }

namespace {
void Observe(ScreenMoment moment) {
  if (State().observer != nullptr) State().observer(moment);
}
}  // namespace

// The observer stays registered. The first shown screen stays too, until the next ShowScreen,
// finding the count at 0, replaces it.
void ResetConsole() {
  ConsoleState& state = State();
  state.script.clear();
  state.shown = BlankScreen();
  state.snapshots.clear();
  state.beeps = 0;
  state.open = false;
  state.taken = false;
  state.takes = 0;
  state.releases = 0;
  state.shows = 0;
  state.changed = 0;
  state.cursor = {-1, 0};
}

}  // namespace sim

namespace console {

void Open() { sim::State().open = true; }

void TakeScreen() {
  sim::State().taken = true;
  ++sim::State().takes;
}

void ReleaseScreen() {
  // Called before the state changes, so the observer still finds ScreenTaken() true and this
  // release uncounted.
  sim::Observe(sim::ScreenMoment::Released);
  sim::State().taken = false;
  ++sim::State().releases;
}

void FillCells(Cell* at, int count, Cell cell) { std::fill_n(at, std::max(count, 0), cell); }

void WriteCells(Cell* at, const char* text, int count, uint8_t attribute) {
  for (int i = 0; i < count; ++i) at[i] = {static_cast<uint8_t>(text[i]), attribute};
}

// Like a device, it takes only the rows it is told can have changed: a painting that
// changed cells outside them leaves the shown screen wrong, for the tests to see.
void ShowScreen(std::span<const Cell, kCells> cells, int first_row, int end_row) {
  sim::ConsoleState& state = sim::State();
  // The first call keeps the whole buffer, whatever rows it names.
  if (state.shows == 0) std::copy(cells.begin(), cells.end(), state.first_shown.begin());
  ++state.shows;
  // Clamped, so rows outside the screen copy nothing: on 25 rows of 80, rows 24 to 30 give cells
  // 1920 to 1999.
  const auto row_start = [](int row) { return static_cast<std::size_t>(std::clamp(row, 0, kRows) * kColumns); };
  for (std::size_t i = row_start(first_row); i < row_start(end_row); ++i) {
    // Compared before the copy: a cell repainted with the same content does not count.
    if (!(state.shown[i] == cells[i])) ++state.changed;
    state.shown[i] = cells[i];
  }
  sim::Observe(sim::ScreenMoment::Shown);
}

void PlaceCursor(int row, int column) { sim::State().cursor = {row, column}; }

InputEvent WaitEvent() {
  sim::ConsoleState& state = sim::State();
  // Taken before the queue is checked, so the wait that throws leaves one too: three events used
  // up give four snapshots.
  state.snapshots.push_back(state.shown);
  // An event the observer queues here is still in time for this wait.
  sim::Observe(sim::ScreenMoment::Waiting);
  if (state.script.empty()) throw sim::ScriptExhausted{};
  const InputEvent event = state.script.front();
  state.script.pop_front();
  return event;
}

void Beep() { ++sim::State().beeps; }

[[noreturn]] void EndProcess(int status) { throw sim::ProcessEnded{status}; }

}  // namespace console

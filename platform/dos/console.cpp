// The DOS text screen, the BIOS keyboard, the int 33h mouse and the PC speaker. The
// facility's cells go straight into text memory: at B800h:0000h in colour text mode 3,
// or at B000h:0000h in mode 7 on a monochrome adapter, which has no mode 3 to switch to.
// Only cells that differ from what text memory already holds are written, in runs, with
// the mouse's own cursor hidden meanwhile so that it never saves or restores a stale cell
// and the compare never sees it. Text memory is the one record of what is shown: a cell
// that anything else wrote there is put right when its row is next shown.
#include "platform/console.h"

#include "platform/dos/bios_call.h"
#include "platform/dos/bios_data_area.h"
#include "platform/dos/bios_keys.h"
#include "platform/dos/break_and_error.h"
#include "platform/dos/cell_fill.h"
#include "platform/dos/dos_segment.h"
#include "platform/dos/focus_cursor.h"
#include "platform/dos/keyboard_functions.h"
#include "platform/dos/monochrome.h"
#include "platform/dos/mouse.h"
#include "platform/dos/processor.h"
#include "platform/dos/speaker.h"
#include "platform/dos/video_bios.h"
#include "platform/dos/video_memory.h"
#include "platform/dos/video_state.h"
#include "platform/real_mode.h"

namespace console {
namespace {

constexpr uint16_t kSetBlink = 0x1003;  // BL = 0 bright backgrounds, 1 blinking

constexpr uint16_t kTerminate = 0x4C00;          // AL = exit status
// Idle calls while nothing is waiting: function 1680h of the multiplex interrupt gives
// the rest of the time slice back to Windows, OS/2 or a virtual machine's DOS box (AL = 0
// when one took it), and int 28h lets resident programs do their background work.
constexpr uint8_t kMultiplex = real_mode::kMultiplexInterrupt;
constexpr uint16_t kReleaseTimeSlice = 0x1680;
constexpr uint8_t kTimeSliceReleased = 0x00;
constexpr uint8_t kDosIdle = 0x28;

constexpr uint16_t kColourTextSegment = 0xB800;
constexpr uint16_t kMonoTextSegment = 0xB000;

struct ScreenAsFound {
  uint16_t cursor_shape;
  uint16_t cursor_position;
  dos::TextDisplay display;  // a monochrome one maps each cell's colours to what it shows
};

ScreenAsFound found{};
bool opened = false;
bool screen_taken = false;
// The DOS screen while the facility has taken it over, put back when it gives it back.
// Always filled before it is read, so the start-up code need not clear it (dos.ld).
[[gnu::section(".noinit")]] Cell dos_screen[kCells];
// When the DOS screen was last put back, in the BIOS's count of timer ticks.
bool given_back = false;
uint16_t given_back_at = 0;

uint16_t TimerTicks() { return dos::ReadFarWord(dos::kBiosDataSegment, dos::kTimerTicks); }

using dos::Call;
using dos::kGetCursor;
using dos::SetCursorPosition;
using dos::SetCursorShape;
using dos::Video;

uint16_t TextSegment() {
  return found.display == dos::TextDisplay::kMonochrome ? kMonoTextSegment : kColourTextSegment;
}

void BlinkOff() { dos::VideoOnly(kSetBlink, 0x0000); }
void BlinkOn() { dos::VideoOnly(kSetBlink, 0x0001); }

// Where no multitasker took the time slice (plain DOS, or an emulator such as DOSBox),
// the processor halts until the next interrupt: a keystroke, a mouse report or at the
// latest the timer's tick.
void Idle() {
  const uint8_t answer = static_cast<uint8_t>(Call(kMultiplex, kReleaseTimeSlice).ax);
  const bool released = answer == kTimeSliceReleased;
  dos::CallOnly(kDosIdle, 0);
  if (!released) dos::HaltUntilInterrupt();
}

// A monochrome adapter shows each cell in the attribute mapped from its colours, so text
// memory is compared and written a cell at a time.
void ShowMonochrome(const Cell* cells, int first, int end) {
  for (int i = first; i < end; ++i) {
    const uint16_t word = static_cast<uint16_t>(
        dos::MonochromeAttribute(cells[i].attribute) << 8 | cells[i].character);
    const uint16_t offset = static_cast<uint16_t>(i * 2);
    if (dos::ReadFarWord(kMonoTextSegment, offset) != word) {
      dos::HideCursorWhilePainting();
      dos::WriteFarWord(kMonoTextSegment, offset, word);
    }
  }
}

// The cells from `first` up to `end`, rows' starts both, as they differ from text memory.
void ShowCells(const Cell* cells, uint16_t first, uint16_t end) {
  if (found.display == dos::TextDisplay::kMonochrome) return ShowMonochrome(cells, first, end);
  uint16_t i = VideoFirstDifference(cells, kColourTextSegment, first, end);
  if (i < end) dos::HideCursorWhilePainting();
  while (i < end) {
    const uint16_t run_end = VideoRunEnd(cells, kColourTextSegment, i, end);
    VideoWrite(cells, kColourTextSegment, i, run_end);
    i = VideoFirstDifference(cells, kColourTextSegment, run_end, end);
  }
}

}  // namespace

void Open() {
  if (opened) return;
  opened = true;
  dos::InstallBreakAndErrorHandlers();
  dos::ChooseKeyboardFunctions();
  found.cursor_shape = Video(kGetCursor).cx;  // one shape for every page
  found.display = dos::SetUpTextScreen();
  BlinkOff();
  dos::ReadyFocusCursor(Video(kGetCursor).cx, found.display);
  dos::OpenMouse();
}

void TakeScreen() {
  if (screen_taken) return;
  screen_taken = true;
  // Taken again within the timer tick it was given back in, as from one message box to
  // the next, the screen is still the DOS screen just put back: no timer-driven program
  // has run meanwhile, nor has DOS been asked to write. It is not read again.
  if (!given_back || TimerTicks() != given_back_at) {
    found.cursor_position = Video(kGetCursor).dx;
    VideoRead(dos_screen, TextSegment());
  }
  dos::HideCursor();
  dos::ShowMouseCursor();
}

void ReleaseScreen() {
  if (!screen_taken) return;
  screen_taken = false;
  dos::HideMouseCursor();
  dos::HideCursor();
  VideoWrite(dos_screen, TextSegment(), 0, kCells);
  SetCursorPosition(found.cursor_position);
  SetCursorShape(found.cursor_shape);
  given_back = true;
  given_back_at = TimerTicks();
}

void FillCells(Cell* at, int count, Cell cell) {
  if (count <= 0) return;
  uint16_t word;
  __builtin_memcpy(&word, &cell, sizeof word);
  FillCellWords(at, word, static_cast<uint16_t>(count));
}

void WriteCells(Cell* at, const char* text, int count, uint8_t attribute) {
  if (count > 0) WriteTextCells(at, text, static_cast<uint16_t>(count), attribute);
}

// The facility shows a screen only while it has taken it, after a change, so the mouse's
// cursor is hidden first and shown again after. Runs of changed cells are found in text
// memory itself, within the rows that can have changed, and written in one move each.
void ShowScreen(std::span<const Cell, kCells> cells, int first_row, int end_row) {
  const int first = (first_row < 0 ? 0 : first_row) * kColumns;
  const int end = (end_row > kRows ? kRows : end_row) * kColumns;
  if (first >= end) return;
  dos::HideMouseCursor();
  ShowCells(cells.data(), static_cast<uint16_t>(first), static_cast<uint16_t>(end));
  if (screen_taken) dos::ShowMouseCursor();
}

// Keyboard and mouse are asked again right after each idle call, so an event is taken
// as soon as the host gives the time back. A keystroke that names no key (0000h, which
// Ctrl+Break leaves in the buffer) is read and dropped.
InputEvent WaitEvent() {
  for (;;) {
    if (dos::KeystrokeWaiting()) {
      const uint16_t keystroke = dos::ReadKeystroke();
      const uint8_t shift_flags = dos::ReadShiftFlags();
      const InputEvent event = dos::KeystrokeEvent(keystroke, shift_flags);
      if (event.key != Key::None) return event;
      continue;
    }
    InputEvent mouse_event{};
    if (dos::PollMouse(mouse_event)) return mouse_event;
    Idle();
  }
}

// Outside a taken screen the cursor is DOS's.
void PlaceCursor(int row, int column) {
  if (screen_taken) dos::ShowCursorAt(row, column);
}

void Beep() { dos::SpeakerTone(); }

void EndProcess(int status) {
  ReleaseScreen();
  dos::CloseMouse();
  if (opened) {
    BlinkOn();
    dos::RestoreVideoAsFound(found.cursor_shape);
  }
  dos::RestoreBreakAndErrorHandlers();
  dos::CallOnly(dos::kDos, static_cast<uint16_t>(kTerminate | (status & 0xFF)));
  for (;;) {
  }
}

}  // namespace console

// The DOS text screen, the BIOS keyboard, the int 33h mouse and the PC speaker. The
// facility's cells go straight into text memory: at B800h:0000h in colour text mode 3,
// or at B000h:0000h in mode 7 on a monochrome adapter, which has no mode 3 to switch to.
// Only cells that differ from what is already there are written, with the mouse's own
// cursor hidden meanwhile so that it never saves or restores a stale cell.
#include "platform/console.h"

#include "platform/dos/bios_call.h"
#include "platform/dos/bios_keys.h"
#include "platform/dos/break_and_error.h"
#include "platform/dos/dos_segment.h"
#include "platform/dos/focus_cursor.h"
#include "platform/dos/keyboard_functions.h"
#include "platform/dos/monochrome.h"
#include "platform/dos/mouse.h"
#include "platform/dos/speaker.h"
#include "platform/dos/video_state.h"
#include "platform/real_mode.h"

namespace console {
namespace {

constexpr uint8_t kVideoBios = 0x10;
constexpr uint16_t kSetCursorShape = 0x0100;     // CX = start and end lines
constexpr uint16_t kSetCursorPosition = 0x0200;  // BH = page, DX = row and column
constexpr uint16_t kGetCursor = 0x0300;          // BH = page; CX = shape, DX = position
constexpr uint16_t kSetBlink = 0x1003;           // BL = 0 bright backgrounds, 1 blinking

constexpr uint8_t kDos = 0x21;
constexpr uint16_t kTerminate = 0x4C00;          // AL = exit status
// Idle calls while nothing is waiting: function 1680h of the multiplex interrupt gives
// the rest of the time slice back to Windows, OS/2 or a virtual machine's DOS box (AL = 0
// when one took it), and int 28h lets resident programs do their background work.
constexpr uint8_t kMultiplex = 0x2F;
constexpr uint16_t kReleaseTimeSlice = 0x1680;
constexpr uint8_t kTimeSliceReleased = 0x00;
constexpr uint8_t kDosIdle = 0x28;

constexpr uint16_t kColourTextSegment = 0xB800;
constexpr uint16_t kMonoTextSegment = 0xB000;
constexpr int kCells = kColumns * kRows;

struct ScreenAsFound {
  uint16_t cursor_shape;
  uint16_t cursor_position;
  bool monochrome;  // mode 7: text memory at B000h, attributes mapped to what it shows
};

ScreenAsFound found{};
bool opened = false;
bool screen_taken = false;
// What text memory holds of ours; `shown_valid` false forces a full write.
Cell shown[kCells];
bool shown_valid = false;
// The DOS screen while the facility has taken it over, put back when it gives it back.
uint16_t dos_screen[kCells];

using dos::Call;

real_mode::Registers Video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  return Call(kVideoBios, ax, bx, cx, dx);
}

uint16_t CellOffset(int index) { return static_cast<uint16_t>(index * 2); }
uint16_t TextSegment() { return found.monochrome ? kMonoTextSegment : kColourTextSegment; }

void SetCursorShape(uint16_t shape) { Video(kSetCursorShape, 0, shape); }
void SetCursorPosition(uint16_t position) { Video(kSetCursorPosition, 0, 0, position); }

void BlinkOff() { Video(kSetBlink, 0x0000); }
void BlinkOn() { Video(kSetBlink, 0x0001); }

// Where no multitasker took the time slice (plain DOS, or an emulator such as DOSBox),
// the processor halts until the next interrupt: a keystroke, a mouse report or at the
// latest the timer's tick. The look at the BIOS keyboard buffer (head at 0040h:001Ah,
// tail at 001Ch) and the HLT run with interrupts off, and STI takes effect only after
// the instruction that follows it, so a keystroke that comes in after the look still
// wakes the processor at once.
void HaltUntilInterrupt() {
  asm volatile(
      "cli\n\t"
      "movw $0x40, %%ax\n\t"
      "movw %%ax, %%fs\n\t"
      "movw %%fs:0x1a, %%ax\n\t"
      "cmpw %%fs:0x1c, %%ax\n\t"
      "jne 1f\n\t"
      "sti\n\t"
      "hlt\n"
      "1:\n\t"
      "sti"
      :
      :
      : "ax", "memory", "cc");
}

void Idle() {
  const uint8_t answer = static_cast<uint8_t>(Call(kMultiplex, kReleaseTimeSlice).ax);
  const bool released = answer == kTimeSliceReleased;
  Call(kDosIdle, 0);
  if (!released) HaltUntilInterrupt();
}

// One cell into text memory, in the attribute the adapter shows for its colours.
void WriteCell(int index, Cell cell) {
  const uint8_t attribute =
      found.monochrome ? dos::MonochromeAttribute(cell.attribute) : cell.attribute;
  dos::WriteFarWord(TextSegment(), CellOffset(index),
                    static_cast<uint16_t>(attribute << 8 | cell.character));
}

}  // namespace

void Open() {
  if (opened) return;
  opened = true;
  dos::InstallBreakAndErrorHandlers();
  dos::ChooseKeyboardFunctions();
  found.cursor_shape = Video(kGetCursor).cx;  // one shape for every page
  found.monochrome = dos::SetUpTextScreen();
  BlinkOff();
  dos::ReadyFocusCursor(Video(kGetCursor).cx, found.monochrome);
  dos::OpenMouse();
}

void TakeScreen() {
  if (screen_taken) return;
  screen_taken = true;
  const real_mode::Registers cursor = Video(kGetCursor);
  found.cursor_position = cursor.dx;
  for (int i = 0; i < kCells; ++i) dos_screen[i] = dos::ReadFarWord(TextSegment(), CellOffset(i));
  dos::HideCursor();
  shown_valid = false;
  dos::ShowMouseCursor();
}

void ReleaseScreen() {
  if (!screen_taken) return;
  screen_taken = false;
  dos::HideMouseCursor();
  dos::HideCursor();
  for (int i = 0; i < kCells; ++i) dos::WriteFarWord(TextSegment(), CellOffset(i), dos_screen[i]);
  SetCursorPosition(found.cursor_position);
  SetCursorShape(found.cursor_shape);
  shown_valid = false;
}

// The first cell from `from` on where what text memory holds differs from `cells`, or
// kCells. The whole screen is looked through on every call, and on a 386 that look can
// cost more than writing the few cells a change alters, so it is one string compare,
// two cells at a time (DS and ES are both the data segment).
int FirstDifference(const Cell* cells, int from) {
  const Cell* ours = &shown[from & ~1];
  const Cell* theirs = &cells[from & ~1];
  uint32_t pairs_left = static_cast<uint32_t>((kCells - (from & ~1)) / 2);
  bool differs;
  asm volatile("cld\n\taddr32 repe cmpsl"
               : "+S"(ours), "+D"(theirs), "+c"(pairs_left), "=@ccne"(differs)
               :
               : "memory");
  if (!differs) return kCells;
  return kCells - 2 * static_cast<int>(pairs_left) - 2;  // the pair that differed
}

void ShowScreen(const Cell* cells) {
  bool mouse_hidden = false;
  for (int i = shown_valid ? FirstDifference(cells, 0) : 0; i < kCells;) {
    if (!(shown_valid && shown[i] == cells[i])) {
      if (!mouse_hidden) {
        dos::HideMouseCursor();
        dos::HideCursorWhilePainting();
        mouse_hidden = true;
      }
      shown[i] = cells[i];
      WriteCell(i, cells[i]);
    }
    ++i;
    if (shown_valid && (i & 1) == 0 && i < kCells) i = FirstDifference(cells, i);
  }
  shown_valid = true;
  if (mouse_hidden && screen_taken) dos::ShowMouseCursor();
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
  Call(kDos, static_cast<uint16_t>(kTerminate | (status & 0xFF)));
  for (;;) {
  }
}

}  // namespace console

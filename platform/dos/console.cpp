// The DOS text screen, the BIOS keyboard, the int 33h mouse and the PC speaker. The
// facility's cells go straight into text memory: at B800h:0000h in colour text mode 3,
// or at B000h:0000h in mode 7 on a monochrome adapter, which has no mode 3 to switch to.
// Only cells that differ from what text memory already holds are written, in runs, with
// the mouse's own cursor hidden meanwhile so that it never saves or restores a stale cell
// and the compare never sees it. Text memory is the one record of what is shown: a cell
// that anything else wrote there is put right at the next ShowScreen.
#include "platform/console.h"

#include "platform/dos/bios_keys.h"
#include "platform/dos/break_and_error.h"
#include "platform/dos/dos_segment.h"
#include "platform/dos/monochrome.h"
#include "platform/dos/mouse.h"
#include "platform/dos/speaker.h"
#include "platform/dos/video_memory.h"
#include "platform/real_mode.h"

namespace console {
namespace {

constexpr uint8_t kVideoBios = 0x10;
constexpr uint16_t kSetMode = 0x0000;            // AL = mode
constexpr uint16_t kSetCursorShape = 0x0100;     // CX = start and end lines
constexpr uint16_t kSetCursorPosition = 0x0200;  // BH = page, DX = row and column
constexpr uint16_t kGetCursor = 0x0300;          // BH = page; CX = shape, DX = position
constexpr uint16_t kSelectPage = 0x0500;         // AL = page
constexpr uint16_t kSetBlink = 0x1003;           // BL = 0 bright backgrounds, 1 blinking
constexpr uint16_t kGetMode = 0x0F00;            // AL = mode, AH = columns, BH = page

constexpr uint8_t kKeyboardBios = 0x16;
constexpr uint16_t kReadShiftFlags = 0x0200;
constexpr uint16_t kReadKeystroke = 0x1000;      // the enhanced keyboard's functions
constexpr uint16_t kKeystrokeWaiting = 0x1100;   // zero flag clear when one is waiting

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
constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kRowsMinusOne = 0x0084;  // EGA and later: text rows - 1
constexpr uint8_t kColourText80 = 3;
constexpr uint8_t kMonoText80 = 7;
constexpr uint16_t kHiddenCursor = 0x2000;  // start line with bit 5: no cursor drawn
// Below the last row: where an MDA's 6845, which may ignore the hidden shape, draws no
// cursor either.
constexpr uint16_t kCursorOffScreen = static_cast<uint16_t>(kRows << 8);
constexpr uint16_t kInterruptsOn = 0x0200;
constexpr uint16_t kZeroFlag = 0x0040;
constexpr int kCells = kColumns * kRows;

struct ScreenAsFound {
  uint8_t mode;
  uint8_t page;
  uint16_t cursor_shape;
  uint16_t cursor_position;
  bool mode_changed;
  bool monochrome;  // mode 7: text memory at B000h, attributes mapped to what it shows
};

ScreenAsFound found{};
bool opened = false;
bool screen_taken = false;
// The DOS screen while the facility has taken it over, put back when it gives it back.
Cell dos_screen[kCells];

// Interrupts stay on for the BIOS and DOS.
real_mode::Registers Call(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                          uint16_t dx = 0) {
  real_mode::Registers regs{};
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  regs.flags = kInterruptsOn;
  real_mode::Interrupt(number, regs);
  return regs;
}

real_mode::Registers Video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  return Call(kVideoBios, ax, bx, cx, dx);
}

real_mode::Registers Keyboard(uint16_t ax) { return Call(kKeyboardBios, ax); }

uint16_t TextSegment() { return found.monochrome ? kMonoTextSegment : kColourTextSegment; }

void SetCursorShape(uint16_t shape) { Video(kSetCursorShape, 0, shape); }
void SetCursorPosition(uint16_t position) { Video(kSetCursorPosition, 0, 0, position); }

// Mode 3 (colour) and mode 7 (monochrome) are 80x25 text; either one that an EGA or VGA
// BIOS set up with more rows (43 or 50) is not, and neither is anything else.
bool IsText80x25(uint8_t mode, uint8_t columns) {
  if (mode != kColourText80 && mode != kMonoText80) return false;
  if (columns != kColumns) return false;
  const uint8_t rows_minus_one = dos::ReadFarByte(kBiosDataSegment, kRowsMinusOne);
  return rows_minus_one == 0 || rows_minus_one == kRows - 1;
}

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

// A monochrome adapter shows each cell in the attribute mapped from its colours, so text
// memory is compared and written a cell at a time.
void ShowMonochrome(const Cell* cells) {
  for (int i = 0; i < kCells; ++i) {
    const uint16_t word = static_cast<uint16_t>(
        dos::MonochromeAttribute(cells[i].attribute) << 8 | cells[i].character);
    const uint16_t offset = static_cast<uint16_t>(i * 2);
    if (dos::ReadFarWord(kMonoTextSegment, offset) != word)
      dos::WriteFarWord(kMonoTextSegment, offset, word);
  }
}

}  // namespace

void Open() {
  if (opened) return;
  opened = true;
  dos::InstallBreakAndErrorHandlers();
  const real_mode::Registers state = Video(kGetMode);
  found.mode = static_cast<uint8_t>(state.ax);
  found.page = static_cast<uint8_t>(state.bx >> 8);
  const real_mode::Registers cursor = Video(kGetCursor, static_cast<uint16_t>(found.page) << 8);
  found.cursor_shape = cursor.cx;
  found.cursor_position = cursor.dx;
  // Bit 7 of the mode only says that the BIOS kept the screen's content.
  const uint8_t mode = found.mode & 0x7F;
  found.monochrome = mode == kMonoText80;
  if (!IsText80x25(mode, static_cast<uint8_t>(state.ax >> 8))) {
    Video(kSetMode | (found.monochrome ? kMonoText80 : kColourText80));
    found.mode_changed = true;
  } else if (found.page != 0) {
    Video(kSelectPage);  // page 0 shown, the page whose memory starts at offset 0
  }
  BlinkOff();
  dos::OpenMouse();
}

void TakeScreen() {
  if (screen_taken) return;
  screen_taken = true;
  const real_mode::Registers cursor = Video(kGetCursor);
  found.cursor_position = cursor.dx;
  VideoRead(dos_screen, TextSegment());
  SetCursorShape(kHiddenCursor);
  if (found.monochrome) SetCursorPosition(kCursorOffScreen);
  dos::ShowMouseCursor();
}

void ReleaseScreen() {
  if (!screen_taken) return;
  screen_taken = false;
  dos::HideMouseCursor();
  VideoWrite(dos_screen, TextSegment(), 0, kCells);
  SetCursorPosition(found.cursor_position);
  SetCursorShape(found.cursor_shape);
}

// The facility shows a screen only while it has taken it, after a change, so the mouse's
// cursor is hidden first and shown again after. Runs of changed cells are found in text
// memory itself and written in one move each.
void ShowScreen(const Cell* cells) {
  dos::HideMouseCursor();
  if (found.monochrome) {
    ShowMonochrome(cells);
  } else {
    for (int i = VideoFirstDifference(cells, kColourTextSegment, 0); i < kCells;) {
      const int end = VideoRunEnd(cells, kColourTextSegment, i);
      VideoWrite(cells, kColourTextSegment, i, end - i);
      i = VideoFirstDifference(cells, kColourTextSegment, end);
    }
  }
  if (screen_taken) dos::ShowMouseCursor();
}

// Keyboard and mouse are asked again right after each idle call, so an event is taken
// as soon as the host gives the time back. A keystroke that names no key (0000h, which
// Ctrl+Break leaves in the buffer) is read and dropped.
InputEvent WaitEvent() {
  for (;;) {
    if (!(Keyboard(kKeystrokeWaiting).flags & kZeroFlag)) {
      const uint16_t keystroke = Keyboard(kReadKeystroke).ax;
      const uint8_t shift_flags = static_cast<uint8_t>(Keyboard(kReadShiftFlags).ax);
      const InputEvent event = dos::KeystrokeEvent(keystroke, shift_flags);
      if (event.key != Key::None) return event;
      continue;
    }
    InputEvent mouse_event{};
    if (dos::PollMouse(mouse_event)) return mouse_event;
    Idle();
  }
}

// VEDUDAV.EXE keeps the hardware cursor hidden: the focus shows where the cells mark it.
void PlaceCursor(int, int) {}

void Beep() { dos::SpeakerTone(); }

void EndProcess(int status) {
  ReleaseScreen();
  dos::CloseMouse();
  if (opened) {
    BlinkOn();
    if (found.mode_changed) Video(kSetMode | (found.mode & 0x7F));
    else if (found.page != 0) Video(static_cast<uint16_t>(kSelectPage | found.page));
    SetCursorShape(found.cursor_shape);
  }
  dos::RestoreBreakAndErrorHandlers();
  Call(kDos, static_cast<uint16_t>(kTerminate | (status & 0xFF)));
  for (;;) {
  }
}

}  // namespace console

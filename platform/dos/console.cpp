// The DOS text screen, the BIOS keyboard, the int 33h mouse and the PC speaker. The
// facility's cells go straight into colour text memory at B800h:0000h; only cells that
// differ from what is already there are written, with the mouse's own cursor hidden
// meanwhile so that it never saves or restores a stale cell.
#include "platform/console.h"

#include "platform/dos/bios_keys.h"
#include "platform/dos/dos_segment.h"
#include "platform/dos/mouse.h"
#include "platform/dos/speaker.h"
#include "platform/real_mode.h"

namespace console {
namespace {

constexpr uint8_t kVideoBios = 0x10;
constexpr uint8_t kKeyboardBios = 0x16;
constexpr uint8_t kDos = 0x21;
constexpr uint16_t kTextSegment = 0xB800;
constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kRowsMinusOne = 0x0084;  // EGA and later: text rows - 1
constexpr uint8_t kColourText80 = 3;
constexpr uint16_t kHiddenCursor = 0x2000;  // start line with bit 5: no cursor drawn
constexpr uint16_t kZeroFlag = 0x0040;
constexpr int kCells = kColumns * kRows;

struct ScreenAsFound {
  uint8_t mode;
  uint8_t page;
  uint16_t cursor_shape;
  uint16_t cursor_position;
  bool mode_changed;
};

ScreenAsFound found{};
bool opened = false;
bool screen_taken = false;
// What text memory holds of ours; `shown_valid` false forces a full write.
Cell shown[kCells];
bool shown_valid = false;
// The DOS screen while the facility has taken it over, put back when it gives it back.
uint16_t dos_screen[kCells];

real_mode::Registers Video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
  real_mode::Registers regs{};
  regs.ax = ax;
  regs.bx = bx;
  regs.cx = cx;
  regs.dx = dx;
  regs.flags = 0x0200;  // interrupts stay on for the BIOS
  real_mode::Interrupt(kVideoBios, regs);
  return regs;
}

real_mode::Registers Keyboard(uint16_t ax) {
  real_mode::Registers regs{};
  regs.ax = ax;
  regs.flags = 0x0200;
  real_mode::Interrupt(kKeyboardBios, regs);
  return regs;
}

uint16_t CellOffset(int index) { return static_cast<uint16_t>(index * 2); }

void SetCursorShape(uint16_t shape) { Video(0x0100, 0, shape); }
void SetCursorPosition(uint16_t position) { Video(0x0200, 0, 0, position); }

// Mode 3 is 80x25 colour text; a mode 3 that an EGA or VGA BIOS set up with more rows
// (43 or 50) is not, and neither is anything else.
bool IsColourText80x25(uint8_t mode, uint8_t columns) {
  if ((mode & 0x7F) != kColourText80 || columns != kColumns) return false;
  const uint8_t rows_minus_one = dos::ReadFarByte(kBiosDataSegment, kRowsMinusOne);
  return rows_minus_one == 0 || rows_minus_one == kRows - 1;
}

void BlinkOff() { Video(0x1003, 0x0000); }
void BlinkOn() { Video(0x1003, 0x0001); }

}  // namespace

void Open() {
  if (opened) return;
  opened = true;
  const real_mode::Registers state = Video(0x0F00);
  found.mode = static_cast<uint8_t>(state.ax);
  found.page = static_cast<uint8_t>(state.bx >> 8);
  const real_mode::Registers cursor = Video(0x0300, static_cast<uint16_t>(found.page) << 8);
  found.cursor_shape = cursor.cx;
  found.cursor_position = cursor.dx;
  if (!IsColourText80x25(found.mode, static_cast<uint8_t>(state.ax >> 8))) {
    Video(kColourText80);
    found.mode_changed = true;
  } else if (found.page != 0) {
    Video(0x0500);  // page 0 shown, the page whose memory starts at B800h:0000h
  }
  BlinkOff();
  dos::OpenMouse();
}

void TakeScreen() {
  if (screen_taken) return;
  screen_taken = true;
  const real_mode::Registers cursor = Video(0x0300);
  found.cursor_position = cursor.dx;
  for (int i = 0; i < kCells; ++i) dos_screen[i] = dos::ReadFarWord(kTextSegment, CellOffset(i));
  SetCursorShape(kHiddenCursor);
  shown_valid = false;
  dos::ShowMouseCursor();
}

void ReleaseScreen() {
  if (!screen_taken) return;
  screen_taken = false;
  dos::HideMouseCursor();
  for (int i = 0; i < kCells; ++i) dos::WriteFarWord(kTextSegment, CellOffset(i), dos_screen[i]);
  SetCursorPosition(found.cursor_position);
  SetCursorShape(found.cursor_shape);
  shown_valid = false;
}

void ShowScreen(const Cell* cells) {
  bool mouse_hidden = false;
  for (int i = 0; i < kCells; ++i) {
    if (shown_valid && shown[i] == cells[i]) continue;
    if (!mouse_hidden) {
      dos::HideMouseCursor();
      mouse_hidden = true;
    }
    shown[i] = cells[i];
    dos::WriteFarWord(kTextSegment, CellOffset(i),
                      static_cast<uint16_t>(cells[i].attribute << 8 | cells[i].character));
  }
  shown_valid = true;
  if (mouse_hidden && screen_taken) dos::ShowMouseCursor();
}

InputEvent WaitEvent() {
  for (;;) {
    // Function 11h answers at once: zero flag clear when a keystroke is waiting.
    if (!(Keyboard(0x1100).flags & kZeroFlag)) {
      const uint16_t keystroke = Keyboard(0x1000).ax;
      const uint8_t shift_flags = static_cast<uint8_t>(Keyboard(0x0200).ax);
      const InputEvent event = dos::KeystrokeEvent(keystroke, shift_flags);
      if (event.key != Key::None) return event;
      continue;
    }
    InputEvent mouse_event{};
    if (dos::PollMouse(mouse_event)) return mouse_event;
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
    if (found.mode_changed) Video(found.mode & 0x7F);
    else if (found.page != 0) Video(static_cast<uint16_t>(0x0500 | found.page));
    SetCursorShape(found.cursor_shape);
  }
  real_mode::Registers regs{};
  regs.ax = static_cast<uint16_t>(0x4C00 | (status & 0xFF));
  real_mode::Interrupt(kDos, regs);
  for (;;) {
  }
}

}  // namespace console

// In 80x25 text mode the mouse driver counts in virtual pixels, eight to a cell both
// ways. The driver keeps its own count of show and hide calls, so both are paired
// here: the cursor is shown at most once at a time.
#include "platform/dos/mouse.h"

#include "platform/dos/bios_call.h"
#include "platform/flags_register.h"
#include "platform/real_mode.h"

namespace dos {
namespace {

using real_mode::kMouseInterrupt;
constexpr uint16_t kReset = 0x0000;
constexpr uint16_t kShowCursor = 0x0001;
constexpr uint16_t kHideCursor = 0x0002;
constexpr uint16_t kStatus = 0x0003;
constexpr uint16_t kInstalled = 0xFFFF;
constexpr int kPixelsPerCell = 8;

struct MouseState {
  bool present;
  bool cursor_shown;
  uint8_t buttons;  // bit 0 left, bit 1 right, bit 2 middle
  uint8_t row;
  uint8_t column;
};

MouseState mouse{};

// Only once a driver has answered the reset: the short call does not look for one.
CallRegisters Mouse(uint16_t function) { return Call(kMouseInterrupt, function); }

uint8_t Cell(uint16_t pixels, int cells) {
  const int cell = static_cast<int16_t>(pixels) / kPixelsPerCell;
  return static_cast<uint8_t>(cell < 0 ? 0 : cell >= cells ? cells - 1 : cell);
}

// The status's bits, lowest first, are the left, the right and the middle button, in the
// seam's order from 1: every one is reported as it is.
static_assert(static_cast<int>(console::MouseButton::Left) == 1 &&
              static_cast<int>(console::MouseButton::Right) == 2 &&
              static_cast<int>(console::MouseButton::Middle) == 3);

}  // namespace

void OpenMouse() {
  // real_mode::Interrupt leaves the registers alone when nothing is on int 33h, so a
  // missing driver reads as AX = 0 here.
  mouse = {};
  real_mode::Registers regs{};
  regs.ax = kReset;
  regs.flags = flags::kInterruptEnable;  // interrupts stay on while the driver runs
  real_mode::Interrupt(kMouseInterrupt, regs);
  mouse.present = regs.ax == kInstalled;
}

void CloseMouse() {
  HideMouseCursor();
  if (mouse.present) CallOnly(kMouseInterrupt, kReset);
  mouse.present = false;
}

void ShowMouseCursor() {
  if (!mouse.present || mouse.cursor_shown) return;
  CallOnly(kMouseInterrupt, kShowCursor);
  mouse.cursor_shown = true;
}

void HideMouseCursor() {
  if (!mouse.present || !mouse.cursor_shown) return;
  CallOnly(kMouseInterrupt, kHideCursor);
  mouse.cursor_shown = false;
}

bool PollMouse(console::InputEvent& event) {
  if (!mouse.present) return false;
  const CallRegisters status = Mouse(kStatus);
  const uint8_t buttons = static_cast<uint8_t>(status.bx & 0x07);
  const uint8_t row = Cell(status.dx, console::kRows);
  const uint8_t column = Cell(status.cx, console::kColumns);
  event = {};
  event.row = row;
  event.column = column;
  if (row != mouse.row || column != mouse.column) {
    // The move comes first, so that a press is reported where the pointer now is.
    mouse.row = row;
    mouse.column = column;
    event.kind = console::EventKind::MouseMove;
    return true;
  }
  for (int bit = 0; bit < 3; ++bit) {
    const uint8_t mask = static_cast<uint8_t>(1 << bit);
    if ((buttons & mask) == (mouse.buttons & mask)) continue;
    mouse.buttons = static_cast<uint8_t>(mouse.buttons ^ mask);
    event.kind = (buttons & mask) ? console::EventKind::MousePress : console::EventKind::MouseRelease;
    event.button = static_cast<console::MouseButton>(bit + 1);
    return true;
  }
  return false;
}

}  // namespace dos

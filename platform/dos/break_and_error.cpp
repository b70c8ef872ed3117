// The int 1Bh, int 23h and int 24h vectors, read and set through DOS functions 35h and
// 25h, and DOS's extended break checking (function 33h). DOS itself puts int 23h and
// int 24h back from the program segment prefix when a program ends through function
// 4Ch, but not int 1Bh, which the BIOS calls on Ctrl+Break; the program restores all
// three on its own way out.
//
// How a break reaches DOS, and what closes each way for the whole run:
// - Ctrl+Break: the BIOS's keyboard interrupt empties the keyboard buffer, stores the
//   keystroke 0000h, sets bit 7 of 0040h:0071h and calls int 1Bh. The FreeDOS kernel
//   acts on that bit at its next break check, even once the program has ended. Our
//   int 1Bh clears the bit; the console drops the 0000h keystroke.
// - Ctrl+C: the keystroke 2E03h waits in the BIOS buffer until the console reads and
//   drops it, unless a kernel checking for breaks at its calls (BREAK=ON) takes it from
//   there first and echoes "^C". Extended break checking is switched off, so that only
//   the console functions, which the program never calls, look.
// - Whatever a kernel still holds at the end is let out while our int 23h, which ignores
//   it, is still installed: one console-status call (function 0Bh) checks for a break
//   whatever the checking setting.
#include "platform/dos/break_and_error.h"

#include <cstdint>

#include "platform/dos/bios_call.h"
#include "platform/dos/dos_segment.h"
#include "platform/flags_register.h"
#include "platform/real_mode.h"

// break_and_error_handlers.S: three service routines, whose addresses alone are taken,
// and one routine called as C++ calls them.
extern "C" {
void DosCtrlBreakHandler();
void DosBreakHandler();
void DosCriticalErrorHandler();
void DosClearBiosBreakFlag();
}

namespace dos {
namespace {

constexpr uint16_t kGetVector = 0x3500;    // AL = number; ES:BX = vector
constexpr uint16_t kSetVector = 0x2500;    // AL = number, DS:DX = vector
constexpr uint16_t kGetBreakCheck = 0x3300;  // DL = 1 when every call checks for a break
constexpr uint16_t kSetBreakCheck = 0x3301;  // DL = 0 off, 1 on
constexpr uint16_t kConsoleStatus = 0x0B00;  // checks for a break, whatever the setting
constexpr uint8_t kCtrlBreakInterrupt = 0x1B;
constexpr uint8_t kBreakInterrupt = 0x23;
constexpr uint8_t kCriticalErrorInterrupt = 0x24;

struct SavedState {
  bool installed;
  uint8_t break_check;
  real_mode::FarAddress ctrl_break_vector;
  real_mode::FarAddress break_vector;
  real_mode::FarAddress critical_error_vector;
};

SavedState saved{};

CallRegisters Dos(uint16_t ax, uint16_t dx = 0) { return Call(kDos, ax, 0, 0, dx); }

real_mode::FarAddress GetVector(uint8_t number) {
  real_mode::Registers regs{};  // the vector comes back in ES:BX
  regs.ax = static_cast<uint16_t>(kGetVector | number);
  regs.flags = flags::kInterruptEnable;
  real_mode::Interrupt(kDos, regs);
  return {regs.es, regs.bx};
}

void SetVector(uint8_t number, real_mode::FarAddress vector) {
  real_mode::Registers regs{};
  regs.ax = static_cast<uint16_t>(kSetVector | number);
  regs.ds = vector.segment;
  regs.dx = vector.offset;
  real_mode::Interrupt(kDos, regs);
}

real_mode::FarAddress OwnHandler(void (*handler)()) {
  return {CodeSegment(), static_cast<uint16_t>(reinterpret_cast<uintptr_t>(handler))};
}

}  // namespace

void InstallBreakAndErrorHandlers() {
  if (saved.installed) return;
  saved.ctrl_break_vector = GetVector(kCtrlBreakInterrupt);
  saved.break_vector = GetVector(kBreakInterrupt);
  saved.critical_error_vector = GetVector(kCriticalErrorInterrupt);
  saved.break_check = static_cast<uint8_t>(Dos(kGetBreakCheck).dx);
  saved.installed = true;
  SetVector(kBreakInterrupt, OwnHandler(DosBreakHandler));
  SetVector(kCriticalErrorInterrupt, OwnHandler(DosCriticalErrorHandler));
  SetVector(kCtrlBreakInterrupt, OwnHandler(DosCtrlBreakHandler));
  Dos(kSetBreakCheck, 0);
}

void RestoreBreakAndErrorHandlers() {
  if (!saved.installed) return;
  DosClearBiosBreakFlag();
  Dos(kConsoleStatus);
  Dos(kSetBreakCheck, saved.break_check);
  SetVector(kCtrlBreakInterrupt, saved.ctrl_break_vector);
  SetVector(kBreakInterrupt, saved.break_vector);
  SetVector(kCriticalErrorInterrupt, saved.critical_error_vector);
  saved.installed = false;
}

}  // namespace dos

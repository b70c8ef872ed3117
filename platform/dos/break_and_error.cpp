// The int 23h and int 24h vectors, read and set through DOS functions 35h and 25h. DOS
// itself puts both back from the program segment prefix when a program ends through
// function 4Ch; the program restores them on its own way out as well, so that what it
// leaves behind never rests on that copy.
#include "platform/dos/break_and_error.h"

#include <cstdint>

#include "platform/real_mode.h"

extern "C" {
void DosBreakHandler();
void DosCriticalErrorHandler();
}

namespace dos {
namespace {

constexpr uint8_t kDos = 0x21;
constexpr uint16_t kGetVector = 0x3500;  // AL = number; ES:BX = vector
constexpr uint16_t kSetVector = 0x2500;  // AL = number, DS:DX = vector
constexpr uint8_t kBreakInterrupt = 0x23;
constexpr uint8_t kCriticalErrorInterrupt = 0x24;

struct SavedVectors {
  bool installed;
  real_mode::FarAddress break_vector;
  real_mode::FarAddress critical_error_vector;
};

SavedVectors saved{};

uint16_t CodeSegment() {
  uint16_t segment;
  asm("movw %%cs, %0" : "=r"(segment));
  return segment;
}

real_mode::FarAddress GetVector(uint8_t number) {
  real_mode::Registers regs{};
  regs.ax = static_cast<uint16_t>(kGetVector | number);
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
  saved.break_vector = GetVector(kBreakInterrupt);
  saved.critical_error_vector = GetVector(kCriticalErrorInterrupt);
  saved.installed = true;
  SetVector(kBreakInterrupt, OwnHandler(DosBreakHandler));
  SetVector(kCriticalErrorInterrupt, OwnHandler(DosCriticalErrorHandler));
}

void RestoreBreakAndErrorHandlers() {
  if (!saved.installed) return;
  SetVector(kBreakInterrupt, saved.break_vector);
  SetVector(kCriticalErrorInterrupt, saved.critical_error_vector);
  saved.installed = false;
}

}  // namespace dos

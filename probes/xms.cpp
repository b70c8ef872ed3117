#include "probes/xms.h"

#include "probes/register_block.h"
#include "probes/software_interrupt.h"

int16_t XmsPresent = 0;
real_mode::FarAddress XmsEntry = {0, 0};

namespace {

constexpr int16_t kXmsInstallationCheck = 0x4300;  // AL = 80h when a driver is installed
constexpr int16_t kXmsGetEntryPoint = 0x4310;      // entry point in ES:BX
constexpr uint8_t kXmsInstalled = 0x80;

constexpr uint16_t kGetVersion = 0x0000;        // AH = 00h
constexpr uint16_t kQueryFreeMemory = 0x0800;   // AH = 08h

RegisterBlock AskMultiplex(int16_t ax) {
  RegisterBlock regs{};
  regs.AX = ax;
  Issue(real_mode::kMultiplexInterrupt, regs);
  return regs;
}

real_mode::Registers CallControlFunction(uint16_t ax) {
  real_mode::Registers regs{};
  regs.ax = ax;
  real_mode::FarCall(XmsEntry, regs);
  return regs;
}

int16_t HighByte(uint16_t word) { return static_cast<int16_t>(word >> 8); }
int16_t LowByte(uint16_t word) { return static_cast<int16_t>(word & 0xFF); }

}  // namespace

int16_t DetectXmsDriver() {
  if ((AskMultiplex(kXmsInstallationCheck).AX & 0xFF) != kXmsInstalled) return -1;
  --XmsPresent;
  const RegisterBlock entry = AskMultiplex(kXmsGetEntryPoint);
  XmsEntry = {static_cast<uint16_t>(entry.ES), static_cast<uint16_t>(entry.BX)};
  return 0;
}

void GetXmsVersion(int16_t& version_major, int16_t& version_minor, int16_t& revision_major,
                   int16_t& revision_minor) {
  if (XmsPresent == 0) return;
  const real_mode::Registers answer = CallControlFunction(kGetVersion);
  version_major = HighByte(answer.ax);
  version_minor = LowByte(answer.ax);
  revision_major = HighByte(answer.bx);
  revision_minor = LowByte(answer.bx);
}

void GetXmsFreeMemory(uint16_t& free_kb) {
  if (XmsPresent == 0) return;
  // DX is the total free memory; the largest block (AX) and the error code (BL) do not
  // matter to the diagnosis.
  free_kb = CallControlFunction(kQueryFreeMemory).dx;
}

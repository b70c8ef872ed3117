#include "probes/cpu.h"

#include "platform/flags_register.h"
#include "platform/real_mode.h"

// The tests run from the oldest processor up, so the 32-bit flag operations are reached
// only by a processor that has them.
CpuClass GetCpuClass() {
  const uint16_t saved = real_mode::ReadFlags();

  real_mode::WriteFlags(static_cast<uint16_t>(saved & ~flags::kHighNibble));
  if ((real_mode::ReadFlags() & flags::kHighNibble) == flags::kHighNibble) {
    real_mode::WriteFlags(saved);
    return CpuClass::I8086;
  }

  // Every other bit cleared: interrupts stay off until the caller's flags come back.
  real_mode::WriteFlags(flags::kHighNibble);
  if ((real_mode::ReadFlags() & flags::kHighNibble) == 0) {
    real_mode::WriteFlags(saved);
    return CpuClass::I80286;
  }

  const real_mode::EflagsToggle toggle = real_mode::ToggleEflags(flags::kAlignmentCheck);
  const CpuClass cpu_class = toggle.after != toggle.before ? CpuClass::I80486 : CpuClass::I80386;
  // The caller's FLAGS with the upper half as it was before the toggle, which puts the
  // alignment-check bit back.
  real_mode::WriteEflags((toggle.before & 0xFFFF0000u) | saved);
  return cpu_class;
}

// Int 33h: a routine that only returns, or a mouse driver that tells its version.
#include "platform/sim/machine.h"

namespace sim {
namespace {

constexpr FarAddress kMouseRoutine = {0xC9A0, 0x0128};

}  // namespace

void InstallReturningMouseRoutine() {
  InstallAt(real_mode::kMouseInterrupt, kMouseRoutine, [](Registers&) {});
}

void InstallMouseDriver(uint16_t version_bx) {
  InstallAt(real_mode::kMouseInterrupt, kMouseRoutine, [version_bx](Registers& r) {
    switch (r.ax) {
      case 0x0000:  // reset: AX = FFFFh installed, BX = two buttons
        r.ax = 0xFFFF;
        r.bx = 2;
        break;
      case 0x0024:  // software version in BX, type in CH (4 = PS/2), IRQ in CL (0 for PS/2)
        r.bx = version_bx;
        r.cx = 0x0400;
        break;
      default:  // other functions are not modelled
        break;
    }
  });
}

}  // namespace sim

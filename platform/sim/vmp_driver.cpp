// Int 7Fh: a routine of some other program, or the Voyetra VMP driver.
#include "platform/sim/machine.h"

namespace sim {
namespace {

constexpr FarAddress kInt7fRoutine = {0xCD00, 0x0046};

}  // namespace

void InstallInt7fRoutine(std::optional<uint16_t> ax_left) {
  InstallAt(0x7F, kInt7fRoutine, [ax_left](Registers& r) {
    if (ax_left) r.ax = *ax_left;
  });
}

void InstallVmpDriver() {
  InstallAt(0x7F, kInt7fRoutine, [](Registers& r) {
    if (r.ax != 0x564D || High(r.bx) != 0xC1) return;  // not a VMP request
    switch (Low(r.bx)) {
      case 0x11:  // are you there: AX = 0
        r.ax = 0;
        break;
      default:  // other requests are not modelled
        break;
    }
  });
}

}  // namespace sim

// DOS on int 21h, as far as the program and its tests ask it anything: the vectors and
// the version.
#include "platform/sim/machine.h"

namespace sim {

void DosServices(Registers& r) {
  switch (High(r.ax)) {
    case 0x25:  // set interrupt vector AL to DS:DX
      SetVector(Low(r.ax), {r.ds, r.dx});
      break;
    case 0x30:  // get DOS version: 6.22
      r.ax = 0x1606;
      break;
    case 0x35: {  // get interrupt vector AL into ES:BX
      const FarAddress vector = Vector(Low(r.ax));
      r.es = vector.segment;
      r.bx = vector.offset;
      break;
    }
    default:  // nothing else is asked of DOS here
      break;
  }
}

}  // namespace sim

// An XMS driver: found through the multiplex interrupt 2Fh, then called at its control
// function's far address.
#include "platform/sim/machine.h"

namespace sim {
namespace {

void XmsControl(const XmsDriver& xms, Registers& r) {
  switch (High(r.ax)) {
    case 0x00:  // get XMS version: version in AX, revision in BX, DX = 1 (HMA exists)
      r.ax = xms.version;
      r.bx = xms.revision;
      r.dx = 1;
      break;
    case 0x08:  // query free memory: largest block in AX, total in DX, error in BL
      r.ax = xms.largest_kb;
      r.dx = xms.free_kb;
      r.bx = WithLow(r.bx, xms.free_error);
      break;
    default:  // function not implemented: AX = 0, BL = 80h
      r.ax = 0;
      r.bx = WithLow(r.bx, 0x80);
      break;
  }
}

}  // namespace

void Multiplex(Registers& r) {
  const std::optional<XmsDriver>& xms = Pc().xms;
  switch (r.ax) {
    case 0x4300:  // XMS installation check: AL = 80h when installed
      if (xms) r.ax = WithLow(r.ax, 0x80);
      break;
    case 0x4310:  // XMS control function's address in ES:BX
      if (xms) {
        r.es = xms->entry.segment;
        r.bx = xms->entry.offset;
      }
      break;
    default:  // no other multiplex handler is installed: the chain ends unchanged
      break;
  }
}

void InstallXmsDriver(const XmsDriver& driver) {
  Pc().xms = driver;
  Pc().far_routines[Linear(driver.entry)] = [](Registers& r) { XmsControl(*Pc().xms, r); };
}

}  // namespace sim

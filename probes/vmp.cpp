#include "probes/vmp.h"

#include "platform/real_mode.h"
#include "probes/register_block.h"
#include "probes/software_interrupt.h"

namespace {

constexpr int16_t kGetVmpVector = 0x357F;  // AH = 35h get interrupt vector, AL = 7Fh
constexpr int16_t kVmpInterrupt = 0x7F;
constexpr int16_t kVmpRequestTag = 0x564D;                      // AX of every VMP request
constexpr int16_t kVmpDetect = static_cast<int16_t>(0xC111);    // BH = C1h, BL = request 11h
constexpr int16_t kNothingOnVmpVector = 3;

}  // namespace

int16_t DetectVmpDriver() {
  RegisterBlock vector{};
  vector.AX = kGetVmpVector;
  Issue(real_mode::kDosInterrupt, vector);
  // An empty vector is never called.
  if (vector.ES == 0 && vector.BX == 0) return kNothingOnVmpVector;

  RegisterBlock request{};
  request.AX = kVmpRequestTag;
  request.BX = kVmpDetect;
  Issue(kVmpInterrupt, request);
  return request.AX;
}

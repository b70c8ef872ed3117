// A tone of about 880 Hz for two timer ticks (about 110 ms): timer channel 2 drives
// the speaker while bits 0 and 1 of port 61h gate it on. The BIOS tick count at
// 0040h:006Ch measures the time; a count that does not move (the timer interrupt held
// off) ends the wait after a bounded number of polls instead of never.
#include "platform/dos/speaker.h"

#include <cstdint>

#include "platform/dos/bios_data_area.h"
#include "platform/dos/dos_segment.h"
#include "platform/dos/processor.h"

namespace dos {
namespace {

constexpr uint16_t kTimerControl = 0x43;
constexpr uint16_t kTimerChannel2 = 0x42;
constexpr uint16_t kSpeakerGate = 0x61;
constexpr uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3
constexpr uint16_t kDivisor = 1193182 / 880;
constexpr uint32_t kMostPolls = 2000000;

}  // namespace

void SpeakerTone() {
  WritePort(kChannel2SquareWave, kTimerControl);
  WritePort(static_cast<uint8_t>(kDivisor), kTimerChannel2);
  WritePort(static_cast<uint8_t>(kDivisor >> 8), kTimerChannel2);
  const uint8_t gate = ReadPort(kSpeakerGate);
  WritePort(static_cast<uint8_t>(gate | 0x03), kSpeakerGate);
  uint16_t last = ReadFarWord(kBiosDataSegment, kTimerTicks);
  int ticks = 0;
  for (uint32_t polls = 0; ticks < 2 && polls < kMostPolls; ++polls) {
    const uint16_t now = ReadFarWord(kBiosDataSegment, kTimerTicks);
    if (now != last) {
      last = now;
      ++ticks;
    }
  }
  WritePort(static_cast<uint8_t>(gate & ~0x03), kSpeakerGate);
}

}  // namespace dos

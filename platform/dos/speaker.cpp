// A tone of about 880 Hz for two timer ticks (about 110 ms): timer channel 2 drives
// the speaker while bits 0 and 1 of port 61h gate it on. The BIOS tick count at
// 0040h:006Ch measures the time; a count that does not move (the timer interrupt held
// off) ends the wait after a bounded number of polls instead of never.
#include "platform/dos/speaker.h"

#include <cstdint>

#include "platform/dos/bios_data_area.h"
#include "platform/dos/dos_segment.h"

namespace dos {
namespace {

constexpr uint16_t kTimerControl = 0x43;
constexpr uint16_t kTimerChannel2 = 0x42;
constexpr uint16_t kSpeakerGate = 0x61;
constexpr uint8_t kChannel2SquareWave = 0xB6;  // channel 2, low then high byte, mode 3
constexpr uint16_t kDivisor = 1193182 / 880;
constexpr uint32_t kMostPolls = 2000000;

void Out(uint16_t port, uint8_t value) { asm volatile("outb %0, %1" ::"a"(value), "Nd"(port)); }

uint8_t In(uint16_t port) {
  uint8_t value;
  asm volatile("inb %1, %0" : "=a"(value) : "Nd"(port));
  return value;
}

}  // namespace

void SpeakerTone() {
  Out(kTimerControl, kChannel2SquareWave);
  Out(kTimerChannel2, static_cast<uint8_t>(kDivisor));
  Out(kTimerChannel2, static_cast<uint8_t>(kDivisor >> 8));
  const uint8_t gate = In(kSpeakerGate);
  Out(kSpeakerGate, static_cast<uint8_t>(gate | 0x03));
  uint16_t last = ReadFarWord(kBiosDataSegment, kTimerTicks);
  int ticks = 0;
  for (uint32_t polls = 0; ticks < 2 && polls < kMostPolls; ++polls) {
    const uint16_t now = ReadFarWord(kBiosDataSegment, kTimerTicks);
    if (now != last) {
      last = now;
      ++ticks;
    }
  }
  Out(kSpeakerGate, static_cast<uint8_t>(gate & ~0x03));
}

}  // namespace dos

// The real-mode services of platform/real_mode.h, answered by the simulated PC: interrupts
// and far calls reach the routines a test installed, reads reach its memory and the core's
// buffers, and the flags register is the processor model's.
#include "platform/real_mode.h"

#include <algorithm>

#include "platform/flags_register.h"
#include "platform/sim/console.h"
#include "platform/sim/machine.h"

namespace real_mode {

void Interrupt(uint8_t number, Registers& regs) {
  sim::Machine& pc = sim::Pc();
  // Looked at only when the console has been shown something since: a long mode list
  // issues tens of thousands of interrupts.
  if (sim::ShowScreenCount() != pc.shows_seen_at_interrupt) {
    pc.shows_seen_at_interrupt = sim::ShowScreenCount();
    if (pc.screens_at_interrupts.empty() || pc.screens_at_interrupts.back().screen != sim::ShownScreen()) {
      pc.screens_at_interrupts.push_back({pc.interrupt_log.size(), sim::ShownScreen()});
    }
  }
  const Registers in = regs;
  const FarAddress vector = sim::Vector(number);
  if (vector.segment == 0 && vector.offset == 0) {
    ++pc.empty_vector_interrupts;  // never jump into the vector table
  } else if (auto routine = pc.routines.find(sim::Linear(vector)); routine != pc.routines.end()) {
    routine->second(regs);
  }  // a vector to no known routine: an IRET, registers unchanged
  pc.interrupt_log.push_back({number, in, regs});
}

void FarCall(FarAddress entry, Registers& regs) {
  sim::Machine& pc = sim::Pc();
  const Registers in = regs;
  if (auto routine = pc.far_routines.find(sim::Linear(entry)); routine != pc.far_routines.end()) {
    Registers answer = regs;
    routine->second(answer);
    // Only AX, BX and DX come back from a far call.
    regs.ax = answer.ax;
    regs.bx = answer.bx;
    regs.dx = answer.dx;
  }
  pc.far_call_log.push_back({entry, in, regs});
}

uint8_t ReadByte(FarAddress address) { return sim::ByteAt(address); }
uint16_t ReadWord(FarAddress address) { return sim::WordAt(address); }

uint16_t DataSegment() { return sim::kDataSegment; }

FarAddress AddressOf(const void* buffer, size_t size_bytes) {
  sim::Machine& pc = sim::Pc();
  // The core's buffers are its own modifiable data; a BIOS writes into them.
  auto* bytes = static_cast<uint8_t*>(const_cast<void*>(buffer));
  for (sim::CoreBuffer& known : pc.core_buffers) {
    if (known.bytes == bytes) {
      known.size = std::max(known.size, size_bytes);
      return {sim::kDataSegment, known.offset};
    }
  }
  const uint16_t offset = pc.next_buffer_offset;
  pc.core_buffers.push_back({bytes, size_bytes, offset});
  pc.next_buffer_offset = static_cast<uint16_t>(offset + ((size_bytes + 15) & ~size_t{15}));
  return {sim::kDataSegment, offset};
}

uint16_t ReadFlags() { return static_cast<uint16_t>(sim::Pc().eflags & 0xFFFF); }

void WriteFlags(uint16_t value) {
  sim::Machine& pc = sim::Pc();
  pc.eflags = sim::Settle((pc.eflags & 0xFFFF0000u) | value);
}

EflagsToggle ToggleEflags(uint32_t mask) {
  sim::Machine& pc = sim::Pc();
  if (sim::Is16BitCpu()) {
    ++pc.cpu_log.eflags_on_16_bit_cpu;
    return {pc.eflags, pc.eflags};
  }
  ++pc.cpu_log.eflags_toggles;
  if (pc.eflags & flags::kInterruptEnable) ++pc.cpu_log.eflags_toggle_interrupts_on;
  const uint32_t before = pc.eflags;
  pc.eflags = sim::Settle(before ^ mask);
  return {before, pc.eflags};
}

void WriteEflags(uint32_t eflags) {
  sim::Machine& pc = sim::Pc();
  if (sim::Is16BitCpu()) {
    ++pc.cpu_log.eflags_on_16_bit_cpu;
    return;
  }
  pc.eflags = sim::Settle(eflags);
}

}  // namespace real_mode

// The simulated PC itself: its memory and vector table, the processor model's flags, the
// builder that makes a fresh machine, and the logs of what the core asked of it. The
// drivers and BIOS live in a file each; real_mode.cpp answers the core from here.
#include "platform/sim/machine.h"

#include <algorithm>
#include <utility>

namespace sim {
namespace {

// Where the fresh machine's service routines sit; only their addresses matter.
constexpr FarAddress kVideoBiosRoutine = {0xF000, 0xF065};
constexpr FarAddress kDosRoutine = {0x0FD3, 0x40A0};
constexpr FarAddress kMultiplexRoutine = {0x0FD3, 0x40C4};
constexpr uint16_t kTestRoutineSegment = 0x9F00;  // one offset per interrupt number

}  // namespace

Machine& Pc() {
  static Machine machine;
  return machine;
}

uint32_t Linear(FarAddress address) {
  return ((uint32_t{address.segment} << 4) + address.offset) & (kMemoryBytes - 1);
}

FarAddress Next(FarAddress address, uint16_t bytes) {
  return {address.segment, static_cast<uint16_t>(address.offset + bytes)};
}

uint8_t& ByteAt(FarAddress address) {
  Machine& pc = Pc();
  const uint32_t linear = Linear(address);
  const uint32_t data_base = uint32_t{kDataSegment} << 4;
  for (const CoreBuffer& buffer : pc.core_buffers) {
    const uint32_t start = data_base + buffer.offset;
    if (linear >= start && linear < start + buffer.size) return buffer.bytes[linear - start];
  }
  return (*pc.memory)[linear];
}

uint16_t WordAt(FarAddress address) {
  return static_cast<uint16_t>(ByteAt(address) | (ByteAt(Next(address, 1)) << 8));
}

void StoreWord(FarAddress address, uint16_t word) {
  ByteAt(address) = static_cast<uint8_t>(word & 0xFF);
  ByteAt(Next(address, 1)) = static_cast<uint8_t>(word >> 8);
}

void StoreFarPointer(FarAddress at, FarAddress pointer) {
  StoreWord(at, pointer.offset);
  StoreWord(Next(at, 2), pointer.segment);
}

void InstallAt(uint8_t number, FarAddress routine_address, Routine routine) {
  Pc().routines[Linear(routine_address)] = std::move(routine);
  SetVector(number, routine_address);
}

bool Is16BitCpu() { return Pc().cpu == CpuModel::I8086 || Pc().cpu == CpuModel::I80286; }

uint32_t Settle(uint32_t value) {
  uint32_t kept = (value & flags::kOrdinaryFlags) | flags::kReservedOne;
  switch (Pc().cpu) {
    case CpuModel::I8086:  // the top four bits are wired to 1
      return kept | flags::kHighNibble;
    case CpuModel::I80286:  // in real mode the top four bits are wired to 0
      return kept;
    case CpuModel::I80386:  // IOPL and NT change (bit 15 stays 0); no alignment-check bit
      return kept | (value & flags::kIoplAndNt);
    case CpuModel::I80486:  // the alignment-check bit changes too
      return kept | (value & (flags::kIoplAndNt | flags::kAlignmentCheck));
  }
  return kept;
}

// ---- Builder --------------------------------------------------------------------------

void ResetPc() {
  Machine& pc = Pc();
  pc.memory->fill(0);
  pc.core_buffers.clear();
  pc.next_buffer_offset = 0x0100;
  pc.cpu = CpuModel::I80486;
  pc.eflags = kStartFlags;
  pc.cpu_log = {};
  pc.routines.clear();
  pc.far_routines.clear();
  pc.xms.reset();
  pc.vesa.reset();
  pc.interrupt_log.clear();
  pc.screens_at_interrupts.clear();
  pc.shows_seen_at_interrupt = -1;
  pc.far_call_log.clear();
  pc.empty_vector_interrupts = 0;
  InstallAt(0x10, kVideoBiosRoutine, VideoBios);
  InstallAt(real_mode::kDosInterrupt, kDosRoutine, DosServices);
  InstallAt(real_mode::kMultiplexInterrupt, kMultiplexRoutine, Multiplex);
}

// A test that never calls ResetPc still finds a fresh machine.
const bool kFreshAtStart = (ResetPc(), true);

void SetCpu(CpuModel model) {
  Pc().cpu = model;
  Pc().eflags = Settle(Pc().eflags);
}

void SetCpuFlags(uint32_t eflags) { Pc().eflags = Settle(eflags); }
uint32_t CpuFlags() { return Pc().eflags; }
CpuLog CpuEvents() { return Pc().cpu_log; }

void PokeBytes(FarAddress address, std::span<const uint8_t> bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) ByteAt(Next(address, static_cast<uint16_t>(i))) = bytes[i];
}
void PokeWord(FarAddress address, uint16_t word) { StoreWord(address, word); }
uint8_t PeekByte(FarAddress address) { return ByteAt(address); }

void SetVector(uint8_t number, FarAddress routine) {
  StoreFarPointer({0, static_cast<uint16_t>(number * 4)}, routine);
}
FarAddress Vector(uint8_t number) {
  const FarAddress slot = {0, static_cast<uint16_t>(number * 4)};
  return {WordAt(Next(slot, 2)), WordAt(slot)};
}

void InstallRoutine(uint8_t number, Routine routine) {
  InstallAt(number, {kTestRoutineSegment, static_cast<uint16_t>(number * 16)}, std::move(routine));
}

// ---- What happened --------------------------------------------------------------------

const std::vector<InterruptRecord>& InterruptLog() { return Pc().interrupt_log; }
int InterruptCount(uint8_t number) {
  const auto& log = Pc().interrupt_log;
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [number](const InterruptRecord& r) { return r.number == number; }));
}
const std::vector<FarCallRecord>& FarCallLog() { return Pc().far_call_log; }
const std::vector<ScreenAtInterrupt>& ScreensAtInterrupts() { return Pc().screens_at_interrupts; }
int EmptyVectorInterrupts() { return Pc().empty_vector_interrupts; }

}  // namespace sim


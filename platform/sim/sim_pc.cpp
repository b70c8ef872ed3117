#include "platform/sim/sim_pc.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "platform/flags_register.h"

namespace sim {
namespace {

constexpr uint32_t kMemoryBytes = 1u << 20;
constexpr uint32_t kStartFlags = flags::kReservedOne | flags::kInterruptEnable;

// Where the models' service routines sit; only their addresses matter.
constexpr FarAddress kVideoBiosRoutine = {0xF000, 0xF065};
constexpr FarAddress kDosRoutine = {0x0FD3, 0x40A0};
constexpr FarAddress kMultiplexRoutine = {0x0FD3, 0x40C4};
constexpr FarAddress kMouseRoutine = {0xC9A0, 0x0128};
constexpr FarAddress kInt7fRoutine = {0xCD00, 0x0046};
constexpr uint16_t kTestRoutineSegment = 0x9F00;  // one offset per interrupt number

struct CoreBuffer {
  uint8_t* bytes;
  size_t size;
  uint16_t offset;
};

struct Machine {
  std::unique_ptr<std::array<uint8_t, kMemoryBytes>> memory =
      std::make_unique<std::array<uint8_t, kMemoryBytes>>();
  std::vector<CoreBuffer> core_buffers;
  uint16_t next_buffer_offset = 0x0100;

  CpuModel cpu = CpuModel::I80486;
  uint32_t eflags = kStartFlags;
  CpuLog cpu_log;

  std::map<uint32_t, Routine> routines;      // by linear address of the routine
  std::map<uint32_t, Routine> far_routines;  // far procedures, by linear address

  std::optional<XmsDriver> xms;
  std::optional<VesaBios> vesa;

  std::vector<InterruptRecord> interrupt_log;
  std::vector<ScreenAtInterrupt> screens_at_interrupts;
  int shows_seen_at_interrupt = -1;
  std::vector<FarCallRecord> far_call_log;
  int empty_vector_interrupts = 0;
};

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

// The byte a real-mode address names: inside one of the core's buffers if the address was
// handed out for it, otherwise the machine's memory.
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

// What the processor model keeps of a value loaded into its flags register.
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

// ---- Service routines of the models ---------------------------------------------------

uint8_t High(uint16_t word) { return static_cast<uint8_t>(word >> 8); }
uint8_t Low(uint16_t word) { return static_cast<uint8_t>(word & 0xFF); }
uint16_t WithLow(uint16_t word, uint8_t low) { return static_cast<uint16_t>((word & 0xFF00) | low); }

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

void WriteControllerInfo(const VesaBios& bios, FarAddress block) {
  for (uint16_t i = 0; i < 256; ++i) ByteAt(Next(block, i)) = 0;
  const char signature[] = "VESA";
  for (uint16_t i = 0; i < 4; ++i) ByteAt(Next(block, i)) = static_cast<uint8_t>(signature[i]);
  StoreWord(Next(block, 4), bios.version);
  StoreFarPointer(Next(block, 6), bios.oem_address);
  StoreWord(Next(block, 18), 16);  // video memory in 64 KB blocks
  FarAddress list = bios.mode_list_address;
  if (bios.mode_list_place == ModeListPlace::InInfoBlock) {
    list = Next(block, bios.mode_list_block_offset);
    for (size_t i = 0; i < bios.mode_list.size(); ++i)
      StoreWord(Next(list, static_cast<uint16_t>(2 * i)), bios.mode_list[i]);
  }
  StoreFarPointer(Next(block, 14), list);
}

void WriteModeInfo(const ModeAnswer& mode, FarAddress record) {
  for (uint16_t i = 0; i < 256; ++i) ByteAt(Next(record, i)) = 0;
  StoreWord(record, 0x009B);  // supported, colour, graphics
  StoreWord(Next(record, 18), mode.x_resolution);
  StoreWord(Next(record, 20), mode.y_resolution);
  ByteAt(Next(record, 25)) = mode.bits_per_pixel;
}

void VideoBios(Registers& r) {
  const std::optional<VesaBios>& vesa = Pc().vesa;
  if (!vesa) return;  // a BIOS without VBE leaves the registers as they came
  switch (r.ax) {
    case 0x4F00:  // controller information into ES:DI
      WriteControllerInfo(*vesa, {r.es, r.di});
      r.ax = vesa->info_ax;
      break;
    case 0x4F01: {  // mode information for mode CX into ES:DI
      const auto known = std::find_if(vesa->modes.begin(), vesa->modes.end(),
                                      [&](const ModeAnswer& m) { return m.mode == r.cx; });
      if (known == vesa->modes.end()) {
        r.ax = 0x014F;  // supported, failed; nothing written
      } else {
        WriteModeInfo(*known, {r.es, r.di});
        r.ax = 0x004F;
      }
      break;
    }
    default:  // the rest of the video BIOS is not modelled
      break;
  }
}

}  // namespace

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
  InstallAt(0x21, kDosRoutine, DosServices);
  InstallAt(0x2F, kMultiplexRoutine, Multiplex);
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

void InstallXmsDriver(const XmsDriver& driver) {
  Pc().xms = driver;
  Pc().far_routines[Linear(driver.entry)] = [](Registers& r) { XmsControl(*Pc().xms, r); };
}

void InstallReturningMouseRoutine() {
  InstallAt(0x33, kMouseRoutine, [](Registers&) {});
}

void InstallMouseDriver(uint16_t version_bx) {
  InstallAt(0x33, kMouseRoutine, [version_bx](Registers& r) {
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

void InstallVesaBios(const VesaBios& bios) {
  Pc().vesa = bios;
  std::vector<uint8_t> oem(bios.oem_string.begin(), bios.oem_string.end());
  oem.push_back(bios.oem_end == OemEnd::ZeroByte ? uint8_t{0} : uint8_t{'X'});
  PokeBytes(bios.oem_address, oem);
  if (bios.mode_list_place == ModeListPlace::AtAddress) {
    for (size_t i = 0; i < bios.mode_list.size(); ++i)
      StoreWord(Next(bios.mode_list_address, static_cast<uint16_t>(2 * i)), bios.mode_list[i]);
  }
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

// ---- The real-mode services, answered by the machine ------------------------------------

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

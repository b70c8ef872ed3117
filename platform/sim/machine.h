#pragma once
// The simulated PC's own state and what its parts share: the memory behind every
// real-mode address, the routines behind the vectors, the processor model's flags, and
// the service routines every fresh machine has. Tests build and read the machine through
// sim_pc.h; only platform/sim/ sees this.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/flags_register.h"
#include "platform/sim/sim_pc.h"

namespace sim {

constexpr uint32_t kMemoryBytes = 1u << 20;
constexpr uint32_t kStartFlags = flags::kReservedOne | flags::kInterruptEnable;

// A buffer of the core's that real_mode::AddressOf handed an address out for.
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

Machine& Pc();

uint32_t Linear(FarAddress address);
FarAddress Next(FarAddress address, uint16_t bytes);

// The byte a real-mode address names: inside one of the core's buffers if the address was
// handed out for it, otherwise the machine's memory.
uint8_t& ByteAt(FarAddress address);
uint16_t WordAt(FarAddress address);
void StoreWord(FarAddress address, uint16_t word);
void StoreFarPointer(FarAddress at, FarAddress pointer);

// Puts `routine` at `routine_address` and points vector `number` at it.
void InstallAt(uint8_t number, FarAddress routine_address, Routine routine);

bool Is16BitCpu();
// What the processor model keeps of a value loaded into its flags register.
uint32_t Settle(uint32_t value);

inline uint8_t High(uint16_t word) { return static_cast<uint8_t>(word >> 8); }
inline uint8_t Low(uint16_t word) { return static_cast<uint8_t>(word & 0xFF); }
inline uint16_t WithLow(uint16_t word, uint8_t low) { return static_cast<uint16_t>((word & 0xFF00) | low); }

// The service routines of a fresh machine: DOS on int 21h, the multiplex interrupt 2Fh
// (which finds the XMS driver once one is installed) and the video BIOS on int 10h
// (with the VBE functions once a VESA BIOS is installed).
void DosServices(Registers& r);
void Multiplex(Registers& r);
void VideoBios(Registers& r);

}  // namespace sim

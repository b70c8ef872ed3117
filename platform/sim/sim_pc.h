#pragma once
// The simulated PC the tests run the core on: 1 MB of memory with its interrupt vector
// table, a processor whose flags register behaves like the chosen model, and the drivers
// and BIOS a test installs. Every function of platform/real_mode.h answers from it
// (real_mode.cpp); the machine is machine.cpp, and each driver or BIOS model a file of
// its own.
//
// A test builds the smallest machine it needs:
//   sim::ResetPc();                              // a 486 with a DOS and a BIOS, no drivers
//   sim::SetCpu(sim::CpuModel::I80386);
//   sim::InstallXmsDriver({.version = 0x0300, .revision = 0x0395, .free_kb = 4096});
//   sim::InstallMouseDriver(0x0820);
//   sim::InstallVesaBios({.oem_string = "S3 Incorporated. Trio64",
//                         .modes = {{0x010E, 16, 320, 200}}});
// and afterwards asserts on the processor's flags and the interrupts that were issued.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/real_mode.h"
#include "platform/sim/console.h"

namespace sim {

using real_mode::FarAddress;
using real_mode::Registers;

// Back to a fresh machine: an 80486 with FLAGS 0202h (interrupts enabled), memory and the
// core's buffer addresses cleared, the BIOS video and DOS vectors set, no XMS, mouse, VMP
// or VESA driver (their vectors 0000h:0000h), logs empty.
void ResetPc();

// ---- Processor ------------------------------------------------------------------------

enum class CpuModel : uint8_t {
  I8086,   // FLAGS bits 12-15 always read as 1; no EFLAGS
  I80286,  // in real mode FLAGS bits 12-15 always read as 0; no EFLAGS
  I80386,  // bits 12-14 (IOPL, NT) writable; EFLAGS exists but the alignment-check bit is not
  I80486,  // the alignment-check bit of EFLAGS can be changed
};
void SetCpu(CpuModel model);

// The whole flags register as the processor holds it now (for the 8086 and 80286 only the
// low 16 bits exist). A test sets it before a probe runs and reads it afterwards; the
// written value passes through the model, so bits the model cannot change are forced.
void SetCpuFlags(uint32_t eflags);
uint32_t CpuFlags();

// Misuse the processor model notices rather than faults on.
struct CpuLog {
  int eflags_on_16_bit_cpu = 0;          // EFLAGS touched on an 8086 or 80286 (invalid opcode there)
  int eflags_toggle_interrupts_on = 0;   // ToggleEflags ran with the interrupt flag set
  int eflags_toggles = 0;                // ToggleEflags calls
};
CpuLog CpuEvents();

// ---- Memory and vectors ---------------------------------------------------------------

// Bytes at a real-mode address; these reach the core's buffers too, like ReadByte does.
void PokeBytes(FarAddress address, std::span<const uint8_t> bytes);
void PokeWord(FarAddress address, uint16_t word);
uint8_t PeekByte(FarAddress address);

void SetVector(uint8_t number, FarAddress routine);
FarAddress Vector(uint8_t number);

// A service routine of the test's own on an interrupt: it receives the registers as loaded
// and changes them as the routine would. Sets the vector to a private routine address.
using Routine = std::function<void(Registers& regs)>;
void InstallRoutine(uint8_t number, Routine routine);

// ---- Drivers and BIOS -----------------------------------------------------------------

// An XMS driver on int 2Fh with its control function at `entry`.
struct XmsDriver {
  uint16_t version = 0x0300;            // function 00h, AX (binary-coded decimal)
  uint16_t revision = 0x0395;           // function 00h, BX
  uint16_t free_kb = 4096;              // function 08h, DX: total free
  uint16_t largest_kb = 4096;           // function 08h, AX: largest free block
  uint8_t free_error = 0;               // function 08h, BL (A0h when all memory is allocated)
  FarAddress entry = {0xC83A, 0x0010};  // where int 2Fh 4310h says the control function is
};
void InstallXmsDriver(const XmsDriver& driver);

// Int 33h: nothing at all (vector 0000h:0000h, the default), a routine that only returns,
// or a mouse driver that answers function 24h with BX = `version_bx` (BH major, BL minor).
void InstallReturningMouseRoutine();
void InstallMouseDriver(uint16_t version_bx);

// Int 7Fh: nothing (vector 0000h:0000h, the default), or a routine that leaves `ax_left` in
// AX (std::nullopt: one that leaves AX alone).
void InstallInt7fRoutine(std::optional<uint16_t> ax_left);
// A Voyetra VMP driver: answers request 11h with AX = 0.
void InstallVmpDriver();

// What the BIOS answers to VBE function 01h for one mode; a mode of the list without an
// answer is refused (AX = 014Fh, nothing written).
struct ModeAnswer {
  uint16_t mode = 0;
  uint8_t bits_per_pixel = 0;  // written at offset 25
  uint16_t x_resolution = 0;   // offset 18
  uint16_t y_resolution = 0;   // offset 20
};

enum class OemEnd : uint8_t { ZeroByte, NoZeroByte };
enum class ModeListPlace : uint8_t {
  AtAddress,    // at `mode_list_address`, stored when the BIOS is installed
  InInfoBlock,  // written into the reserved area of the caller's block at function 00h
};

// A VESA BIOS on int 10h. Function 00h writes the 256-byte controller block at ES:DI
// (signature, version, OEM pointer, mode-list pointer) and answers `info_ax`, whatever that
// is; function 01h writes a mode-information record for a mode it knows.
struct VesaBios {
  uint16_t info_ax = 0x004F;
  uint16_t version = 0x0200;
  std::string oem_string = "VESA BIOS";          // bytes of the string, without its end
  OemEnd oem_end = OemEnd::ZeroByte;              // NoZeroByte: the next byte is 'X' instead
  FarAddress oem_address = {0xC000, 0x0400};
  // Words stored as the list; the test adds the FFFFh end itself where it wants one.
  // Empty: nothing is stored, the pointer goes to whatever memory holds there.
  std::vector<uint16_t> mode_list = {0xFFFF};
  ModeListPlace mode_list_place = ModeListPlace::AtAddress;
  FarAddress mode_list_address = {0xC000, 0x0500};
  uint16_t mode_list_block_offset = 34;           // where in the block for InInfoBlock
  std::vector<ModeAnswer> modes = {};
};
void InstallVesaBios(const VesaBios& bios);

// ---- What happened --------------------------------------------------------------------

struct InterruptRecord {
  uint8_t number;
  Registers in;   // as loaded, flags included
  Registers out;  // as the service returned them
};
const std::vector<InterruptRecord>& InterruptLog();
int InterruptCount(uint8_t number);

// The screen as the headless console showed it when an interrupt was issued: one entry
// each time it had changed since the interrupt before, with the InterruptLog index of
// the first interrupt that found it so. What a probe's result label shows before the
// next probe asks the machine anything.
struct ScreenAtInterrupt {
  std::size_t interrupt;
  Screen screen;
};
const std::vector<ScreenAtInterrupt>& ScreensAtInterrupts();

struct FarCallRecord {
  FarAddress entry;
  Registers in;
  Registers out;
};
const std::vector<FarCallRecord>& FarCallLog();

// Interrupts issued to a vector of 0000h:0000h. The sim does not jump into the vector
// table: it hands the registers back unchanged and counts the attempt.
int EmptyVectorInterrupts();

// The data segment the core's buffers live in (what real_mode::DataSegment answers).
constexpr uint16_t kDataSegment = 0x1A2B;

}  // namespace sim

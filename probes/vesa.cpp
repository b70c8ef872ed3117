/*
 * Has the video BIOS fill VesaInfoBuffer, then takes the results out of it by byte offset. The OEM
 * string and mode list are given as far pointers, so the string is read from real-mode memory, and
 * a caller can follow the list with ReadFarWord. That list may lie in the buffer, so it must be
 * read before another call refills it.
 */
#include "probes/vesa.h"

#include "platform/real_mode.h"
#include "probes/register_block.h"
#include "probes/software_interrupt.h"

std::array<uint8_t, kVesaInfoBytes> VesaInfoBuffer{};

namespace {

// AL = 4Fh (function supported) and AH = 00h (successful).
constexpr uint16_t kVbeSuccess = 0x004F;

// Offsets of the controller-information block's fields.
constexpr size_t kVersionMinor = 4;
// A version word of 0102h is stored as 02h, 01h, so the major number is the second byte.
constexpr size_t kVersionMajor = 5;
constexpr size_t kOemStringOffset = 6;
constexpr size_t kOemStringSegment = 8;
constexpr size_t kModeListOffset = 14;
constexpr size_t kModeListSegment = 16;

uint16_t BlockWord(size_t offset) {
  return static_cast<uint16_t>(VesaInfoBuffer[offset] | (VesaInfoBuffer[offset + 1] << 8));
}

}  // namespace

int16_t GetVesaInfo(OemTextBuffer& oem_text, int16_t& version_major, int16_t& version_minor,
                    uint16_t& mode_list_segment, uint16_t& mode_list_offset) {
  const real_mode::FarAddress block = real_mode::AddressOf(VesaInfoBuffer.data(), VesaInfoBuffer.size());
  RegisterBlock regs{};
  regs.AX = kGetVbeControllerInfo;
  regs.ES = static_cast<int16_t>(block.segment);
  regs.DI = static_cast<int16_t>(block.offset);
  Issue(kVideoInterrupt, regs);
  if (static_cast<uint16_t>(regs.AX) != kVbeSuccess) return -1;

  const uint16_t oem_segment = BlockWord(kOemStringSegment);
  const uint16_t oem_offset = BlockWord(kOemStringOffset);
  for (size_t i = 0; i < oem_text.size(); ++i) {
    // The cast wraps the offset within its segment: FFFFh is followed by 0000h.
    const uint8_t byte = real_mode::ReadByte({oem_segment, static_cast<uint16_t>(oem_offset + i)});
    if (byte == 0) break;
    oem_text[i] = static_cast<char>(byte);
  }
  version_major = VesaInfoBuffer[kVersionMajor];
  version_minor = VesaInfoBuffer[kVersionMinor];
  mode_list_segment = BlockWord(kModeListSegment);
  mode_list_offset = BlockWord(kModeListOffset);
  return 0;
}

uint16_t ReadFarWord(uint16_t segment, uint16_t offset) { return real_mode::ReadWord({segment, offset}); }

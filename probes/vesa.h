#pragma once
// The VESA BIOS Extensions on interrupt 10h: controller information (function 00h) and the
// words of the mode list it points at.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kOemTextLength = 80;
using OemTextBuffer = std::array<char, kOemTextLength>;

// Receives the controller-information block. Its signature is left as it is, so a BIOS of
// VBE 2.0 or later should answer with the 256-byte form; some write the 512-byte form all
// the same, so the buffer has room for it and no other data lies in those 512 bytes. The
// BIOS may put the mode list in the block's reserved area, so nothing else writes here.
constexpr size_t kVesaInfoBytes = 512;
extern std::array<uint8_t, kVesaInfoBytes> VesaInfoBuffer;

// 0 when VBE answered AX = 004Fh, -1 otherwise (then nothing is written). On success the
// OEM string up to its zero byte (at most 80 bytes, no terminator) is copied to the start
// of `oem_text`, the rest of which keeps its bytes; the version bytes and the mode list's
// address are passed out as the block holds them.
int16_t GetVesaInfo(OemTextBuffer& oem_text, int16_t& version_major, int16_t& version_minor,
                    uint16_t& mode_list_segment, uint16_t& mode_list_offset);

// The 16-bit word at a real-mode address, low byte first.
uint16_t ReadFarWord(uint16_t segment, uint16_t offset);

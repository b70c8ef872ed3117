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

// The video BIOS interrupt and the VBE functions the program calls (AH = 4Fh, AL the
// function). GetVesaInfo asks for the controller information; the diagnosis run asks for
// each mode's information itself, through CallSoftwareInterrupt.
constexpr int16_t kVideoInterrupt = 0x10;
constexpr int16_t kGetVbeControllerInfo = 0x4F00;  // into ES:DI
constexpr int16_t kGetVbeModeInfo = 0x4F01;        // mode CX, into ES:DI
// The word after the last mode number of a mode list.
constexpr uint16_t kModeListEnd = 0xFFFF;

// The BIOS's own means put the screen back. A VGA BIOS saves and restores the video
// hardware's registers and its data area with int 10h function 1Ch, which brings back
// the scan lines, the rows and the character height of an 80x43 or 80x50 screen; the
// glyphs of its font lie in video memory, which setting a mode overwrites, so the ROM
// font of that height is loaded again. A BIOS without function 1Ch (an EGA, an early VGA)
// gets the mode set again with the ROM font of the height that was found, activated, and
// the rows follow from the scan lines: an EGA's are fixed by its monitor, and a VGA BIOS
// keeps the scan lines last chosen (in 0040h:0089h) for every mode set, the program's
// own included, so the 350 lines of 80x43 are still chosen at the end.
#include "platform/dos/video_state.h"

#include "platform/dos/bios_data_area.h"
#include "platform/dos/dos_segment.h"
#include "platform/dos/video_bios.h"
#include "platform/flags_register.h"
#include "platform/real_mode.h"

namespace dos {
namespace {

constexpr uint16_t kLoadRomFont = 0x1100;            // AL = font below, BL = block 0
constexpr uint16_t kVideoStateSize = 0x1C00;         // CX = parts; AL = 1Ch, BX = 64-byte blocks
constexpr uint16_t kSaveVideoState = 0x1C01;         // CX = parts, ES:BX = buffer
constexpr uint16_t kRestoreVideoState = 0x1C02;
constexpr uint16_t kHardwareAndBiosData = 0x0003;    // the colour registers (DAC) are not kept
constexpr uint8_t kSupported = 0x1C;

// ROM fonts of function 11h: AL 01h 8x14, 02h 8x8, 04h 8x16; with 10h added the font is
// also activated, which sets the rows from the scan lines.
constexpr uint8_t kLoadAndActivate = 0x10;

constexpr uint8_t kColourText80 = 3;
constexpr uint8_t kMonoText80 = 7;
constexpr uint8_t kKeepMemory = 0x80;  // bit 7 of a mode number: the BIOS kept the screen
constexpr uint8_t kStandardRows = 25;

struct Found {
  uint8_t mode;       // without bit 7
  uint8_t page;
  uint8_t rows;       // 0 where the BIOS keeps no count (MDA, CGA)
  uint8_t character_height;
  bool changed;
  bool state_saved;
};

Found found{};
// The hardware registers and the BIOS data: SeaVGABIOS asks for one 64-byte block,
// DOSBox's VGA BIOS for three. A BIOS that asks for more than this holds is treated as
// one without function 1Ch.
uint8_t saved_state[3 * 64];

bool IsTextMode(uint8_t mode) { return mode <= kColourText80 || mode == kMonoText80; }

// Mode 3 (colour) and mode 7 (monochrome) are 80x25 text; either one that an EGA or VGA
// BIOS set up with more rows (43 or 50) is not, and neither is anything else.
bool IsText80x25(uint8_t mode, uint8_t columns) {
  if (mode != kColourText80 && mode != kMonoText80) return false;
  return columns == 80 && (found.rows == 0 || found.rows == kStandardRows);
}

void VideoStateCall(uint16_t function) {
  real_mode::Registers regs{};
  regs.ax = function;
  regs.cx = kHardwareAndBiosData;
  regs.bx = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(saved_state));
  regs.es = DataSegment();
  regs.flags = flags::kInterruptEnable;
  real_mode::Interrupt(kVideoBios, regs);
}

void SaveVideoState() {
  const CallRegisters size = Video(kVideoStateSize, 0, kHardwareAndBiosData);
  if (static_cast<uint8_t>(size.ax) != kSupported) return;
  if (size.bx == 0 || size.bx > sizeof(saved_state) / 64) return;
  VideoStateCall(kSaveVideoState);
  found.state_saved = true;
}

// The ROM font for the character height found, 0 where there is none of that height.
uint8_t RomFont() {
  switch (found.character_height) {
    case 14: return 0x01;
    case 8: return 0x02;
    case 16: return 0x04;
    default: return 0;
  }
}

}  // namespace

TextDisplay SetUpTextScreen() {
  const CallRegisters state = Video(kGetMode);
  found.mode = static_cast<uint8_t>(state.ax) & static_cast<uint8_t>(~kKeepMemory);
  found.page = static_cast<uint8_t>(state.bx >> 8);
  const uint8_t rows_minus_one = ReadFarByte(kBiosDataSegment, kRowsMinusOne);
  found.rows = rows_minus_one == 0 ? 0 : static_cast<uint8_t>(rows_minus_one + 1);
  found.character_height = ReadFarByte(kBiosDataSegment, kCharacterHeight);
  const bool monochrome = found.mode == kMonoText80;
  if (!IsText80x25(found.mode, static_cast<uint8_t>(state.ax >> 8))) {
    SaveVideoState();
    VideoOnly(kSetMode | (monochrome ? kMonoText80 : kColourText80));
    found.changed = true;
  } else if (found.page != 0) {
    VideoOnly(kSelectPage);  // page 0 shown, the page whose memory starts at offset 0
  }
  return monochrome ? TextDisplay::kMonochrome : TextDisplay::kColour;
}

void RestoreVideoAsFound(uint16_t cursor_shape) {
  if (found.changed) {
    const bool text = IsTextMode(found.mode) && found.rows != 0;
    const bool rows_differ = text && found.rows != kStandardRows;
    VideoOnly(kSetMode | found.mode);
    if (found.state_saved) {
      VideoStateCall(kRestoreVideoState);
      if (text && RomFont() != 0) VideoOnly(kLoadRomFont | RomFont());
    } else {
      if (rows_differ && RomFont() != 0) VideoOnly(kLoadRomFont | kLoadAndActivate | RomFont());
      SetCursorShape(cursor_shape);
    }
  }
  if (found.page != 0) VideoOnly(static_cast<uint16_t>(kSelectPage | found.page));
}

}  // namespace dos

#pragma once
// The fields of the BIOS's data area that the DOS platform reads or writes. The segment,
// the break flag and the keyboard buffer's ends are plain macros too, so that the
// assembler's preprocessor reads them (break_and_error_handlers.S, processor.S).
#define BIOS_DATA_SEGMENT 0x0040
#define BIOS_BREAK_FLAG 0x0071  // bit 7: Ctrl+Break was pressed
// The keyboard buffer's head (the next keystroke to read) and tail (where the next one
// typed goes): equal when no keystroke waits.
#define BIOS_KEYBOARD_BUFFER_HEAD 0x001A
#define BIOS_KEYBOARD_BUFFER_TAIL 0x001C

#ifndef __ASSEMBLER__
#include <cstdint>

namespace dos {

constexpr uint16_t kBiosDataSegment = BIOS_DATA_SEGMENT;

// The low word of the count of timer ticks since midnight, 18.2 a second.
constexpr uint16_t kTimerTicks = 0x006C;
// EGA and later: the text rows less one, and the scan lines of a character cell.
constexpr uint16_t kRowsMinusOne = 0x0084;
constexpr uint16_t kCharacterHeight = 0x0085;
// The keyboard status byte: bit 4 says an enhanced (101/102-key) keyboard is served.
constexpr uint16_t kKeyboardStatus = 0x0096;

}  // namespace dos
#endif

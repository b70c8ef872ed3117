#pragma once
// The video BIOS (int 10h) functions that the console, the focus cursor and the screen
// as found share, and the cursor calls made on page 0, the page the program shows.
#include <cstdint>

#include "platform/dos/bios_call.h"

namespace dos {

constexpr uint8_t kVideoBios = 0x10;
constexpr uint16_t kSetMode = 0x0000;            // AL = mode
constexpr uint16_t kSetCursorShape = 0x0100;     // CX = start and end lines
constexpr uint16_t kSetCursorPosition = 0x0200;  // BH = page, DX = row and column
constexpr uint16_t kGetCursor = 0x0300;          // BH = page; CX = shape, DX = position
constexpr uint16_t kSelectPage = 0x0500;         // AL = page
constexpr uint16_t kGetMode = 0x0F00;            // AL = mode, AH = columns, BH = page
constexpr uint16_t kHiddenCursorShape = 0x2000;  // start line with bit 5: no cursor drawn

inline CallRegisters Video(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                                  uint16_t dx = 0) {
  return Call(kVideoBios, ax, bx, cx, dx);
}

// For the functions whose answer is not read.
[[gnu::always_inline]] inline void VideoOnly(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                                             uint16_t dx = 0) {
  CallOnly(kVideoBios, ax, bx, cx, dx);
}

inline void SetCursorShape(uint16_t shape) { VideoOnly(kSetCursorShape, 0, shape); }
inline void SetCursorPosition(uint16_t position) { VideoOnly(kSetCursorPosition, 0, 0, position); }

}  // namespace dos

#pragma once
// The BIOS keyboard's read and look-ahead functions (int 16h). The enhanced keyboard's
// 10h and 11h report the keys of the separate cursor block and F11 and F12; a BIOS from
// before them has only 00h and 01h, and there 11h returns the flags it was given, which
// would read as a key waiting that was never pressed. So the functions are chosen once,
// by what the BIOS says of itself.
#include <cstdint>

namespace dos {

void ChooseKeyboardFunctions();

// Whether a keystroke waits in the BIOS buffer.
bool KeystrokeWaiting();
// The next keystroke (scan code high, character low), waiting for one if need be.
uint16_t ReadKeystroke();
// The shift flags (bios_keys.h's ShiftFlag bits), from function 02h, which every BIOS has.
uint8_t ReadShiftFlags();

}  // namespace dos

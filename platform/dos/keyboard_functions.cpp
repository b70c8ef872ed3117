#include "platform/dos/keyboard_functions.h"

#include "platform/dos/bios_call.h"
#include "platform/dos/bios_data_area.h"
#include "platform/dos/dos_segment.h"
#include "platform/flags_register.h"

namespace dos {
namespace {

constexpr uint8_t kKeyboardBios = 0x16;
constexpr uint16_t kReadKeystroke = 0x0000;
constexpr uint16_t kKeystrokeWaiting = 0x0100;  // zero flag clear when one is waiting
constexpr uint16_t kEnhancedFunctions = 0x1000;  // 10h, 11h and 12h for 00h, 01h and 02h
constexpr uint16_t kReadShiftFlags = 0x0200;
constexpr uint16_t kReadExtendedShiftFlags = 0x1200;

// Bit 4 of the keyboard status byte: an enhanced (101/102-key) keyboard is installed and
// the BIOS serves it.
constexpr uint8_t kEnhancedKeyboard = 0x10;

uint16_t functions = 0;  // 0 or kEnhancedFunctions

}  // namespace

// Where the status bit is clear, a BIOS that serves function 12h still says so: it puts
// the extended shift flags into AH, where a BIOS without it leaves AH as it was.
void ChooseKeyboardFunctions() {
  const bool enhanced =
      (ReadFarByte(kBiosDataSegment, kKeyboardStatus) & kEnhancedKeyboard) != 0 ||
      (Call(kKeyboardBios, kReadExtendedShiftFlags).ax >> 8) != (kReadExtendedShiftFlags >> 8);
  functions = enhanced ? kEnhancedFunctions : 0;
}

bool KeystrokeWaiting() {
  return !(Call(kKeyboardBios, kKeystrokeWaiting | functions).flags & flags::kZero);
}

uint16_t ReadKeystroke() { return Call(kKeyboardBios, kReadKeystroke | functions).ax; }

uint8_t ReadShiftFlags() { return static_cast<uint8_t>(Call(kKeyboardBios, kReadShiftFlags).ax); }

}  // namespace dos

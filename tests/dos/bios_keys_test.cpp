// BIOS keystrokes (int 16h: scan code in the high byte, character in the low byte) as the
// DOS console hands them to the forms facility, one row per kind of key on a US keyboard,
// and the keystrokes that must name no key.
#include "platform/dos/bios_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

using console::Key;

// "Ctrl+Alt+Shift+name": a character key by its character ("Space" for the blank, a hex
// code outside printable ASCII), other keys by name, and "none" for a keystroke the facility
// is not to act on, whatever modifiers it carries.
std::string Describe(const console::InputEvent& event) {
  if (event.kind != console::EventKind::Key) return "not a key";
  if (event.key == Key::None) return "none";
  std::string text;
  if (event.modifiers & console::kCtrl) text += "Ctrl+";
  if (event.modifiers & console::kAlt) text += "Alt+";
  if (event.modifiers & console::kShift) text += "Shift+";
  if (event.modifiers & ~(console::kCtrl | console::kAlt | console::kShift)) text += "?+";
  const auto code = static_cast<uint16_t>(event.key);
  if (console::IsCharacterKey(event.key)) {
    if (code == ' ') return text + "Space";
    if (code > ' ' && code < 0x7F) return text + static_cast<char>(code);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02Xh", code);
    return text + hex;
  }
  constexpr std::array<const char*, 26> kNames = {
      "Tab",    "Enter",    "Escape", "Backspace", "Up",     "Down", "Left", "Right", "PageUp",
      "PageDown", "Home",   "End",    "Insert",    "Delete", "F1",   "F2",   "F3",    "F4",
      "F5",     "F6",       "F7",     "F8",        "F9",     "F10",  "F11",  "F12"};
  const size_t index = code - static_cast<uint16_t>(Key::Tab);
  return text + (index < kNames.size() ? kNames[index] : "?");
}

constexpr uint8_t kNoShift = 0;
constexpr uint8_t kShift = dos::kLeftShiftHeld;
constexpr uint8_t kCtrl = dos::kCtrlHeld;
constexpr uint8_t kAlt = dos::kAltHeld;

TEST(BiosKeys, EachKindOfKeystrokeNamesItsKey) {
  struct Case {
    uint16_t keystroke;
    uint8_t shift_flags;
    const char* event;
  };
  const Case kCases[] = {
      // Characters: Shift is already in the character, so it is not added.
      {0x1E61, kNoShift, "a"},
      {0x1E41, kShift, "A"},
      {0x1E41, dos::kRightShiftHeld, "A"},
      {0x0231, kNoShift, "1"},
      {0x3920, kNoShift, "Space"},
      {0x3920, kAlt, "Alt+Space"},     // the system menu
      {0x0081, kNoShift, "81h"},       // typed as Alt+129 on the keypad
      {0x00E0, kNoShift, "E0h"},       // E0h with scan code 0 is the character itself
      {0x001B, kNoShift, "1Bh"},       // ESC typed on the keypad: no Esc key
      // Enter, Esc, Tab and Backspace, with what the shift flags hold.
      {0x1C0D, kNoShift, "Enter"},
      {0x1C0D, dos::kRightShiftHeld, "Shift+Enter"},
      {0x1C0D, 0xF0, "Enter"},         // Insert, Caps, Num and Scroll Lock are no modifiers
      {0x1C0A, kCtrl, "Ctrl+Enter"},
      {0x320D, kCtrl, "Ctrl+Enter"},   // Ctrl+M is a carriage return
      {0x011B, kNoShift, "Escape"},
      {0x1A1B, kCtrl, "Ctrl+Escape"},  // Ctrl+[
      {0x0F09, kNoShift, "Tab"},
      {0x0F00, kShift, "Shift+Tab"},
      {0x9400, kCtrl, "Ctrl+Tab"},
      {0xA500, kAlt, "Alt+Tab"},
      {0x0E08, kNoShift, "Backspace"},
      {0x0E7F, kCtrl, "Ctrl+Backspace"},
      {0x1C00, kAlt, "Alt+Enter"},
      {0x0100, kAlt, "Alt+Escape"},
      {0x0E00, kAlt, "Alt+Backspace"},
      // Ctrl with a letter gives its control code: the letter comes back.
      {0x1E01, kCtrl, "Ctrl+a"},
      {0x2D18, kCtrl, "Ctrl+x"},
      {0x2C1A, kCtrl, "Ctrl+z"},
      {0x1709, kCtrl, "Ctrl+i"},       // character 09h, but not the Tab key's scan code
      {0x240A, kCtrl, "Ctrl+j"},       // 0Ah, but not the Enter key's
      // Alt with a letter, digit or sign: the scan code alone names it, Shift adds nothing.
      {0x2D00, kAlt, "Alt+x"},
      {0x2D00, kAlt | kShift, "Alt+x"},
      {0x1000, kAlt, "Alt+q"},
      {0x3200, kAlt, "Alt+m"},
      {0x7800, kAlt, "Alt+1"},
      {0x8100, kAlt, "Alt+0"},
      {0x8300, kAlt, "Alt+="},
      // Function keys: four runs of F1 to F10, then F11 and F12 apart.
      {0x3B00, kNoShift, "F1"},
      {0x4400, kNoShift, "F10"},
      {0x5400, kShift, "Shift+F1"},
      {0x5D00, kShift, "Shift+F10"},
      {0x5E00, kCtrl, "Ctrl+F1"},
      {0x6B00, kAlt, "Alt+F4"},
      {0x7100, kAlt, "Alt+F10"},
      {0x8500, kNoShift, "F11"},
      {0x8600, kNoShift, "F12"},
      {0x8700, kShift, "Shift+F11"},
      {0x8A00, kCtrl, "Ctrl+F12"},
      {0x8C00, kAlt, "Alt+F12"},
      // The cursor keys and the editing block, on the keypad (00h) and apart (E0h).
      {0x4800, kNoShift, "Up"},
      {0x48E0, kNoShift, "Up"},
      {0x48E0, kShift, "Shift+Up"},
      {0x8D00, kCtrl, "Ctrl+Up"},
      {0x9800, kAlt, "Alt+Up"},
      {0x4700, kNoShift, "Home"},
      {0x4FE0, kNoShift, "End"},
      {0x5100, kNoShift, "PageDown"},
      {0x7600, kCtrl, "Ctrl+PageDown"},
      {0x5200, kNoShift, "Insert"},
      {0x53E0, kNoShift, "Delete"},
      {0xA300, kAlt, "Alt+Delete"},
      // The keypad: digits with Num Lock, its signs, its Enter and its slash.
      {0x4737, kNoShift, "7"},
      {0x4838, kShift, "8"},           // Shift+8 on the keypad is the digit
      {0x372A, kNoShift, "*"},
      {0x3700, kAlt, "Alt+*"},
      {0x4A2D, kNoShift, "-"},
      {0x4A00, kAlt, "Alt+-"},
      {0x4E00, kAlt, "Alt++"},
      {0xE00D, kNoShift, "Enter"},
      {0xE00A, kCtrl, "Ctrl+Enter"},
      {0xA600, kAlt, "Alt+Enter"},
      {0xE02F, kNoShift, "/"},
      {0x35E0, kNoShift, "/"},
      {0x35E0, kCtrl, "Ctrl+/"},
      // Keystrokes that name no key.
      {0x2E03, kCtrl, "none"},         // Ctrl+C: a break to DOS
      {0x0003, kNoShift, "none"},      // 03h typed on the keypad: a break as well
      {0x0000, kCtrl, "none"},         // Ctrl+Break
      {0x0300, kCtrl, "none"},         // Ctrl+2: NUL, and scan code 03h names nothing
      {0x4500, kNoShift, "none"},      // just past F10
      {0x7200, kCtrl, "none"},         // just past Alt+F10: Ctrl+PrtSc
      {0x4C00, kNoShift, "none"},      // the keypad's 5 without Num Lock
      {0xA400, kAlt, "none"},          // Alt with the keypad's slash
      {0xFF00, kNoShift, "none"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "keystroke " << std::hex << c.keystroke
                                      << "h, shift flags " << int(c.shift_flags) << "h");
    EXPECT_EQ(Describe(dos::KeystrokeEvent(c.keystroke, c.shift_flags)), c.event);
  }
}

}  // namespace

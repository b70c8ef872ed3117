// Scan codes of the extended keyboard as the BIOS reports them. A character key needs
// no modifier for Shift, which is already in the character; keys that are not
// characters carry every modifier held, so that Shift+Enter is not a plain Enter.
#include "platform/dos/bios_keys.h"

namespace dos {
namespace {

using console::Key;
using console::KeyEvent;

// Packed: four bytes an entry rather than six, and nearly a hundred entries.
struct [[gnu::packed]] ScanKey {
  uint8_t scan;
  Key key;
  uint8_t modifiers;
};

constexpr uint8_t kNone = 0;
constexpr uint8_t kShift = console::kShift;
constexpr uint8_t kCtrl = console::kCtrl;
constexpr uint8_t kAlt = console::kAlt;

// The character DOS takes for a break, whatever key gave it (Ctrl+C is 2E03h on a US
// keyboard, another scan code on other layouts, 0003h typed as Alt+3 on the keypad).
constexpr uint8_t kCtrlC = 0x03;

constexpr Key Char(char c) { return console::CharacterKey(static_cast<unsigned char>(c)); }

// Keys that arrive with character 00h or E0h: the scan code alone names them.
constexpr ScanKey kExtendedKeys[] = {
    {0x01, Key::Escape, kAlt},       {0x0E, Key::Backspace, kAlt},  {0x0F, Key::Tab, kShift},
    {0x1C, Key::Enter, kAlt},        {0xA6, Key::Enter, kAlt},      {0x94, Key::Tab, kCtrl},
    {0xA5, Key::Tab, kAlt},
    // Alt with a letter, by the rows of the keyboard.
    {0x10, Char('q'), kAlt}, {0x11, Char('w'), kAlt}, {0x12, Char('e'), kAlt}, {0x13, Char('r'), kAlt},
    {0x14, Char('t'), kAlt}, {0x15, Char('y'), kAlt}, {0x16, Char('u'), kAlt}, {0x17, Char('i'), kAlt},
    {0x18, Char('o'), kAlt}, {0x19, Char('p'), kAlt}, {0x1A, Char('['), kAlt}, {0x1B, Char(']'), kAlt},
    {0x1E, Char('a'), kAlt}, {0x1F, Char('s'), kAlt}, {0x20, Char('d'), kAlt}, {0x21, Char('f'), kAlt},
    {0x22, Char('g'), kAlt}, {0x23, Char('h'), kAlt}, {0x24, Char('j'), kAlt}, {0x25, Char('k'), kAlt},
    {0x26, Char('l'), kAlt}, {0x27, Char(';'), kAlt}, {0x28, Char('\''), kAlt}, {0x29, Char('`'), kAlt},
    {0x2B, Char('\\'), kAlt}, {0x2C, Char('z'), kAlt}, {0x2D, Char('x'), kAlt}, {0x2E, Char('c'), kAlt},
    {0x2F, Char('v'), kAlt}, {0x30, Char('b'), kAlt}, {0x31, Char('n'), kAlt}, {0x32, Char('m'), kAlt},
    {0x33, Char(','), kAlt}, {0x34, Char('.'), kAlt}, {0x35, Char('/'), kAlt}, {0x37, Char('*'), kAlt},
    {0x4A, Char('-'), kAlt}, {0x4E, Char('+'), kAlt},
    {0x78, Char('1'), kAlt}, {0x79, Char('2'), kAlt}, {0x7A, Char('3'), kAlt}, {0x7B, Char('4'), kAlt},
    {0x7C, Char('5'), kAlt}, {0x7D, Char('6'), kAlt}, {0x7E, Char('7'), kAlt}, {0x7F, Char('8'), kAlt},
    {0x80, Char('9'), kAlt}, {0x81, Char('0'), kAlt}, {0x82, Char('-'), kAlt}, {0x83, Char('='), kAlt},
    // The editing block and the cursor keys, plain, with Ctrl and with Alt.
    {0x47, Key::Home, kNone},    {0x48, Key::Up, kNone},      {0x49, Key::PageUp, kNone},
    {0x4B, Key::Left, kNone},    {0x4D, Key::Right, kNone},   {0x4F, Key::End, kNone},
    {0x50, Key::Down, kNone},    {0x51, Key::PageDown, kNone}, {0x52, Key::Insert, kNone},
    {0x53, Key::Delete, kNone},
    {0x77, Key::Home, kCtrl},    {0x8D, Key::Up, kCtrl},      {0x84, Key::PageUp, kCtrl},
    {0x73, Key::Left, kCtrl},    {0x74, Key::Right, kCtrl},   {0x75, Key::End, kCtrl},
    {0x91, Key::Down, kCtrl},    {0x76, Key::PageDown, kCtrl}, {0x92, Key::Insert, kCtrl},
    {0x93, Key::Delete, kCtrl},
    {0x97, Key::Home, kAlt},     {0x98, Key::Up, kAlt},       {0x99, Key::PageUp, kAlt},
    {0x9B, Key::Left, kAlt},     {0x9D, Key::Right, kAlt},    {0x9F, Key::End, kAlt},
    {0xA0, Key::Down, kAlt},     {0xA1, Key::PageDown, kAlt}, {0xA2, Key::Insert, kAlt},
    {0xA3, Key::Delete, kAlt},
    {0x85, Key::F11, kNone},     {0x86, Key::F12, kNone},     {0x87, Key::F11, kShift},
    {0x88, Key::F12, kShift},    {0x89, Key::F11, kCtrl},     {0x8A, Key::F12, kCtrl},
    {0x8B, Key::F11, kAlt},      {0x8C, Key::F12, kAlt},
};

// F1 to F10 come in four runs of ten scan codes: plain, Shift, Ctrl, Alt.
struct FunctionRun {
  uint8_t first_scan;
  uint8_t modifiers;
};
constexpr FunctionRun kFunctionRuns[] = {{0x3B, kNone}, {0x54, kShift}, {0x5E, kCtrl}, {0x68, kAlt}};

uint8_t HeldModifiers(uint8_t shift_flags) {
  uint8_t modifiers = 0;
  if (shift_flags & (kRightShiftHeld | kLeftShiftHeld)) modifiers |= kShift;
  if (shift_flags & kCtrlHeld) modifiers |= kCtrl;
  if (shift_flags & kAltHeld) modifiers |= kAlt;
  return modifiers;
}

}  // namespace

console::InputEvent KeystrokeEvent(uint16_t keystroke, uint8_t shift_flags) {
  const uint8_t scan = static_cast<uint8_t>(keystroke >> 8);
  const uint8_t character = static_cast<uint8_t>(keystroke);
  const uint8_t held = HeldModifiers(shift_flags);

  // Character E0h with a scan code is a key of the separate cursor block or the keypad's
  // Enter and slash; E0h with scan code 0 is the character itself, typed as Alt+224.
  const bool extended = character == 0 || (character == 0xE0 && scan != 0);
  if (!extended) {
    switch (character) {
      case 0x0D: return KeyEvent(Key::Enter, held);
      case 0x0A: if (scan == 0x1C || scan == 0xE0) return KeyEvent(Key::Enter, held | kCtrl); break;
      case 0x1B: if (scan == 0x01 || scan == 0x1A) return KeyEvent(Key::Escape, held); break;
      case 0x09: if (scan == 0x0F) return KeyEvent(Key::Tab, held); break;
      case 0x08: if (scan == 0x0E) return KeyEvent(Key::Backspace, held); break;
      case 0x7F: if (scan == 0x0E) return KeyEvent(Key::Backspace, held | kCtrl); break;
      default: break;
    }
    // Ctrl+C is a break to DOS, and the program ignores breaks as it ignores Ctrl+Break's
    // keystroke 0000h: neither names a key.
    if (character == kCtrlC) return KeyEvent(Key::None, held);
    // Ctrl with a letter gives its control code; the facility wants the letter.
    if (character >= 1 && character <= 26) {
      return KeyEvent(Char(static_cast<char>('a' + character - 1)), held | kCtrl);
    }
    return KeyEvent(console::CharacterKey(character), held & (kCtrl | kAlt));
  }

  if (character == 0xE0 && scan == 0x35) return KeyEvent(Char('/'), held & (kCtrl | kAlt));
  for (const FunctionRun& run : kFunctionRuns) {
    if (scan >= run.first_scan && scan < run.first_scan + 10) {
      return KeyEvent(console::FunctionKey(1 + scan - run.first_scan), run.modifiers | held);
    }
  }
  for (const ScanKey& entry : kExtendedKeys) {
    if (entry.scan == scan) {
      // Alt+letter keeps the letter's case out of it: Shift adds nothing there.
      const uint8_t extra = console::IsCharacterKey(entry.key) ? (held & (kCtrl | kAlt)) : held;
      return KeyEvent(entry.key, entry.modifiers | extra);
    }
  }
  return KeyEvent(Key::None, held);
}

}  // namespace dos

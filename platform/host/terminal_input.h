#pragma once
// What a terminal types, turned into the console's events. The curses library decodes
// the keys its terminal description knows; everything else (Alt as an ESC prefix or as
// the eighth bit, modified keys the description lacks, SGR and X10 mouse reports) comes
// through as plain characters after an ESC and is decoded here.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/console.h"

namespace terminal_input {

enum class ItemKind : uint8_t {
  None,       // nothing arrived within the escape delay
  Character,  // a byte as the terminal sent it (in a UTF-8 locale the decoder puts
              // the bytes of a character together)
  CursesKey,  // a key code the curses library decoded (KEY_UP, KEY_F(4), ...)
};

struct Item {
  ItemKind kind;
  int32_t value;
};

enum class CharacterSet : uint8_t { Utf8, EightBit };

// The next item of input, waiting no longer than the escape delay.
using NextItem = std::function<Item()>;

// One event from `first` and, where it begins a sequence, the items that follow it.
// Input that means nothing to the program (an unknown sequence, a character outside code
// page 437, bytes that are no UTF-8 in a UTF-8 locale) gives none. Mouse events count in
// the terminal's cells from its top-left, not yet in the screen's.
std::optional<console::InputEvent> Decode(Item first, const NextItem& next, CharacterSet set);

// A key of the curses library with its modifiers: the standard codes, the function keys
// 13 to 63 that stand for F1 to F12 with Shift, Ctrl and Alt, and the extended keys the
// terminal description names ("kUP5" is Ctrl+Up).
std::optional<console::InputEvent> CursesKeyEvent(int code);
std::optional<console::InputEvent> ExtendedKeyEvent(std::string_view key_name);

// A mouse event, as the decoder makes it.
console::InputEvent MouseEvent(console::EventKind kind, int row, int column, console::MouseButton button,
                               uint8_t modifiers = 0);

}  // namespace terminal_input

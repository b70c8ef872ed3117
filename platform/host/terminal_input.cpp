#include "platform/host/terminal_input.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include <array>
#include <string>

#include "platform/host/cp437_glyphs.h"

namespace terminal_input {

using console::EventKind;
using console::FunctionKey;
using console::InputEvent;
using console::Key;
using console::KeyEvent;

namespace {

constexpr int kEscape = 27;
// A sequence longer than this is not one the program knows: it is read to its end and dropped.
constexpr int kLongestSequence = 32;

// The button a report without one (an X10 release) refers to: the last one pressed.
console::MouseButton last_pressed_button = console::MouseButton::Left;

bool IsLetter(int32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// xterm's modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl, 8 Meta).
uint8_t ModifiersOfParameter(int parameter) {
  const int bits = parameter - 1;
  if (bits <= 0) return 0;
  uint8_t modifiers = 0;
  if (bits & 1) modifiers |= console::kShift;
  if (bits & (2 | 8)) modifiers |= console::kAlt;
  if (bits & 4) modifiers |= console::kCtrl;
  return modifiers;
}

std::optional<InputEvent> WithAlt(std::optional<InputEvent> event) {
  if (event && event->kind == EventKind::Key) event->modifiers |= console::kAlt;
  return event;
}

// Alt as the eighth bit: xterm sends Alt+A as C1h and Alt+Space as A0h, as a byte or,
// in a UTF-8 locale, as U+00C1 and U+00A0. Only the keys the program takes with Alt
// (letters and Space) are read so; other such characters stay what they are.
std::optional<InputEvent> EighthBitAlt(int32_t c) {
  if (c < 0x80 || c > 0xFF) return std::nullopt;
  const int32_t base = c - 0x80;
  if (!IsLetter(base) && base != ' ') return std::nullopt;
  return KeyEvent(console::CharacterKey(static_cast<unsigned char>(base)), console::kAlt);
}

// What a byte with the eighth bit set begins in a UTF-8 locale: a character, a byte on
// its own (one that begins no sequence, or a first byte with nothing after it in time,
// as a terminal sends Alt as the raw eighth bit), or a broken sequence.
struct Utf8Read {
  enum class Outcome : uint8_t { CodePoint, LoneByte, Broken } outcome;
  int32_t code_point;
};

// The code point of a UTF-8 sequence from its first byte `lead` and the bytes after it.
// A sequence cut short by another byte, or one that encodes a code point in too many
// bytes, is broken; it is dropped with the byte that broke it.
Utf8Read ReadUtf8(int32_t lead, const NextItem& next) {
  constexpr Utf8Read kBroken = {Utf8Read::Outcome::Broken, 0};
  int following = 0;
  int32_t code_point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    following = 1;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    following = 2;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    following = 3;
    code_point = lead & 0x07;
  } else {
    return {Utf8Read::Outcome::LoneByte, 0};
  }
  for (int i = 0; i < following; ++i) {
    const Item item = next();
    if (i == 0 && item.kind == ItemKind::None) return {Utf8Read::Outcome::LoneByte, 0};
    if (item.kind != ItemKind::Character || (item.value & 0xC0) != 0x80 || item.value > 0xFF) {
      return kBroken;
    }
    code_point = code_point << 6 | (item.value & 0x3F);
  }
  static constexpr std::array<int32_t, 4> kSmallestOfLength = {0, 0x80, 0x800, 0x10000};
  if (code_point < kSmallestOfLength[static_cast<size_t>(following)] || code_point > 0x10FFFF) {
    return kBroken;
  }
  return {Utf8Read::Outcome::CodePoint, code_point};
}

// A character typed on its own: control characters are the keys they are on a PC.
std::optional<InputEvent> CharacterEvent(int32_t c, CharacterSet set, const NextItem& next) {
  if (c < 0 || c > 0xFF) return std::nullopt;
  if (set == CharacterSet::Utf8 && c >= 0x80) {
    const Utf8Read read = ReadUtf8(c, next);
    if (read.outcome == Utf8Read::Outcome::LoneByte) return EighthBitAlt(c);
    if (read.outcome == Utf8Read::Outcome::Broken) return std::nullopt;
    c = read.code_point;
  }
  switch (c) {
    case '\t': return KeyEvent(Key::Tab);
    case '\r':
    case '\n': return KeyEvent(Key::Enter);
    case 8:
    case 127: return KeyEvent(Key::Backspace);
    case kEscape: return KeyEvent(Key::Escape);
    case 0: return KeyEvent(console::CharacterKey(' '), console::kCtrl);
    default: break;
  }
  if (c >= 1 && c <= 26) return KeyEvent(console::CharacterKey(static_cast<unsigned char>('a' + c - 1)), console::kCtrl);
  if (c < 0x20) return std::nullopt;
  if (const auto alt = EighthBitAlt(c)) return alt;
  if (set == CharacterSet::EightBit) {
    if (c >= 0x80 && c <= 0xFF) return KeyEvent(console::CharacterKey(static_cast<unsigned char>(c)));
  }
  const auto character = cp437::FromUnicode(static_cast<char32_t>(c));
  if (!character) return std::nullopt;
  return KeyEvent(console::CharacterKey(*character));
}

// A mouse report counts in the terminal's cells, which the console maps to the screen's;
// a cell past this one lies outside the 80x25 screen in any terminal up to 590 wide.
constexpr int kLargestCoordinate = 255;

// What a report's end says of its button: SGR ends a release in 'm'; its 'M', and every
// X10 report, leave it to the code.
enum class ReportEnd : uint8_t { FromCode, Released };

// A mouse report: `code` holds the button (0 left, 1 middle, 2 right, 3 none), 4 Shift,
// 8 Alt, 16 Ctrl, 32 motion, 64 wheel. Row and column count from 1.
std::optional<InputEvent> MouseReport(int code, int column, int row, ReportEnd end) {
  using console::MouseButton;
  uint8_t modifiers = 0;
  if (code & 4) modifiers |= console::kShift;
  if (code & 8) modifiers |= console::kAlt;
  if (code & 16) modifiers |= console::kCtrl;
  row -= 1;
  column -= 1;
  if (row < 0 || row > kLargestCoordinate || column < 0 || column > kLargestCoordinate) return std::nullopt;
  const int low = code & 3;
  if (code & 64) {
    if (low > 1) return std::nullopt;  // sideways wheels
    return MouseEvent(low == 0 ? EventKind::WheelUp : EventKind::WheelDown, row, column,
                      MouseButton::None, modifiers);
  }
  static constexpr std::array<MouseButton, 3> kButtonOfCode = {MouseButton::Left, MouseButton::Middle,
                                                               MouseButton::Right};
  if (code & 32) {
    return MouseEvent(EventKind::MouseMove, row, column, low == 3 ? MouseButton::None : kButtonOfCode[low],
                      modifiers);
  }
  if (low == 3) return MouseEvent(EventKind::MouseRelease, row, column, last_pressed_button, modifiers);
  const MouseButton button = kButtonOfCode[low];
  if (end == ReportEnd::Released) return MouseEvent(EventKind::MouseRelease, row, column, button, modifiers);
  last_pressed_button = button;
  return MouseEvent(EventKind::MousePress, row, column, button, modifiers);
}

// The key a CSI or SS3 sequence ends in, with its numeric parameters.
std::optional<InputEvent> FinalKey(int final, int first, int second) {
  const uint8_t modifiers = ModifiersOfParameter(second);
  switch (final) {
    case 'A': return KeyEvent(Key::Up, modifiers);
    case 'B': return KeyEvent(Key::Down, modifiers);
    case 'C': return KeyEvent(Key::Right, modifiers);
    case 'D': return KeyEvent(Key::Left, modifiers);
    case 'H': return KeyEvent(Key::Home, modifiers);
    case 'F': return KeyEvent(Key::End, modifiers);
    case 'Z': return KeyEvent(Key::Tab, modifiers | console::kShift);
    case 'P': return KeyEvent(Key::F1, modifiers);
    case 'Q': return KeyEvent(Key::F2, modifiers);
    case 'R': return KeyEvent(Key::F3, modifiers);
    case 'S': return KeyEvent(Key::F4, modifiers);
    case 'M': return KeyEvent(Key::Enter, modifiers);  // SS3 M: keypad Enter
    case '~': break;
    default: return std::nullopt;
  }
  switch (first) {
    case 1: case 7: return KeyEvent(Key::Home, modifiers);
    case 2: return KeyEvent(Key::Insert, modifiers);
    case 3: return KeyEvent(Key::Delete, modifiers);
    case 4: case 8: return KeyEvent(Key::End, modifiers);
    case 5: return KeyEvent(Key::PageUp, modifiers);
    case 6: return KeyEvent(Key::PageDown, modifiers);
    case 11: case 12: case 13: case 14: case 15: return KeyEvent(FunctionKey(first - 10), modifiers);
    case 17: case 18: case 19: case 20: case 21: return KeyEvent(FunctionKey(first - 11), modifiers);
    case 23: case 24: return KeyEvent(FunctionKey(first - 12), modifiers);
    default: return std::nullopt;
  }
}

bool IsCharacter(const Item& item) { return item.kind == ItemKind::Character; }

// After ESC [ and its first character `item`: parameters, then the final character; or
// a mouse report.
std::optional<InputEvent> ControlSequence(Item item, const NextItem& next) {
  if (!IsCharacter(item)) return std::nullopt;
  if (item.value == 'M') {  // X10 mouse: three bytes, each offset by 32
    std::array<int, 3> bytes{};
    for (int& byte : bytes) {
      const Item b = next();
      // Each byte is 32 more than its value; anything else is not such a report.
      if (!IsCharacter(b) || b.value < 32 || b.value > 0xFF) return std::nullopt;
      byte = b.value - 32;
    }
    return MouseReport(bytes[0], bytes[1], bytes[2], ReportEnd::FromCode);
  }
  if (item.value == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
    const Item letter = next();
    if (IsCharacter(letter) && letter.value >= 'A' && letter.value <= 'E') {
      return KeyEvent(FunctionKey(letter.value - 'A' + 1));
    }
    return std::nullopt;
  }
  const bool sgr_mouse = item.value == '<';
  if (sgr_mouse) item = next();
  std::array<int, 3> parameters = {0, 0, 0};
  int count = 0;
  for (int length = 0; length < kLongestSequence; ++length, item = next()) {
    if (!IsCharacter(item)) return std::nullopt;
    const int32_t c = item.value;
    if (c >= '0' && c <= '9') {
      if (count < 3) parameters[count] = std::min(parameters[count] * 10 + (c - '0'), 9999);
    } else if (c == ';') {
      ++count;
    } else if (c >= 0x20 && c <= 0x3F) {
      // other parameter and intermediate characters: kept in the sequence, not decoded
    } else if (c >= 0x40 && c <= 0x7E) {
      if (sgr_mouse) {
        if (c != 'M' && c != 'm') return std::nullopt;
        return MouseReport(parameters[0], parameters[1], parameters[2],
                           c == 'm' ? ReportEnd::Released : ReportEnd::FromCode);
      }
      return FinalKey(c, parameters[0], count >= 1 ? parameters[1] : 1);
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// After ESC: a sequence, or Alt with what follows, or the Esc key on its own.
std::optional<InputEvent> Escape(const NextItem& next, CharacterSet set) {
  const Item item = next();
  switch (item.kind) {
    case ItemKind::None: return KeyEvent(Key::Escape);
    case ItemKind::CursesKey: return WithAlt(CursesKeyEvent(item.value));
    case ItemKind::Character: break;
  }
  if (item.value == '[') {
    // ESC [ alone is Alt+[; anything after it is a control sequence.
    const Item first = next();
    if (first.kind == ItemKind::None) return KeyEvent(console::CharacterKey('['), console::kAlt);
    return ControlSequence(first, next);
  }
  if (item.value == 'O') {
    const Item final = next();
    if (final.kind == ItemKind::None) return KeyEvent(console::CharacterKey('O'), console::kAlt);
    if (!IsCharacter(final)) return std::nullopt;
    return FinalKey(final.value, 1, 1);
  }
  if (item.value == kEscape) return WithAlt(Escape(next, set));
  return WithAlt(CharacterEvent(item.value, set, next));
}

}  // namespace

InputEvent MouseEvent(EventKind kind, int row, int column, console::MouseButton button,
                      uint8_t modifiers) {
  return {kind, Key::None, modifiers, static_cast<uint8_t>(row), static_cast<uint8_t>(column), button};
}

std::optional<InputEvent> Decode(Item first, const NextItem& next, CharacterSet set) {
  switch (first.kind) {
    case ItemKind::None: return std::nullopt;
    case ItemKind::CursesKey: return CursesKeyEvent(first.value);
    case ItemKind::Character: break;
  }
  if (first.value == kEscape) return Escape(next, set);
  return CharacterEvent(first.value, set, next);
}

std::optional<InputEvent> CursesKeyEvent(int code) {
  using console::kShift;
  switch (code) {
    case KEY_UP: return KeyEvent(Key::Up);
    case KEY_DOWN: return KeyEvent(Key::Down);
    case KEY_LEFT: return KeyEvent(Key::Left);
    case KEY_RIGHT: return KeyEvent(Key::Right);
    case KEY_PPAGE: return KeyEvent(Key::PageUp);
    case KEY_NPAGE: return KeyEvent(Key::PageDown);
    case KEY_HOME: return KeyEvent(Key::Home);
    case KEY_END: return KeyEvent(Key::End);
    case KEY_IC: return KeyEvent(Key::Insert);
    case KEY_DC: return KeyEvent(Key::Delete);
    case KEY_BTAB: return KeyEvent(Key::Tab, kShift);
    case KEY_ENTER: return KeyEvent(Key::Enter);
    case KEY_BACKSPACE: return KeyEvent(Key::Backspace);
    case KEY_SR: return KeyEvent(Key::Up, kShift);
    case KEY_SF: return KeyEvent(Key::Down, kShift);
    case KEY_SLEFT: return KeyEvent(Key::Left, kShift);
    case KEY_SRIGHT: return KeyEvent(Key::Right, kShift);
    case KEY_SHOME: return KeyEvent(Key::Home, kShift);
    case KEY_SEND: return KeyEvent(Key::End, kShift);
    case KEY_SPREVIOUS: return KeyEvent(Key::PageUp, kShift);
    case KEY_SNEXT: return KeyEvent(Key::PageDown, kShift);
    case KEY_SIC: return KeyEvent(Key::Insert, kShift);
    case KEY_SDC: return KeyEvent(Key::Delete, kShift);
    default: break;
  }
  if (code >= KEY_F(1) && code <= KEY_F(63)) {
    // xterm's numbering: F13-F24 Shift, F25-F36 Ctrl, F37-F48 Ctrl+Shift, F49-F60 Alt,
    // F61-F63 Alt+Shift.
    static constexpr std::array<uint8_t, 6> kModifiersOfBlock = {
        0, console::kShift, console::kCtrl, console::kCtrl | console::kShift, console::kAlt,
        console::kAlt | console::kShift};
    const int index = code - KEY_F(1);
    return KeyEvent(FunctionKey(index % 12 + 1), kModifiersOfBlock[index / 12]);
  }
  if (code > KEY_MAX) {
    const char* name = keyname(code);
    if (name != nullptr) return ExtendedKeyEvent(name);
  }
  return std::nullopt;
}

std::optional<InputEvent> ExtendedKeyEvent(std::string_view key_name) {
  struct Named { std::string_view prefix; Key key; };
  static constexpr std::array<Named, 10> kNames = {{
      {"kUP", Key::Up}, {"kDN", Key::Down}, {"kLFT", Key::Left}, {"kRIT", Key::Right},
      {"kHOM", Key::Home}, {"kEND", Key::End}, {"kPRV", Key::PageUp}, {"kNXT", Key::PageDown},
      {"kIC", Key::Insert}, {"kDC", Key::Delete},
  }};
  for (const Named& named : kNames) {
    if (!key_name.starts_with(named.prefix)) continue;
    const std::string_view rest = key_name.substr(named.prefix.size());
    if (rest.size() != 1 || rest[0] < '2' || rest[0] > '8') return std::nullopt;
    return KeyEvent(named.key, ModifiersOfParameter(rest[0] - '0'));
  }
  return std::nullopt;
}

}  // namespace terminal_input

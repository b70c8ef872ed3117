#include "platform/host/terminal_input.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

using Button = console::MouseButton;
using console::EventKind;
using console::InputEvent;
using console::Key;
using terminal_input::CharacterSet;
using terminal_input::Item;
using terminal_input::ItemKind;

// Decodes what a terminal sent in one write, then silence: the characters of `typed`
// as the bytes of their UTF-8 form, or (in an 8-bit locale) each as one byte.
struct Typed {
  std::vector<Item> items;
  size_t next = 0;
  CharacterSet set;
  explicit Typed(std::u32string_view text, CharacterSet character_set = CharacterSet::Utf8)
      : set(character_set) {
    for (char32_t c : text) {
      if (set == CharacterSet::EightBit || c < 0x80) {
        Byte(c);
      } else if (c < 0x800) {
        Byte(0xC0 | c >> 6), Byte(0x80 | (c & 0x3F));
      } else {
        Byte(0xE0 | c >> 12), Byte(0x80 | (c >> 6 & 0x3F)), Byte(0x80 | (c & 0x3F));
      }
    }
  }
  static Typed Bytes(std::string_view bytes) {
    Typed typed(U"");
    for (char c : bytes) typed.Byte(static_cast<unsigned char>(c));
    return typed;
  }
  void Byte(char32_t byte) { items.push_back({ItemKind::Character, static_cast<int32_t>(byte)}); }
  Typed& Then(Item item) {
    items.push_back(item);
    return *this;
  }
  std::optional<InputEvent> Decode() {
    const Item first = items.at(next++);
    return terminal_input::Decode(first, [this] { return next < items.size() ? items[next++] : Item{ItemKind::None, 0}; }, set);
  }
  bool Done() const { return next == items.size(); }
};

// What a terminal sent, for a failure message: printable ASCII as it is, everything else
// as a \x escape of its code.
template <typename Char>
std::string Sent(std::basic_string_view<Char> sent) {
  std::string text;
  for (const Char c : sent) {
    const auto code = static_cast<uint32_t>(static_cast<std::make_unsigned_t<Char>>(c));
    if (code >= 0x20 && code < 0x7F && code != '\\') {
      text += static_cast<char>(code);
    } else {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\x%X", code);
      text += escape;
    }
  }
  return text;
}
std::string Sent(const std::u32string& sent) { return Sent(std::u32string_view(sent)); }
std::string Sent(const std::string& sent) { return Sent(std::string_view(sent)); }

std::string Describe(const std::optional<InputEvent>& event) {
  if (!event) return "none";
  std::string text = "kind " + std::to_string(int(event->kind)) + " key " +
                     std::to_string(int(event->key)) + " mods " + std::to_string(event->modifiers);
  if (event->kind != EventKind::Key) {
    text += " at " + std::to_string(event->row) + "," + std::to_string(event->column) +
            " button " + std::to_string(int(event->button));
  }
  return text;
}

std::string Key(console::Key key, uint8_t modifiers = 0) {
  return Describe(console::KeyEvent(key, modifiers));
}
std::string Character(char c, uint8_t modifiers = 0) {
  return Key(console::CharacterKey(static_cast<unsigned char>(c)), modifiers);
}
std::string Mouse(EventKind kind, int row, int column, console::MouseButton button,
                  uint8_t modifiers = 0) {
  return Describe(terminal_input::MouseEvent(kind, row, column, button, modifiers));
}

TEST(TerminalInput, KeysAndSequences) {
  struct Case { std::u32string typed; std::string event; };
  const Case kCases[] = {
      {U"\t", Key(Key::Tab)},
      {U"\r", Key(Key::Enter)},
      {U"\x7F", Key(Key::Backspace)},
      {U"x", Character('x')},
      {U"\x18", Character('x', console::kCtrl)},
      {U"\x1B", Key(Key::Escape)},                       // Esc alone, nothing after it in time
      {U"\x1B" U"a", Character('a', console::kAlt)},     // Alt as an ESC prefix
      {U"\x1B" U"X", Character('X', console::kAlt)},
      {U"\x1B ", Character(' ', console::kAlt)},         // Alt+Space opens the system menu
      {U"\x1B[", Character('[', console::kAlt)},
      {U"\x1B\x1B", Key(Key::Escape, console::kAlt)},
      {U"\x00E1", Character('a', console::kAlt)},        // Alt as the eighth bit (E1h)
      {U"\x00C1", Character('A', console::kAlt)},
      {U"\x00E9", Character('i', console::kAlt)},
      {U"\x00FC", Character(char(0x81))},                // a typed u-umlaut is CP437 81h
      {U"\x2500", Character(char(0xC4))},
      {U"\x20AC", "none"},                               // not in the code page
      {U"\x1B[Z", Key(Key::Tab, console::kShift)},       // Shift+Tab
      {U"\x1B[A", Key(Key::Up)},
      {U"\x1BOB", Key(Key::Down)},
      {U"\x1B[1;5C", Key(Key::Right, console::kCtrl)},
      {U"\x1B[1;3D", Key(Key::Left, console::kAlt)},
      {U"\x1B[5~", Key(Key::PageUp)},
      {U"\x1B[6;2~", Key(Key::PageDown, console::kShift)},
      {U"\x1B[H", Key(Key::Home)},
      {U"\x1B[4~", Key(Key::End)},
      {U"\x1B[1;3S", Key(Key::F4, console::kAlt)},      // Alt+F4 as xterm sends it
      {U"\x1BOS", Key(Key::F4)},
      {U"\x1B\x1BOS", Key(Key::F4, console::kAlt)},      // Alt as a prefix to F4
      {U"\x1B[15~", Key(Key::F5)},
      {U"\x1B[24;5~", Key(Key::F12, console::kCtrl)},
      {U"\x1B[[B", Key(Key::F2)},                        // the Linux console's F2
      {U"\x1B[99~", "none"},
      {U"\x1B[?2004h", "none"},                          // no key: read to its end, dropped
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Sent(c.typed));
    Typed typed(c.typed);
    EXPECT_EQ(Describe(typed.Decode()), c.event);
  }
}

// Every key the program takes with Alt, in each form a terminal sends it: xterm sends the
// eighth bit (Alt+Space is A0h) as UTF-8 in a UTF-8 locale and as the raw byte in others
// (or where it is told not to encode it); metaSendsEscape sends an ESC first.
TEST(TerminalInput, AltKeysInEveryForm) {
  struct Form { const char* name; CharacterSet set; std::string (*bytes)(char); };
  const Form kForms[] = {
      {"ESC prefix", CharacterSet::Utf8, [](char c) { return std::string("\x1B") + c; }},
      {"ESC prefix, 8-bit locale", CharacterSet::EightBit, [](char c) { return std::string("\x1B") + c; }},
      {"eighth bit as UTF-8", CharacterSet::Utf8,
       [](char c) {
         const unsigned char high = static_cast<unsigned char>(c) | 0x80;
         return std::string{static_cast<char>(0xC0 | high >> 6), static_cast<char>(0x80 | (high & 0x3F))};
       }},
      {"eighth bit raw", CharacterSet::EightBit, [](char c) { return std::string(1, static_cast<char>(c | 0x80)); }},
      {"eighth bit raw, UTF-8 locale", CharacterSet::Utf8,
       [](char c) { return std::string(1, static_cast<char>(c | 0x80)); }},
  };
  std::string keys = " ";
  for (char c = 'a'; c <= 'z'; ++c) keys += {c, static_cast<char>(c - 'a' + 'A')};
  for (const Form& form : kForms) {
    for (char key : keys) {
      SCOPED_TRACE(std::string(form.name) + ": Alt+'" + key + "' as " + Sent(form.bytes(key)));
      Typed typed = Typed::Bytes(form.bytes(key));
      typed.set = form.set;
      EXPECT_EQ(Describe(typed.Decode()), Character(key, console::kAlt));
      EXPECT_TRUE(typed.Done());
    }
  }

  // F4 sends a sequence, so Alt reaches it as a prefix or in the sequence's parameter,
  // never as an eighth bit.
  struct Case { std::string bytes; std::string event; };
  const Case kF4[] = {
      {"\x1B\x1BOS", Key(Key::F4, console::kAlt)},   // ESC prefix to SS3 S
      {"\x1B\x1B[14~", Key(Key::F4, console::kAlt)},  // ESC prefix to the vt220 form
      {"\x1B[1;3S", Key(Key::F4, console::kAlt)},     // xterm's modifier parameter
      {"\x1B[14;3~", Key(Key::F4, console::kAlt)},
      {"\x1B[1;9S", Key(Key::F4, console::kAlt)},     // Meta, where Alt is Meta
  };
  for (const Case& c : kF4) {
    SCOPED_TRACE("Alt+F4 as " + Sent(c.bytes));
    Typed typed = Typed::Bytes(c.bytes);
    EXPECT_EQ(Describe(typed.Decode()), c.event);
  }
  // Where curses decodes the F4 itself: ESC and F4, or xterm's F52.
  Typed prefixed(U"\x1B");
  prefixed.Then({ItemKind::CursesKey, KEY_F(4)});
  EXPECT_EQ(Describe(prefixed.Decode()), Key(Key::F4, console::kAlt));
  Typed f52(U"");
  f52.Then({ItemKind::CursesKey, KEY_F(52)});
  EXPECT_EQ(Describe(f52.Decode()), Key(Key::F4, console::kAlt));

  // What has the eighth bit and is no Alt key the program takes stays a character, or
  // nothing: a typed u-umlaut (FCh, Alt+'|' as an eighth bit) is CP437 81h.
  EXPECT_EQ(Describe(Typed(U"\x00FC").Decode()), Character(char(0x81)));
  EXPECT_EQ(Describe(Typed::Bytes("\xBC").Decode()), "none");
}

TEST(TerminalInput, SequenceEndsWithRestOfInputUntouched) {
  Typed typed(U"\x1B[1;5Ax");
  EXPECT_EQ(Describe(typed.Decode()), Key(Key::Up, console::kCtrl));
  EXPECT_EQ(Describe(typed.Decode()), Character('x'));
  // An endless parameter list is given up after a bounded number of characters.
  Typed endless(U"\x1B[" + std::u32string(200, U'1') + U"~");
  EXPECT_EQ(Describe(endless.Decode()), "none");
  EXPECT_LT(endless.next, endless.items.size());
}

TEST(TerminalInput, EightBitLocale) {
  Typed alt(U"\x00E1", CharacterSet::EightBit);
  EXPECT_EQ(Describe(alt.Decode()), Character('a', console::kAlt));
  Typed byte(U"\x0082", CharacterSet::EightBit);
  EXPECT_EQ(Describe(byte.Decode()), Character(char(0x82)));
}

// Bytes that are no UTF-8 are dropped, each broken sequence with the byte that broke
// it, and what follows them is decoded as ever.
TEST(TerminalInput, BytesThatAreNoUtf8) {
  struct Case { std::string bytes; std::string event; };
  const Case kCases[] = {
      {"\xE2\x94\x80", Character(char(0xC4))},  // U+2500, whole
      {"\xE2\x94", "none"},                    // cut short by silence
      {"\xC0\x80", "none"},                    // a zero in two bytes
      {"\xE0\x80\xAF", "none"},               // a slash in three
      {"\x8E", "none"},                         // a continuation byte on its own
      {"\xFF", "none"},
      {"\xF0\x9F\x98\x80", "none"},          // U+1F600: not in the code page
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Sent(c.bytes));
    Typed typed = Typed::Bytes(c.bytes);
    EXPECT_EQ(Describe(typed.Decode()), c.event);
    while (!typed.Done()) EXPECT_EQ(Describe(typed.Decode()), "none");
  }

  // A burst of them in one write: EF, 143 times 7A, 8E 7F 7F. EF takes the first 7A
  // with it; the other 142 are "z", 8E is dropped, 7F is Backspace.
  Typed burst = Typed::Bytes("\xEF" + std::string(143, '\x7A') + "\x8E\x7F\x7F");
  std::vector<std::string> events;
  while (!burst.Done()) events.push_back(Describe(burst.Decode()));
  std::vector<std::string> expected = {"none"};
  expected.insert(expected.end(), 142, Character('z'));
  expected.insert(expected.end(), {"none", Key(Key::Backspace), Key(Key::Backspace)});
  EXPECT_EQ(events, expected);
}

TEST(TerminalInput, CursesKeys) {
  struct Case { int code; std::string event; };
  const Case kCases[] = {
      {KEY_BTAB, Key(Key::Tab, console::kShift)},
      {KEY_NPAGE, Key(Key::PageDown)},
      {KEY_F(4), Key(Key::F4)},
      {KEY_F(16), Key(Key::F4, console::kShift)},
      {KEY_F(52), Key(Key::F4, console::kAlt)},  // xterm's Alt+F4
      {KEY_SLEFT, Key(Key::Left, console::kShift)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("curses key " + std::to_string(c.code));
    Typed typed(U"");
    typed.Then({ItemKind::CursesKey, c.code});
    EXPECT_EQ(Describe(typed.Decode()), c.event);
  }
  Typed prefixed(U"\x1B");
  prefixed.Then({ItemKind::CursesKey, KEY_F(4)});
  EXPECT_EQ(Describe(prefixed.Decode()), Key(Key::F4, console::kAlt));

  EXPECT_EQ(Describe(terminal_input::ExtendedKeyEvent("kUP5")), Key(Key::Up, console::kCtrl));
  EXPECT_EQ(Describe(terminal_input::ExtendedKeyEvent("kNXT3")), Key(Key::PageDown, console::kAlt));
  EXPECT_EQ(Describe(terminal_input::ExtendedKeyEvent("kDN")), "none");
  EXPECT_EQ(Describe(terminal_input::ExtendedKeyEvent("kxIN")), "none");
}

TEST(TerminalInput, MouseReports) {
  struct Case { std::u32string typed; std::string event; };
  const Case kCases[] = {
      // SGR: button;column;row, M pressed, m released, counted from 1.
      {U"\x1B[<0;71;9M", Mouse(EventKind::MousePress, 8, 70, Button::Left)},
      {U"\x1B[<0;71;9m", Mouse(EventKind::MouseRelease, 8, 70, Button::Left)},
      {U"\x1B[<2;1;1M", Mouse(EventKind::MousePress, 0, 0, Button::Right)},
      {U"\x1B[<1;80;25M", Mouse(EventKind::MousePress, 24, 79, Button::Middle)},
      {U"\x1B[<64;10;5M", Mouse(EventKind::WheelUp, 4, 9, Button::None)},
      {U"\x1B[<65;10;5M", Mouse(EventKind::WheelDown, 4, 9, Button::None)},
      {U"\x1B[<32;10;5M", Mouse(EventKind::MouseMove, 4, 9, Button::Left)},
      {U"\x1B[<20;10;5M", Mouse(EventKind::MousePress, 4, 9, Button::Left, console::kShift | console::kCtrl)},
      // Terminal cells, which the console maps to the screen's where it stands centred.
      {U"\x1B[<0;81;5M", Mouse(EventKind::MousePress, 4, 80, Button::Left)},
      {U"\x1B[<0;10;256M", Mouse(EventKind::MousePress, 255, 9, Button::Left)},
      {U"\x1B[<0;10;257M", "none"},
      {U"\x1B[<0;0;0M", "none"},
      // X10: ESC [ M and three bytes offset by 32.
      {U"\x1B[M !!", Mouse(EventKind::MousePress, 0, 0, Button::Left)},
      {U"\x1B[M#g)", Mouse(EventKind::MouseRelease, 8, 70, Button::Left)},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Sent(c.typed));
    Typed typed(c.typed);
    EXPECT_EQ(Describe(typed.Decode()), c.event);
  }
}

}  // namespace

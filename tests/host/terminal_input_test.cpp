#include "platform/host/terminal_input.h"

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using console::EventKind;
using console::InputEvent;
using console::Key;
using terminal_input::CharacterSet;
using terminal_input::Item;
using terminal_input::ItemKind;

// Decodes what a terminal sent in one write: the characters of `typed` (UTF-8 bytes
// taken as code points below 80h, and `wide` characters as given), then silence.
struct Typed {
  std::vector<Item> items;
  size_t next = 0;
  explicit Typed(std::u32string_view text) {
    for (char32_t c : text) items.push_back({ItemKind::Character, static_cast<int32_t>(c)});
  }
  Typed& Then(Item item) {
    items.push_back(item);
    return *this;
  }
  std::optional<InputEvent> Decode(CharacterSet set = CharacterSet::Utf8) {
    const Item first = items.at(next++);
    return terminal_input::Decode(first, [this] { return next < items.size() ? items[next++] : Item{ItemKind::None, 0}; }, set);
  }
};

std::string Describe(const std::optional<InputEvent>& event) {
  if (!event) return "none";
  std::string text = "kind " + std::to_string(int(event->kind)) + " key " +
                     std::to_string(int(event->key)) + " mods " + std::to_string(event->modifiers);
  if (event->kind != EventKind::Key) {
    text += " at " + std::to_string(event->row) + "," + std::to_string(event->column) +
            " button " + std::to_string(event->button);
  }
  return text;
}

std::string Key(console::Key key, uint8_t modifiers = 0) {
  return Describe(terminal_input::KeyEvent(key, modifiers));
}
std::string Character(char c, uint8_t modifiers = 0) {
  return Key(console::CharacterKey(static_cast<unsigned char>(c)), modifiers);
}
std::string Mouse(EventKind kind, int row, int column, int button, uint8_t modifiers = 0) {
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
    Typed typed(c.typed);
    EXPECT_EQ(Describe(typed.Decode()), c.event) << "case " << c.event;
  }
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
  Typed alt(U"\x00E1");
  EXPECT_EQ(Describe(alt.Decode(CharacterSet::EightBit)), Character('a', console::kAlt));
  Typed byte(U"\x0082");
  EXPECT_EQ(Describe(byte.Decode(CharacterSet::EightBit)), Character(char(0x82)));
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
    Typed typed(U"");
    typed.Then({ItemKind::CursesKey, c.code});
    EXPECT_EQ(Describe(typed.Decode()), c.event) << "code " << c.code;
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
      {U"\x1B[<0;71;9M", Mouse(EventKind::MousePress, 8, 70, 1)},
      {U"\x1B[<0;71;9m", Mouse(EventKind::MouseRelease, 8, 70, 1)},
      {U"\x1B[<2;1;1M", Mouse(EventKind::MousePress, 0, 0, 2)},
      {U"\x1B[<1;80;25M", Mouse(EventKind::MousePress, 24, 79, 3)},
      {U"\x1B[<64;10;5M", Mouse(EventKind::WheelUp, 4, 9, 0)},
      {U"\x1B[<65;10;5M", Mouse(EventKind::WheelDown, 4, 9, 0)},
      {U"\x1B[<32;10;5M", Mouse(EventKind::MouseMove, 4, 9, 1)},
      {U"\x1B[<20;10;5M", Mouse(EventKind::MousePress, 4, 9, 1, console::kShift | console::kCtrl)},
      {U"\x1B[<0;81;5M", "none"},   // outside the 80x25 screen
      {U"\x1B[<0;10;26M", "none"},
      {U"\x1B[<0;0;0M", "none"},
      // X10: ESC [ M and three bytes offset by 32.
      {U"\x1B[M !!", Mouse(EventKind::MousePress, 0, 0, 1)},
      {U"\x1B[M#g)", Mouse(EventKind::MouseRelease, 8, 70, 1)},
  };
  for (const Case& c : kCases) {
    Typed typed(c.typed);
    EXPECT_EQ(Describe(typed.Decode()), c.event) << "case " << c.event;
  }
}

}  // namespace

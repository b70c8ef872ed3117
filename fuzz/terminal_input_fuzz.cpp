// The terminal's input decoder over any stream of items (characters of any value, curses
// key codes of any value, pauses): it never reads on past a short sequence once the
// input has stopped, and every event it makes is one the forms facility knows.
#include <cstdint>
#include <optional>

#include "fuzz/fuzz_input.h"
#include "platform/console.h"
#include "platform/host/terminal_input.h"

namespace {

using terminal_input::Item;
using terminal_input::ItemKind;

Item NextItem(fuzz::Input& in) {
  if (in.Empty()) return {ItemKind::None, 0};
  const uint8_t kind = in.Byte();
  switch (kind % 4) {
    case 0: return {ItemKind::None, 0};
    case 1: return {ItemKind::CursesKey, static_cast<int32_t>(in.Word()) | (kind & 0x80 ? 0x10000 : 0)};
    default: {
      // Mostly the bytes of escape sequences; sometimes any code point at all.
      if (kind & 0x80) {
        const uint32_t high = in.Word();
        return {ItemKind::Character, static_cast<int32_t>((high << 16) | in.Word())};
      }
      return {ItemKind::Character, in.Byte()};
    }
  }
}

bool IsKnownKey(console::Key key) {
  const auto value = static_cast<uint16_t>(key);
  return console::IsCharacterKey(key) ||
         (value >= static_cast<uint16_t>(console::Key::Tab) && value <= static_cast<uint16_t>(console::Key::F12));
}

void CheckEvent(const console::InputEvent& event) {
  FUZZ_CHECK(static_cast<uint8_t>(event.kind) <= static_cast<uint8_t>(console::EventKind::Resize));
  FUZZ_CHECK((event.modifiers & ~(console::kShift | console::kCtrl | console::kAlt)) == 0);
  if (event.kind == console::EventKind::Key) {
    FUZZ_CHECK(IsKnownKey(event.key));
  } else if (event.kind == console::EventKind::MousePress || event.kind == console::EventKind::MouseRelease) {
    FUZZ_CHECK(event.button == console::MouseButton::Left || event.button == console::MouseButton::Right ||
               event.button == console::MouseButton::Middle);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const auto set = in.Flag() ? terminal_input::CharacterSet::Utf8 : terminal_input::CharacterSet::EightBit;
  int reads_after_end = 0;
  const terminal_input::NextItem next = [&]() {
    if (in.Empty()) {
      // Silence from the terminal: a decoder still reading after this many is stuck.
      FUZZ_CHECK(++reads_after_end < 64);
    }
    return NextItem(in);
  };
  while (!in.Empty()) {
    const Item first = NextItem(in);
    if (first.kind == ItemKind::None) continue;
    const std::optional<console::InputEvent> event = terminal_input::Decode(first, next, set);
    if (event) CheckEvent(*event);
  }
  return 0;
}

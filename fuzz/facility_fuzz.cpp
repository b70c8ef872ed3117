// The forms facility's operations called in any order on windows of this target's own,
// which reach what the program's two windows do not: overlapping windows shown, hidden
// and shown again, minimised and maximised, a frame caption longer than its frame, texts
// and items set while windows are hidden, appearance changes, events between the calls,
// and a modal window over the others. After every operation the screen shown must be the
// one painted from scratch (the painting oracle also checks it at each ShowScreen, wait
// and release), and the cursor and keys may only reach a control that is shown.
#include <array>
#include <cstdint>

#include "fuzz/fuzz_input.h"
#include "platform/console.h"
#include "platform/sim/console.h"
#include "screens/forms/forms.h"
#include "screens/forms/private/event_loop.h"
#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/paint.h"
#include "tests/support/paint_oracle.h"
#include "tests/support/run_until_idle.h"

namespace {

constexpr size_t kMaxOperations = 64;

extern const WindowDescription kBack;
extern const WindowDescription kMiddle;
extern const WindowDescription kFront;

void UnloadBack(int16_t&) { UnloadWindow(kBack); }
void HideBack(int16_t&) { HideWindow(kBack); }
void UnloadMiddle(int16_t&) { UnloadWindow(kMiddle); }
void UnloadFront(int16_t&) { UnloadWindow(kFront); }
void ShowMiddle(int16_t&) { ShowWindow(kMiddle, Modality::Modeless); }
void NameFront(int16_t&) { SetControlText(kFront, 0, "Loaded"); }

// A double-framed window with a system menu, a frame whose caption is far wider than
// the frame, controls in the frame, a list box and two buttons.
constexpr std::array<ControlDescription, 7> kBackControls{{
    {.kind = ControlKind::Window, .row = 1, .column = 2, .height = 16, .width = 50,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown | kSystemMenuBox, .text = "Back",
     .border_style = WindowBorder::FixedDouble},
    {.kind = ControlKind::Frame, .row = 1, .column = 2, .height = 6, .width = 12,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::White, .flags = kShown, .text = "A &frame caption wider than it"},
    {.kind = ControlKind::Label, .container = 1, .row = 0, .column = 0, .height = 3, .width = 20,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::Yellow, .flags = kShown, .text = "&In the frame and past it"},
    {.kind = ControlKind::ListBox, .row = 8, .column = 1, .height = 6, .width = 30,
     .tab_position_or_state = 1, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown | kTabStop},
    {.kind = ControlKind::PushButton, .row = 2, .column = 36, .height = 3, .width = 10,
     .tab_position_or_state = 2, .back_colour = TextColour::Blue, .flags = kShown | kTabStop | kEnterButton,
     .text = "&Hide"},
    {.kind = ControlKind::PushButton, .row = 5, .column = 36, .height = 3, .width = 10,
     .tab_position_or_state = 3, .back_colour = TextColour::Blue, .flags = kShown | kTabStop | kEscButton,
     .text = "&Close"},
    {.kind = ControlKind::Label, .row = 1, .column = 16, .height = 2, .width = 18,
     .tab_position_or_state = 4, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown,
     .text = "A label\r\nof two lines", .alignment = LabelAlignment::Right},
}};
constexpr EventBinding kBackBindings[] = {{4, EventNumber::Click, HideBack},
                                          {5, EventNumber::Click, UnloadBack}};

// A single-framed window over the first, with a disabled button and a centred label.
constexpr std::array<ControlDescription, 4> kMiddleControls{{
    {.kind = ControlKind::Window, .row = 6, .column = 30, .height = 10, .width = 36,
     .back_colour = TextColour::Cyan, .fore_colour = TextColour::Black, .flags = kShown | kSystemMenuBox, .text = "Middle window",
     .border_style = WindowBorder::FixedSingle},
    {.kind = ControlKind::PushButton, .row = 4, .column = 2, .height = 3, .width = 8,
     .tab_position_or_state = 1, .back_colour = TextColour::Cyan, .flags = kShown | kTabStop | kEscButton,
     .text = "&Ok"},
    {.kind = ControlKind::PushButton, .row = 4, .column = 12, .height = 3, .width = 8,
     .tab_position_or_state = 2, .back_colour = TextColour::Cyan, .flags = kVisible | kTabStop, .text = "&Off"},
    {.kind = ControlKind::Label, .row = 0, .column = 0, .height = 3, .width = 34,
     .back_colour = TextColour::Cyan, .fore_colour = TextColour::Black, .flags = kShown,
     .text = "Centred text that wraps over the lines of this label",
     .alignment = LabelAlignment::Centred},
}};
constexpr EventBinding kMiddleBindings[] = {{1, EventNumber::Click, UnloadMiddle}};

// A borderless window that starts maximised and names itself when it loads.
constexpr std::array<ControlDescription, 3> kFrontControls{{
    {.kind = ControlKind::Window, .row = 18, .column = 10, .height = 6, .width = 60,
     .tab_position_or_state = 2, .back_colour = TextColour::Red, .fore_colour = TextColour::White, .flags = kShown,
     .text = "Front"},
    {.kind = ControlKind::PushButton, .row = 1, .column = 1, .height = 3, .width = 12,
     .tab_position_or_state = 1, .back_colour = TextColour::Red, .flags = kShown | kTabStop | kEnterButton,
     .text = "&Middle"},
    {.kind = ControlKind::PushButton, .row = 1, .column = 14, .height = 3, .width = 12,
     .tab_position_or_state = 2, .back_colour = TextColour::Red, .flags = kShown | kTabStop | kEscButton,
     .text = "&Done"},
}};
constexpr EventBinding kFrontBindings[] = {{0, EventNumber::Loaded, NameFront},
                                           {1, EventNumber::Click, ShowMiddle},
                                           {2, EventNumber::Click, UnloadFront}};

const WindowDescription kBack{kBackControls, kBackBindings};
const WindowDescription kMiddle{kMiddleControls, kMiddleBindings};
const WindowDescription kFront{kFrontControls, kFrontBindings};

const WindowDescription& AnyWindow(fuzz::Input& in) {
  static constexpr std::array<const WindowDescription*, 3> kWindows = {&kBack, &kMiddle, &kFront};
  return *kWindows[in.Choose(kWindows.size())];
}

console::InputEvent AnyEvent(fuzz::Input& in) {
  static constexpr std::array<console::EventKind, 7> kKinds = {
      console::EventKind::Key,       console::EventKind::MousePress, console::EventKind::MouseRelease,
      console::EventKind::MouseMove, console::EventKind::WheelUp,    console::EventKind::WheelDown,
      console::EventKind::Resize};
  console::InputEvent event{};
  event.kind = kKinds[in.Choose(kKinds.size())];
  const uint8_t key = in.Byte();
  event.key = key < 0x40 ? static_cast<console::Key>(0x100 + key % 0x1C)
                         : console::CharacterKey(static_cast<unsigned char>(key));
  event.modifiers = static_cast<uint8_t>(in.Byte() & 7);
  event.row = static_cast<uint8_t>(in.Byte() % console::kRows);
  event.column = static_cast<uint8_t>(in.Byte() % console::kColumns);
  event.button = console::MouseButton::Left;
  return event;
}

// The text cursor and the keys reach only a control that is on the screen.
void CheckFocus() {
  const forms_detail::WindowInstance* window = forms_detail::InputWindow();
  const CellPosition cursor = forms_detail::FocusCursorCell();
  if (window == nullptr || cursor.row < 0) return;
  FUZZ_CHECK(window->state != WindowState::Minimised);
  FUZZ_CHECK(forms_detail::IsShown(*window, window->focus));
  FUZZ_CHECK(forms_detail::WindowRect(*window).Contains(cursor.row, cursor.column));
}

void RunOperation(fuzz::Input& in) {
  switch (in.Choose(10)) {
    case 0: return ShowWindow(AnyWindow(in), Modality::Modeless);
    case 1: {
      // A modal window takes the next few events; it ends when one of them unloads it,
      // or the whole input ends when they run out first.
      const WindowDescription& window = AnyWindow(in);
      for (unsigned events = in.Choose(8); events > 0; --events) sim::QueueEvent(AnyEvent(in));
      return ShowWindow(window, Modality::Modal);
    }
    case 2: return HideWindow(AnyWindow(in));
    case 3: return UnloadWindow(AnyWindow(in));
    case 4: {
      const WindowDescription& window = AnyWindow(in);
      SetWindowState(window, static_cast<WindowState>(in.Choose(4)));
      return;
    }
    case 5: {
      const WindowDescription& window = AnyWindow(in);
      const uint8_t control = static_cast<uint8_t>(in.Choose(8));
      return SetControlText(window, control, in.Text(100));
    }
    case 6: return AddListItem(kBack, 3, in.Text(70));
    case 7: {
      const int16_t index = static_cast<int16_t>(in.Choose(18));
      return SetAppearance(index, static_cast<int16_t>(in.Choose(16)));
    }
    default:
      // An event as the event loop hands it on, and its changes shown as the loop does.
      forms_detail::HandleEvent(AnyEvent(in));
      return forms_detail::ShowChanges();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  ResetFormsFacility();
  sim::ResetConsole();
  paint_oracle::Install();
  const scenario::RunOutcome outcome = scenario::RunUntilIdle([&in] {
    for (size_t i = 0; i < kMaxOperations && !in.Empty(); ++i) {
      RunOperation(in);
      paint_oracle::Check("after an operation");
      CheckFocus();
    }
  });
  // A modal window may still wait for input where the input ends; no operation here ends
  // the process.
  FUZZ_CHECK(outcome.end != scenario::RunEnd::Ended);
  return 0;
}

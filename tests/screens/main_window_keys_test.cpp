// Focus, keys, mouse and the system menu on the main window's controls, bound here to
// procedures that record what was pressed.
#include <string>
#include <vector>

#include "screens/vovudov_form.h"
#include "tests/screens/forms_fixture.h"

namespace {

using console::Key;
using namespace VovudovControls;

std::vector<std::string> Pressed;
void ExitPressed(int16_t&) { Pressed.push_back("exit"); }
void AboutPressed(int16_t&) { Pressed.push_back("about"); }
void Unloading(int16_t&) { Pressed.push_back("unload"); }

constexpr EventBinding kBindings[] = {
    {Command2, EventNumber::Click, AboutPressed},
    {Command1, EventNumber::Click, ExitPressed},
    {Vovudov, EventNumber::Unload, Unloading},
};
const WindowDescription Main{kVovudovControls, kBindings};

class MainWindowKeysTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    Pressed.clear();
    SetWindowState(Main, WindowState::Maximised);  // not loaded yet: nothing happens
    ShowWindow(Main, Modality::Modeless);
    SetWindowState(Main, WindowState::Maximised);
  }
  // Runs the queued script against the window, which waits for more at its end.
  static void Run() { RunUntilIdle([] { ShowWindow(Main, Modality::Modal); }); }
};

TEST_F(MainWindowKeysTest, FocusStartsOnTheListAndTabWrapsBothWays) {
  EXPECT_EQ(FocusedControl(Main), List1);
  const std::vector<std::pair<std::vector<console::InputEvent>, int>> cases = {
      {{console::KeyEvent(Key::Tab)}, Command1},
      {{console::KeyEvent(Key::Tab)}, Command2},
      {{console::KeyEvent(Key::Tab)}, List1},
      {{console::KeyEvent(Key::Tab, console::kShift)}, Command2},
      {{console::KeyEvent(Key::Left)}, Command1},
      {{console::KeyEvent(Key::Down)}, Command2},
      {{console::KeyEvent(Key::Right)}, List1},
      // The list keeps the arrow keys for its items.
      {{console::KeyEvent(Key::Down)}, List1},
  };
  for (size_t step = 0; step < cases.size(); ++step) {
    const auto& [events, focus] = cases[step];
    SCOPED_TRACE(::testing::Message() << "step " << step << ": key " << std::hex
                                      << int(events.front().key) << "h, modifiers "
                                      << int(events.front().modifiers));
    for (const auto& event : events) sim::QueueEvent(event);
    Run();
    EXPECT_EQ(FocusedControl(Main), focus);
  }
  EXPECT_TRUE(Pressed.empty());
}

TEST_F(MainWindowKeysTest, TheFocusedButtonShowsInverted) {
  sim::QueueKey(Key::Tab);
  Run();
  // "E&xit" on screen rows 8 to 10, columns 68 to 77: its caption row inverted, the
  // access key in white.
  EXPECT_EQ(screen_text::Row(Shown(), 9, 68, 10), "║  Exit  ║");
  EXPECT_EQ(screen_text::Backgrounds(Shown(), {9, 68, 1, 10}), "1000000001\n");
  EXPECT_EQ(screen_text::Foregrounds(Shown(), {9, 68, 1, 10}), "0111F11110\n");
  EXPECT_EQ(screen_text::Backgrounds(Shown(), {12, 68, 1, 10}), "1111111111\n");
}

TEST_F(MainWindowKeysTest, EnterPressesTheFocusedButtonOrElseTheEnterButton) {
  sim::QueueKey(Key::Enter);  // focus on List1: the Enter button, Exit
  sim::QueueKey(Key::Tab);
  sim::QueueKey(Key::Tab);
  sim::QueueKey(Key::Enter);  // focus on About
  sim::QueueCharacter(' ');   // Space presses the focused button too
  Run();
  EXPECT_EQ(Pressed, (std::vector<std::string>{"exit", "about", "about"}));
}

TEST_F(MainWindowKeysTest, EscAndModifiedEnterPressNothing) {
  sim::QueueKey(Key::Escape);
  sim::QueueKey(Key::Enter, console::kCtrl);
  sim::QueueKey(Key::Enter, console::kAlt);
  sim::QueueKey(Key::Enter, console::kShift);
  Run();
  EXPECT_TRUE(Pressed.empty());
  EXPECT_TRUE(IsLoaded(Main));
}

TEST_F(MainWindowKeysTest, AltWithAnAccessLetterPressesItsButtonInEitherCase) {
  sim::QueueCharacter('x', console::kAlt);
  sim::QueueCharacter('A', console::kAlt);
  sim::QueueCharacter('q', console::kAlt);  // no control marks it
  sim::QueueCharacter('x');                 // without Alt: nothing
  Run();
  EXPECT_EQ(Pressed, (std::vector<std::string>{"exit", "about"}));
  EXPECT_EQ(FocusedControl(Main), Command2);
}

TEST_F(MainWindowKeysTest, AClickPressesAButtonOnlyWhenReleasedOnIt) {
  sim::QueueClick(12, 72);          // "&About"
  sim::QueueMousePress(9, 72);      // down on "E&xit" ...
  sim::QueueMouseRelease(20, 40);   // ... let go elsewhere
  Run();
  EXPECT_EQ(Pressed, std::vector<std::string>{"about"});
  EXPECT_EQ(FocusedControl(Main), Command1);
  EXPECT_EQ(sim::BeepCount(), 0);
}

TEST_F(MainWindowKeysTest, TheListScrollsByKeysWheelAndScrollBar) {
  for (int i = 0; i < 12; ++i) AddListItem(Main, List1, "mode " + std::to_string(i));
  // Screen rows 15 to 23 hold the list, its items on 16 to 22, the bar in column 78.
  EXPECT_EQ(screen_text::Row(Shown(), 16, 3, 6), "mode 0");
  EXPECT_EQ(screen_text::Row(Shown(), 22, 3, 6), "mode 6");
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(Shown(), 16, 78)), "↑");
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(Shown(), 22, 78)), "↓");

  struct Step {
    const char* name;
    void (*queue)();
    int top;
  };
  const Step steps[] = {
      {"Down seven times", [] { for (int i = 0; i < 7; ++i) sim::QueueKey(Key::Down); }, 1},
      {"End", [] { sim::QueueKey(Key::End); }, 5},
      {"Home", [] { sim::QueueKey(Key::Home); }, 0},
      {"PageDown", [] { sim::QueueKey(Key::PageDown); }, 1},
      {"the wheel down", [] { sim::QueueWheel(18, 30, console::EventKind::WheelDown); }, 2},
      {"the wheel up", [] { sim::QueueWheel(18, 30, console::EventKind::WheelUp); }, 1},
      {"a click on the down arrow", [] { sim::QueueClick(22, 78); }, 2},
      {"a click on the up arrow", [] { sim::QueueClick(16, 78); }, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.queue();
    Run();
    EXPECT_EQ(ListTopItem(Main, List1), step.top);
  }
  EXPECT_EQ(screen_text::Row(Shown(), 16, 3, 6), "mode 1");
}

TEST_F(MainWindowKeysTest, SystemMenuOpensClosesAndItsCloseUnloads) {
  sim::QueueCharacter(' ', console::kAlt);
  Run();
  const std::string menu = screen_text::TrimmedText(Shown(), {1, 0, 9, 20});
  EXPECT_EQ(menu, R"(┌──────────────────┐
│ Restore          │
│ Move             │
│ Size             │
│ Minimize         │
│ Maximize         │
├──────────────────┤
│ Close     Alt+F4 │
└──────────────────┘
)");
  // Menu colours (black on cyan once set), the disabled commands in index 8's grey,
  // the one enabled command highlighted.
  SetAppearance(static_cast<int16_t>(AppearanceIndex::MenuBackground), 3);
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 1, 0), 0x30);
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 2, 2), 0x38);
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 8, 5), 0x03);

  sim::QueueKey(Key::Escape);  // closes the menu only
  Run();
  EXPECT_TRUE(IsLoaded(Main));
  EXPECT_EQ(screen_text::Row(Shown(), 2, 0, 4), "║   ");

  sim::QueueClick(0, 2);  // the system-menu box
  sim::QueueClick(8, 5);  // Close
  Run();
  EXPECT_FALSE(IsLoaded(Main));
  EXPECT_EQ(Pressed, std::vector<std::string>{"unload"});
}

TEST_F(MainWindowKeysTest, AltF4UnloadsTheWindowAsUnloadWindowDoes) {
  sim::QueueKey(Key::F4, console::kAlt);
  Run();
  EXPECT_FALSE(IsLoaded(Main));
  EXPECT_EQ(Pressed, std::vector<std::string>{"unload"});
  EXPECT_FALSE(sim::ScreenTaken());
}

TEST_F(MainWindowKeysTest, MaximisedWindowFillsTheScreenWithTheControlsInside) {
  EXPECT_EQ(screen_text::Row(Shown(), 0, 0, 4), "╔[≡]");
  EXPECT_EQ(screen_text::Row(Shown(), 0, 30, 20), "ZOR System Diagnosis");
  EXPECT_EQ(screen_text::Row(Shown(), 2, 17, 32), "CPU Type: unknown               ");
  EXPECT_EQ(screen_text::Row(Shown(), 24, 0, 3), "╚══");
  EXPECT_EQ(screen_text::Row(Shown(), 23, 77, 3), "─┘║");
  // Active window colours at their start values: frame black on light grey, title white
  // on black; inside blue with light grey text.
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 0, 0), 0x70);
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 0, 35), 0x0F);
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 2, 20), 0x17);
}

}  // namespace

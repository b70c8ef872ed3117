// The About window on its own and shown modally over a window: its exact screen, the
// ways it closes, a fresh start at each showing, and mouse presses it refuses.
#include "screens/about.h"
#include "screens/about_form.h"
#include "tests/screens/forms_fixture.h"

namespace {

using console::Key;

const screen_text::Region kAboutRegion{5, 9, 14, 61};

class AboutWindowTest : public FormsTest {};

TEST_F(AboutWindowTest, ShowsItsTextsAtTheirCells) {
  EXPECT_EQ(RunUntilIdle([] { ShowWindow(AppAbout, Modality::Modal); }).end,
            RunEnd::WaitingForInput);
  EXPECT_EQ(screen_text::Text(Shown(), kAboutRegion),
            R"(╔                           About                           ╗
║ ┌───────────────────────┐                                 ║
║ │ ZOR System Diagnosis  │   Use this utility to determine ║
║ │   Copyright (C) 95    │   the compatibility of the ZOR  ║
║ │    Version 1.00       │   animation builder and player  ║
║ └───────────────────────┘   software on your computer.    ║
║                                                           ║
║  Quillmoor Animation Co.                                  ║
║  1420 Lantern Mill Road                                   ║
║  Brackenford, OR 97399                ╔════════╗          ║
║  Sales: (503) 555-0142                ║   Ok   ║          ║
║  Fax:   (503) 555-0143                ╚════════╝          ║
║  BBS:   (503) 555-0199                                    ║
╚═══════════════════════════════════════════════════════════╝
)");
  // Outside the window nothing is drawn.
  EXPECT_EQ(screen_text::TrimmedText(Shown(), {0, 0, 5, 80}), "\n\n\n\n\n");
  // Frame in the active window's colours, the title bar in its own, the focused "Ok"
  // inverted: its back colour (blue) on the index-4 colour (black at the start).
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 5, 9), 0x70);
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 5, 40), 0x0F);
  EXPECT_EQ(screen_text::Backgrounds(Shown(), {15, 49, 1, 10}), "1000000001\n");
  EXPECT_EQ(screen_text::Foregrounds(Shown(), {15, 49, 1, 10}), "0111111110\n");
  EXPECT_EQ(FocusedControl(AppAbout), AppAboutControls::cmdBut);
}

TEST_F(AboutWindowTest, EnterEscAndAClickOnOkCloseIt) {
  struct Closing {
    const char* name;
    void (*queue)();
  } closings[] = {
      {"Enter", [] { sim::QueueKey(Key::Enter); }},
      {"Esc", [] { sim::QueueKey(Key::Escape); }},
      {"a click on Ok", [] { sim::QueueClick(15, 53); }},
  };
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    Fresh();
    closing.queue();
    EXPECT_EQ(RunUntilIdle([] { ShowWindow(AppAbout, Modality::Modal); }).end, RunEnd::Returned);
    EXPECT_FALSE(IsLoaded(AppAbout));
    EXPECT_FALSE(sim::ScreenTaken());
  }
}

TEST_F(AboutWindowTest, TabKeepsTheFocusOnOkAndShiftEnterDoesNotPressIt) {
  sim::QueueKey(Key::Tab);
  sim::QueueKey(Key::Tab, console::kShift);
  sim::QueueKey(Key::Enter, console::kShift);
  sim::QueueKey(Key::Escape, console::kCtrl);
  EXPECT_EQ(RunUntilIdle([] { ShowWindow(AppAbout, Modality::Modal); }).end,
            RunEnd::WaitingForInput);
  EXPECT_TRUE(IsLoaded(AppAbout));
  EXPECT_EQ(FocusedControl(AppAbout), AppAboutControls::cmdBut);
}

TEST_F(AboutWindowTest, ShownTwiceStartsFromItsDescriptionEachTime) {
  sim::QueueKey(Key::Enter);
  ShowWindow(AppAbout, Modality::Modeless);
  SetControlText(AppAbout, AppAboutControls::Label8, "Changed while shown");
  RunUntilIdle([] { ShowWindow(AppAbout, Modality::Modal); });
  ASSERT_FALSE(IsLoaded(AppAbout));
  const sim::Screen first = sim::WaitSnapshots().front();

  EXPECT_EQ(RunUntilIdle([] { ShowWindow(AppAbout, Modality::Modal); }).end,
            RunEnd::WaitingForInput);
  EXPECT_EQ(GetControlText(AppAbout, AppAboutControls::Label8), "Quillmoor Animation Co.");
  EXPECT_TRUE(screen_text::Shows(first, "Changed while shown"));
  EXPECT_FALSE(screen_text::Shows(Shown(), "Changed while shown"));
}

// A window under the About window, with a button the refused clicks would press.
int UnderClicks = 0;
void UnderClick(int16_t&) { ++UnderClicks; }
constexpr ControlDescription kUnderControls[] = {
    {.kind = ControlKind::Window, .row = 0, .column = 0, .height = 25, .width = 80,
     .tab_position_or_state = 2, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey,
     .flags = kVisible | kEnabled | kSystemMenuBox, .name = "Under", .text = "Under",
     .border_style = WindowBorder::FixedDouble},
    {.kind = ControlKind::PushButton, .row = 1, .column = 1, .height = 3, .width = 10,
     .back_colour = TextColour::Blue, .flags = kVisible | kEnabled | kTabStop | kEnterButton, .name = "B",
     .text = "E&xit"},
};
constexpr EventBinding kUnderBindings[] = {{1, EventNumber::Click, UnderClick}};
const WindowDescription UnderWindow{kUnderControls, kUnderBindings};

TEST_F(AboutWindowTest, WhileShownOnlyItTakesInputAndPressesOutsideBeep) {
  UnderClicks = 0;
  ShowWindow(UnderWindow, Modality::Modeless);
  sim::QueueClick(3, 5);                     // on the window below: refused
  sim::QueueClick(0, 2);                     // its system-menu box: refused too
  sim::QueueCharacter('x', console::kAlt);   // its access key: the About window's keys
  sim::QueueKey(Key::Enter);
  EXPECT_EQ(RunUntilIdle([] { ShowWindow(AppAbout, Modality::Modal); }).end, RunEnd::Returned);
  EXPECT_EQ(sim::BeepCount(), 2);
  EXPECT_EQ(UnderClicks, 0);
  ASSERT_EQ(sim::WaitSnapshots().size(), 6u);  // one wait per event, a click is two
  // While the About window was up, the window below was drawn inactive: single line,
  // its own colours, no system-menu box.
  const sim::Screen& during = sim::WaitSnapshots().front();
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(during, 0, 0)), "┌");
  EXPECT_EQ(screen_text::AttributeAt(during, 0, 0), 0x17);
  EXPECT_EQ(screen_text::Row(during, 0, 0, 4), "┌───");
  // Afterwards it is active again with its focus where it was.
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(Shown(), 0, 0)), "╔");
  EXPECT_EQ(FocusedControl(UnderWindow), 1);
}

}  // namespace

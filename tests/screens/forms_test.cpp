// The facility's operations on a small test window whose procedures record what ran.
#include <string>
#include <tuple>
#include <vector>

#include "screens/forms/message_box.h"
#include "screens/forms/private/cells/message_box_layout.h"
#include "screens/forms/private/cells/text_wrap.h"
#include "screens/forms/types/capacities.h"
#include "tests/screens/forms_fixture.h"

namespace {

// Written by the handlers below in the order they run. They are plain functions with no test
// object to write to, so the record lives at file level and outlasts a test unless SetUp clears
// it.
std::vector<std::string> Events;
// The value OnUnload leaves in its argument: 0 lets the unload go on, 1 keeps the window loaded.
int16_t CancelToLeave = 0;

void OnLoad(int16_t&) { Events.push_back("load"); }
// The value is recorded before it is overwritten, so the text "unload cancel=0" also tells that
// the facility passes in 0.
void OnUnload(int16_t& cancel) {
  Events.push_back("unload cancel=" + std::to_string(cancel));
  cancel = CancelToLeave;
}
void OnClick(int16_t&) { Events.push_back("click"); }

// A control's index here is the number that the bindings and the tests use: 0 window, 1 label, 2
// list, 3 button, so the order has to stay. Controls are placed from inside the window's border:
// the label at row 1, column 1 of a window at 5, 10 shows on screen row 5 + 1 + 1 = 7, column 10 +
// 1 + 1 = 12.
constexpr ControlDescription kTestControls[] = {
    {.kind = ControlKind::Window, .row = 5, .column = 10, .height = 10, .width = 40,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown | kSystemMenuBox, .name = "Test",
     .text = "Test window", .border_style = WindowBorder::FixedDouble},
    {.kind = ControlKind::Label, .row = 1, .column = 1, .height = 1, .width = 20,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Caption", .text = "first"},
    {.kind = ControlKind::ListBox, .row = 3, .column = 1, .height = 4, .width = 20,
     .tab_position_or_state = 1, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown | kTabStop,
     .name = "List"},
    {.kind = ControlKind::PushButton, .row = 4, .column = 25, .height = 3, .width = 10,
     .tab_position_or_state = 2, .back_colour = TextColour::Blue, .flags = kShown | kTabStop, .name = "Go",
     .text = "&Go"},
};
constexpr EventBinding kTestBindings[] = {
    {0, EventNumber::Loaded, OnLoad},
    {0, EventNumber::Unload, OnUnload},
    {3, EventNumber::Click, OnClick},
};
const WindowDescription TestWindow{kTestControls, kTestBindings};

class FacilityTest : public FormsTest {
 protected:
  // Fresh() does not touch the two file-level variables; a CancelToLeave of 1 kept from an earlier
  // test would stop the unloads in the next one.
  void SetUp() override {
    FormsTest::SetUp();
    Events.clear();
    CancelToLeave = 0;
  }
};

TEST_F(FacilityTest, ShowLoadsFirstAndUnloadRaisesItsEventThenDiscards) {
  ShowWindow(TestWindow, Modality::Modeless);
  EXPECT_EQ(Events, std::vector<std::string>{"load"});
  EXPECT_EQ(LoadedWindowCount(), 1);
  EXPECT_EQ(VisibleWindowCount(), 1);
  EXPECT_TRUE(sim::ScreenTaken());

  // Both a text and a list are changed, so that the load further down can show that neither is
  // carried over.
  SetControlText(TestWindow, 1, "changed");
  AddListItem(TestWindow, 2, "item");
  UnloadWindow(TestWindow);
  EXPECT_EQ(Events, (std::vector<std::string>{"load", "unload cancel=0"}));
  EXPECT_EQ(LoadedWindowCount(), 0);
  EXPECT_FALSE(sim::ScreenTaken());

  // The next load starts again from the description.
  ShowWindow(TestWindow, Modality::Modeless);
  EXPECT_EQ(GetControlText(TestWindow, 1), "first");
  EXPECT_EQ(ListItemCount(TestWindow, 2), 0);
}

TEST_F(FacilityTest, CancelledUnloadKeepsTheWindow) {
  ShowWindow(TestWindow, Modality::Modeless);
  // Set only after the window is shown, and read when the unload event runs: the handler's
  // non-zero value stops the unload, leaving the window visible as well as loaded.
  CancelToLeave = 1;
  UnloadWindow(TestWindow);
  EXPECT_TRUE(IsVisible(TestWindow));
  EXPECT_EQ(LoadedWindowCount(), 1);
}

TEST_F(FacilityTest, UnloadingAWindowThatIsNotLoadedDoesNothing) {
  UnloadWindow(TestWindow);
  // An empty record also shows that the window is not loaded first just to raise its unload event.
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(LoadedWindowCount(), 0);
}

TEST_F(FacilityTest, HideKeepsTextsAndItemsAndGivesTheScreenBack) {
  ShowWindow(TestWindow, Modality::Modeless);
  SetControlText(TestWindow, 1, "kept");
  AddListItem(TestWindow, 2, "one");
  HideWindow(TestWindow);
  EXPECT_FALSE(IsVisible(TestWindow));
  EXPECT_TRUE(IsLoaded(TestWindow));
  // The screen goes back because no window is visible any more, although one is still loaded; the
  // texts and items stay with the loaded window.
  EXPECT_FALSE(sim::ScreenTaken());
  EXPECT_EQ(GetControlText(TestWindow, 1), "kept");
  EXPECT_EQ(GetListItem(TestWindow, 2, 0), "one");
}

// The label's description text is plain; a text set on it is looked at anew, and so is
// the description's text given back: the access key shows, then the text as it stands.
TEST_F(FacilityTest, ALabelShowsTheAccessKeyOfEachTextSetOnIt) {
  ShowWindow(TestWindow, Modality::Modeless);
  // The label's row: screen row 7, from column 12.
  for (const auto& [text, shown, access_column] :
       {std::tuple{"&Marked", "Marked ", 12}, std::tuple{"first", "first  ", -1},
        std::tuple{"two\nlines", "two    ", -1}, std::tuple{"plain &&", "plain &", -1}}) {
    SCOPED_TRACE(text);
    SetControlText(TestWindow, 1, text);
    // Seven cells from the label's first column: "&" takes no cell, so the M of "&Marked" stands
    // in column 12, and "two\nlines" shows one line because the label is one row high.
    EXPECT_EQ(screen_text::Row(Shown(), 7, 12, 7), shown);
    for (int column = 12; column < 19; ++column) {
      const bool access = column == access_column;
      // 0x17 is the label's own light grey on blue, and only an access key may differ from it.
      // With -1 no column matches, so the whole row must be plain, including where the text before
      // it had its key.
      EXPECT_EQ(screen_text::AttributeAt(Shown(), 7, column) != 0x17, access) << column;
    }
  }
}

TEST_F(FacilityTest, ScreenChangesAreRefusedWhileAWindowIsVisible) {
  // The same calls succeed here and fail below, so the visible window is the one thing that
  // decides.
  EXPECT_EQ(SetScreenSize(80, 25), FormsResult::Done);
  EXPECT_EQ(ResetScreenMode(), FormsResult::Done);
  ShowWindow(TestWindow, Modality::Modeless);
  EXPECT_EQ(SetScreenSize(80, 25), FormsResult::InvalidWhenFormsShowing);
  EXPECT_EQ(ResetScreenMode(), FormsResult::InvalidWhenFormsShowing);
  EXPECT_EQ(FormsResultText(FormsResult::InvalidWhenFormsShowing), "Invalid when forms are showing");
  HideWindow(TestWindow);
  // The window is hidden but still loaded: being visible is what counts for the refusal, not being
  // loaded.
  EXPECT_EQ(SetScreenSize(80, 25), FormsResult::Done);
}

TEST_F(FacilityTest, WindowStateOutsideZeroToTwoIsRefusedAndMaximisedCoversTheScreen) {
  ShowWindow(TestWindow, Modality::Modeless);
  EXPECT_EQ(SetWindowState(TestWindow, static_cast<WindowState>(3)), FormsResult::InvalidValue);
  EXPECT_EQ(SetWindowState(TestWindow, static_cast<WindowState>(-1)), FormsResult::InvalidValue);
  // The window's normal place starts at row 5, column 10, so a blank corner shows that the two
  // refused calls left its state alone.
  EXPECT_EQ(screen_text::CharacterAt(Shown(), 0, 0), ' ');
  EXPECT_EQ(SetWindowState(TestWindow, WindowState::Maximised), FormsResult::Done);
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(Shown(), 0, 0)), "╔");
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(Shown(), 24, 79)), "╝");
}

TEST_F(FacilityTest, TextsAreKeptWholeAndOverlongOnesCut) {
  ShowWindow(TestWindow, Modality::Modeless);
  const std::string long_text(capacity::kControlText, 'x');
  SetControlText(TestWindow, 1, long_text);
  EXPECT_EQ(GetControlText(TestWindow, 1), long_text);
  // Read from one column before the label to one column after it: 1 + 20 + 1 = 22 cells. The
  // blanks at both ends show that a text longer than the label does not spill over its edges.
  EXPECT_EQ(screen_text::Row(Shown(), 7, 11, 22), " " + std::string(20, 'x') + " ");
  const std::string too_long(capacity::kControlText + 10, 'y');
  SetControlText(TestWindow, 1, too_long);
  // The ten characters past the capacity are dropped and the rest is kept.
  EXPECT_EQ(GetControlText(TestWindow, 1).size(), capacity::kControlText);
  // Unknown controls and windows that are not loaded read back empty.
  EXPECT_EQ(GetControlText(TestWindow, 40), "");
  UnloadWindow(TestWindow);
  EXPECT_EQ(GetControlText(TestWindow, 1), "");
}

// Alt+letter follows the text the program set, and the letter the text had no longer acts.
TEST_F(FacilityTest, AccessKeyFollowsAChangedCaption) {
  ShowWindow(TestWindow, Modality::Modeless);
  SetControlText(TestWindow, 3, "&Run");
  // "g" was the key of the description's "&Go"; if it still acted, a click would be recorded by
  // the run below.
  sim::QueueCharacter('g', console::kAlt);
  // The run uses up the queued key and stops where the window waits for more, so each key is
  // judged by itself. The window is already loaded, which is why "load" stays a single entry
  // through all three runs.
  EXPECT_EQ(RunUntilIdle([] { RunStartupWindow(TestWindow); }).end, RunEnd::WaitingForInput);
  EXPECT_EQ(Events, std::vector<std::string>{"load"});
  sim::QueueCharacter('r', console::kAlt);
  EXPECT_EQ(RunUntilIdle([] { RunStartupWindow(TestWindow); }).end, RunEnd::WaitingForInput);
  EXPECT_EQ(Events, (std::vector<std::string>{"load", "click"}));
  SetControlText(TestWindow, 3, "&Go");
  sim::QueueCharacter('g', console::kAlt);
  EXPECT_EQ(RunUntilIdle([] { RunStartupWindow(TestWindow); }).end, RunEnd::WaitingForInput);
  EXPECT_EQ(Events, (std::vector<std::string>{"load", "click", "click"}));
}

TEST_F(FacilityTest, ListItemsStayInOrderAndStopAtTheCapacity) {
  ShowWindow(TestWindow, Modality::Modeless);
  // Five items more than the list holds; the extra ones are dropped and the count stays at the
  // capacity.
  for (size_t i = 0; i < capacity::kListItems + 5; ++i) {
    AddListItem(TestWindow, 2, "item " + std::to_string(i));
  }
  EXPECT_EQ(ListItemCount(TestWindow, 2), static_cast<int>(capacity::kListItems));
  EXPECT_EQ(GetListItem(TestWindow, 2, 0), "item 0");
  EXPECT_EQ(GetListItem(TestWindow, 2, 1), "item 1");
  // An index without an item reads back as an empty text.
  EXPECT_EQ(GetListItem(TestWindow, 2, 500), "");
  AddListItem(TestWindow, 1, "not a list");  // a label: ignored
  EXPECT_EQ(ListItemCount(TestWindow, 1), 0);
}

TEST_F(FacilityTest, StartupWindowEndsTheProgramOnceNoWindowIsLoaded) {
  // Queued before the window exists: the key waits in the console until RunStartupWindow has
  // loaded the window and asks for input.
  sim::QueueKey(console::Key::F4, console::kAlt);
  const RunOutcome outcome = RunUntilIdle([] { RunStartupWindow(TestWindow); });
  // Ended, not Returned: once the last window is unloaded the program ends with status 0 instead
  // of going back to the caller.
  EXPECT_EQ(outcome.end, RunEnd::Ended);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_TRUE(sim::IsOpen());
  EXPECT_EQ(Events, (std::vector<std::string>{"load", "unload cancel=0"}));
}

TEST_F(FacilityTest, SetAppearanceRepaintsOnlyWhenTheValueChanges) {
  ShowWindow(TestWindow, Modality::Modeless);
  const int shows = sim::ShowScreenCount();
  SetAppearance(static_cast<int16_t>(AppearanceIndex::FrameBackground), 7);  // the start value
  EXPECT_EQ(sim::ShowScreenCount(), shows);
  SetAppearance(static_cast<int16_t>(AppearanceIndex::FrameBackground), 4);
  EXPECT_EQ(sim::ShowScreenCount(), shows + 1);
  // The upper four bits of an attribute are the background; row 5, column 10 is the window's top
  // left frame cell.
  EXPECT_EQ(screen_text::AttributeAt(Shown(), 5, 10) >> 4, 4);
  SetAppearance(static_cast<int16_t>(AppearanceIndex::FrameBackground), 4);
  EXPECT_EQ(sim::ShowScreenCount(), shows + 1);
  SetAppearance(18, 3);  // no such setting
  SetAppearance(-1, 3);
  EXPECT_EQ(sim::ShowScreenCount(), shows + 1);
}

TEST_F(FacilityTest, MessageBoxTakesTheScreenOverAndGivesItBack) {
  // The key has to be queued first, since ShowMessageBox does not return until the box is closed.
  sim::QueueKey(console::Key::Enter);
  EXPECT_EQ(ShowMessageBox("Hello", MessageBoxStyle::OkOnly, "Title"), 1);
  EXPECT_FALSE(sim::ScreenTaken());
  // No window held the screen beforehand, so the box takes it and releases it itself, once each.
  EXPECT_EQ(sim::TakeScreenCount(), 1);
  EXPECT_EQ(sim::ReleaseScreenCount(), 1);
  EXPECT_EQ(LoadedWindowCount(), 0);
  // A snapshot is kept for each wait for input. With the box already closed, it is the place to
  // see what the box showed.
  ASSERT_EQ(sim::WaitSnapshots().size(), 1u);
  EXPECT_TRUE(screen_text::Shows(sim::WaitSnapshots()[0], "Hello"));
}

// The text area shows the lines the message-box rule breaks the text into at the area's
// width: line ends of each kind, an empty line, a wrapped line without its break blank,
// a word cut where it has no blank, and a text cut at the box's most characters.
TEST_F(FacilityTest, MessageBoxShowsItsTextBrokenByTheMessageBoxRule) {
  const std::string long_word(90, 'w');
  const std::string texts[] = {
      "One\r\nTwo\rThree\n\nFive",
      "A rather long sentence that goes on past the widest text area a message box may have, "
      "and on.",
      long_word + " end",
      std::string(400, 'x'),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.substr(0, 40));
    // Starts the snapshots anew, so that the count of one below belongs to this text alone.
    Fresh();
    sim::QueueKey(console::Key::Enter);
    ShowMessageBox(text, MessageBoxStyle::OkOnly, "Title");
    ASSERT_EQ(sim::WaitSnapshots().size(), 1u);
    const sim::Screen& shown = sim::WaitSnapshots()[0];
    // The expected text is cut at the same length as the box cuts it; otherwise the longest text
    // would give other lines than those shown.
    const std::string_view kept = std::string_view(text).substr(0, capacity::kMessageText);
    const CellRect area = LayOutMessageBox(kept, "Title").text_area;
    const WrappedText lines = WrapText(kept, area.width);
    // The area is exactly as high as the text has lines, so the loop below covers each of its
    // rows.
    ASSERT_EQ(lines.line_count, area.height);
    for (int i = 0; i < lines.line_count; ++i) {
      std::string expected(lines.lines[static_cast<size_t>(i)]);
      // Padding to the area's width makes the comparison cover the blanks after a short line too.
      expected.resize(static_cast<size_t>(area.width), ' ');
      EXPECT_EQ(screen_text::Row(shown, area.row + i, area.column, area.width), expected)
          << "line " << i;
    }
  }
}

TEST_F(FacilityTest, MessageBoxClosesByEveryMeansAsOk) {
  using console::Key;
  // The box is waited on once, and once more where closing takes two events.
  struct Closing {
    const char* name;
    // Called only after Fresh(), so that each script goes to the newly reset console.
    void (*queue)();
    size_t waits;
  } closings[] = {
      {"Enter", [] { sim::QueueKey(Key::Enter); }, 1},
      {"Esc", [] { sim::QueueKey(Key::Escape); }, 1},
      {"space on the focused OK", [] { sim::QueueCharacter(' '); }, 1},
      {"Alt+F4", [] { sim::QueueKey(Key::F4, console::kAlt); }, 1},
      {"system menu, then Enter on Close, its one enabled command",
       [] {
         // Opening the menu ends the first wait and Enter on Close the second, hence two waits.
         sim::QueueCharacter(' ', console::kAlt);
         sim::QueueKey(Key::Enter);
       },
       2},
      {"a click on OK of a one-line box: press, release", [] { sim::QueueClick(12, 40); }, 2},
  };
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.name);
    Fresh();
    closing.queue();
    // Returned means the box closed and gave control back; an input that did not close it would
    // leave the run waiting.
    EXPECT_EQ(RunUntilIdle([] { ShowMessageBox("Hello", MessageBoxStyle::OkOnly, "T"); }).end,
              RunEnd::Returned);
    EXPECT_EQ(sim::WaitSnapshots().size(), closing.waits);
  }
}

TEST_F(FacilityTest, MessageBoxOverAWindowLeavesItVisibleAndInactive) {
  ShowWindow(TestWindow, Modality::Modeless);
  sim::QueueKey(console::Key::Enter);
  ShowMessageBox("Over it", MessageBoxStyle::OkOnly, "");
  // The last snapshot was taken while the box waited for its Enter, before the window became
  // active again.
  const sim::Screen& during = sim::WaitSnapshots().back();
  // The window's frame while the box is up: single line in its own colours.
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(during, 5, 10)), "┌");
  EXPECT_EQ(screen_text::AttributeAt(during, 5, 10), 0x17);
  // The window already held the screen, so the box neither takes it a second time nor releases it
  // on closing.
  EXPECT_EQ(sim::TakeScreenCount(), 1);
  EXPECT_TRUE(sim::ScreenTaken());
  // With the box gone the window is active again and its frame returns to the double line of its
  // description.
  EXPECT_EQ(screen_text::Glyph(screen_text::CharacterAt(Shown(), 5, 10)), "╔");
}

}  // namespace

// Windows over windows: which one looks active, what a change repaints, what the cursor
// and the keys reach, and the painting oracle that every screen test runs under.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/forms/private/event_loop.h"
#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/private/state/paint.h"
#include "screens/forms/private/window_life.h"
#include "screens/forms/types/capacities.h"
#include "tests/screens/forms_fixture.h"

namespace {

int Clicks = 0;
void CountClick(int16_t&) { ++Clicks; }

// A double-framed window with a frame whose caption is wider than the frame, and a
// button; a single-framed window overlapping it.
constexpr ControlDescription kBackControls[] = {
    {.kind = ControlKind::Window, .row = 2, .column = 4, .height = 12, .width = 40,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown | kSystemMenuBox, .text = "Back",
     .border_style = WindowBorder::FixedDouble},
    {.kind = ControlKind::Frame, .row = 1, .column = 1, .height = 4, .width = 10,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::White, .flags = kShown, .text = "Far too wide"},
    {.kind = ControlKind::PushButton, .row = 6, .column = 2, .height = 3, .width = 8,
     .tab_position_or_state = 1, .back_colour = TextColour::Blue, .flags = kShown | kTabStop | kEnterButton,
     .text = "&Go"},
};
constexpr EventBinding kBackBindings[] = {{2, EventNumber::Click, CountClick}};
const WindowDescription Back{kBackControls, kBackBindings};

constexpr ControlDescription kFrontControls[] = {
    {.kind = ControlKind::Window, .row = 8, .column = 30, .height = 8, .width = 30,
     .back_colour = TextColour::Cyan, .fore_colour = TextColour::Black, .flags = kShown | kSystemMenuBox, .text = "Front",
     .border_style = WindowBorder::FixedSingle},
};
const WindowDescription Front{kFrontControls, {}};

// The active window's frame: light grey on blue (the appearance's start values) in
// double lines; an inactive one's: its own colours in single lines.
std::string CornerOf(int row, int column) {
  return screen_text::Glyph(screen_text::CharacterAt(sim::ShownScreen(), row, column));
}

// What is marked for the next painting, an area a string.
std::vector<std::string> DamagedAreas() {
  std::vector<std::string> areas;
  for (const CellRect& area : forms_detail::Facility().damage.Areas()) {
    areas.push_back(std::to_string(area.row) + "," + std::to_string(area.column) + " " +
                    std::to_string(area.height) + "x" + std::to_string(area.width));
  }
  return areas;
}

class WindowStackTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    Clicks = 0;
  }
};

TEST_F(WindowStackTest, AWindowShownAgainTakesTheActiveLookFromTheOneBehind) {
  ShowWindow(Back, Modality::Modeless);
  ShowWindow(Front, Modality::Modeless);
  HideWindow(Front);
  EXPECT_EQ(CornerOf(2, 4), "╔");  // Back is in front again
  ShowWindow(Front, Modality::Modeless);
  EXPECT_EQ(CornerOf(2, 4), "┌");
  EXPECT_EQ(screen_text::AttributeAt(sim::ShownScreen(), 2, 4), 0x17);
}

TEST_F(WindowStackTest, AFrameCaptionWiderThanTheFrameStaysBetweenItsCorners) {
  ShowWindow(Back, Modality::Modeless);
  // The frame stands at row 4, columns 6 to 15; the window's blue inside goes on past it.
  EXPECT_EQ(screen_text::Row(sim::ShownScreen(), 4, 5, 12), " ┌ Far too┐ ");
  SetControlText(Back, 1, "Short");
  EXPECT_EQ(screen_text::Row(sim::ShownScreen(), 4, 5, 12), " ┌ Short ─┐ ");
}

TEST_F(WindowStackTest, AMinimisedWindowsControlsTakeNeitherCursorNorKeys) {
  ShowWindow(Back, Modality::Modeless);
  forms_detail::WindowInstance& back = *forms_detail::FindInstance(Back);
  SetWindowState(Back, WindowState::Minimised);
  EXPECT_EQ(forms_detail::FocusCursorCell().row, -1);
  for (const console::InputEvent& key :
       {console::KeyEvent(console::Key::Enter),
        console::KeyEvent(console::CharacterKey(' ')),
        console::KeyEvent(console::CharacterKey('g'), console::kAlt)}) {
    forms_detail::HandleEvent(key);
  }
  EXPECT_EQ(Clicks, 0);

  SetWindowState(Back, WindowState::Normal);  // restored: the button has the focus and the cursor again
  EXPECT_EQ(back.focus, 2);
  EXPECT_EQ(forms_detail::FocusCursorCell().row, 2 + 1 + 6 + 1);
  forms_detail::HandleEvent(console::KeyEvent(console::Key::Enter));
  EXPECT_EQ(Clicks, 1);
}

TEST_F(WindowStackTest, ActivationRepaintsTheWindowBehindOnlyWhereItsLookChanges) {
  ShowWindow(Back, Modality::Modeless);
  ShowWindow(Front, Modality::Modeless);
  // Clicked, the window behind comes to the front: it repaints where Front covered it and
  // its own frame; Front only its frame.
  forms_detail::Activate(*forms_detail::FindInstance(Back));
  EXPECT_EQ(DamagedAreas(),
            (std::vector<std::string>{"8,30 1x30", "15,30 1x30", "8,30 8x1", "8,59 8x1", "8,30 6x14",
                                      "2,4 1x40", "13,4 1x40", "2,4 12x1", "2,43 12x1"}))
      << "areas beyond the damage's room would be merged into one";
  forms_detail::ShowChanges();
  EXPECT_EQ(screen_text::AttributeAt(sim::ShownScreen(), 8, 59), 0x30);  // Front's own colours
  EXPECT_EQ(CornerOf(2, 4), "╔");
}

TEST_F(WindowStackTest, AWindowLeftInFrontAndAFocusMoveRepaintOnlyWhatChanges) {
  ShowWindow(Back, Modality::Modeless);
  ShowWindow(Front, Modality::Modeless);
  UnloadWindow(Front);  // Back's active look is painted here, as it comes to the front
  forms_detail::WindowInstance& back = *forms_detail::FindInstance(Back);
  forms_detail::Activate(back);
  EXPECT_EQ(DamagedAreas(), std::vector<std::string>{}) << "Back is in front already";

  // The button (rows 9-11, columns 7-14) shows the focus on its caption's line alone.
  forms_detail::FocusOn(back, forms_detail::kNoControl);
  EXPECT_EQ(DamagedAreas(), std::vector<std::string>{"10,8 1x6"});
  forms_detail::ShowChanges();
  EXPECT_EQ(screen_text::Backgrounds(Shown(), {10, 7, 1, 8}), "11111111\n");
  forms_detail::FocusOn(back, 2);
  forms_detail::ShowChanges();
  EXPECT_EQ(screen_text::Row(Shown(), 10, 7, 8), "║  Go  ║");
  EXPECT_EQ(screen_text::Backgrounds(Shown(), {10, 7, 1, 8}), "10000001\n");
}

TEST_F(WindowStackTest, TheLastWindowGoneGivesTheScreenBackWithoutPaintingTheDesktop) {
  ShowWindow(Back, Modality::Modeless);
  const int shows = sim::ShowScreenCount();
  HideWindow(Back);
  EXPECT_EQ(sim::ShowScreenCount(), shows);
  EXPECT_EQ(sim::ReleaseScreenCount(), 1);
  ShowWindow(Back, Modality::Modeless);
  UnloadWindow(Back);
  EXPECT_EQ(sim::ShowScreenCount(), shows + 1);  // the showing only
  EXPECT_EQ(sim::ReleaseScreenCount(), 2);
}

// A window with a label that the window over it covers and one beside it, and that
// window over it, which keeps the cells it covers.
constexpr ControlDescription kUnderControls[] = {
    {.kind = ControlKind::Window, .height = 20, .width = 60, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey,
     .flags = kShown, .text = "Under", .border_style = WindowBorder::FixedSingle},
    {.kind = ControlKind::Label, .row = 5, .column = 10, .height = 1, .width = 12,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown, .text = "&Covered"},
    {.kind = ControlKind::Label, .row = 15, .column = 10, .height = 1, .width = 12,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown, .text = "Beside"},
};
const WindowDescription Under{kUnderControls, {}};
constexpr ControlDescription kOverControls[] = {
    {.kind = ControlKind::Window, .row = 3, .column = 5, .height = 8, .width = 30,
     .back_colour = TextColour::Cyan, .fore_colour = TextColour::Black, .flags = kShown, .text = "Over",
     .border_style = WindowBorder::FixedSingle},
    {.kind = ControlKind::Label, .row = 1, .column = 1, .height = 1, .width = 12,
     .back_colour = TextColour::Cyan, .fore_colour = TextColour::Black, .flags = kShown, .text = "Mine"},
};
const WindowDescription Over{kOverControls, {}};

TEST_F(WindowStackTest, AWindowGoingPutsBackTheCellsItCoveredUnlessWhatLayThereChanged) {
  struct Case {
    const char* change;
    void (*make)();
    bool kept;
    std::string_view covered_label;  // Under's label 1, at row 6 from column 11
    int access_foreground;           // of its "&" letter, or -1: not looked at
  };
  const Case cases[] = {
      {"nothing", [] {}, true, "Covered     ", -1},
      {"the covered label's text", [] { SetControlText(Under, 1, "&Now this"); }, false,
       "Now this    ", -1},
      {"the label beside it", [] { SetControlText(Under, 2, "Elsewhere"); }, true,
       "Covered     ", -1},
      {"the colours", [] { SetAppearance(AppearanceIndex::AccessKeyForeground, TextColour::Yellow); },
       false, "Covered     ", 14},
      {"the window in front, in itself", [] { SetControlText(Over, 1, "Changed"); }, true,
       "Covered     ", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Fresh();
    ShowWindow(Under, Modality::Modeless);
    ShowWindow(Over, Modality::Modeless);
    c.make();
    EXPECT_EQ(forms_detail::Facility().covered.over == forms_detail::FindInstance(Over), c.kept);
    UnloadWindow(Over);  // the oracle compares the screen with Under painted anew
    EXPECT_EQ(screen_text::Row(Shown(), 6, 11, 12), c.covered_label);
    if (c.access_foreground >= 0) {
      EXPECT_EQ(screen_text::AttributeAt(Shown(), 6, 11) & 0x0F, c.access_foreground);
    }
    EXPECT_EQ(forms_detail::Facility().covered.over, nullptr);
  }
}

// One more label than the facility keeps texts for, each showing its description's
// text "Label N" until the program sets another.
constexpr size_t kLabels = capacity::kOwnedTexts + 1;
constexpr std::array<ControlDescription, kLabels + 1> kManyLabels = [] {
  std::array<ControlDescription, kLabels + 1> controls{};
  controls[0] = {.kind = ControlKind::Window, .height = 12, .width = 30, .back_colour = TextColour::Blue,
                 .flags = kShown};
  constexpr std::string_view kTexts = "Label 1Label 2Label 3Label 4Label 5Label 6Label 7Label 8Label 9";
  static_assert(kTexts.size() == 7 * kLabels);
  for (size_t i = 1; i <= kLabels; ++i) {
    controls[i] = {.kind = ControlKind::Label, .row = static_cast<uint8_t>(i), .height = 1,
                   .width = 20, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown,
                   .text = kTexts.substr(7 * (i - 1), 7)};
  }
  return controls;
}();
const WindowDescription ManyLabels{kManyLabels, {}};

TEST_F(WindowStackTest, SetTextsAreKeptWhileThereIsRoomAndTheRoomComesBack) {
  ShowWindow(ManyLabels, Modality::Modeless);
  for (uint8_t i = 1; i <= kLabels; ++i) SetControlText(ManyLabels, i, "set " + std::to_string(i));
  EXPECT_EQ(GetControlText(ManyLabels, 8), "set 8");
  EXPECT_EQ(GetControlText(ManyLabels, 9), "Label 9");  // no room left: not kept
  // A label given its description's text back shows it from the description again.
  SetControlText(ManyLabels, 1, "Label 1");
  SetControlText(ManyLabels, 9, "set 9");
  EXPECT_EQ(GetControlText(ManyLabels, 1), "Label 1");
  EXPECT_EQ(GetControlText(ManyLabels, 9), "set 9");
  EXPECT_EQ(screen_text::Row(sim::ShownScreen(), 9, 0, 6), "set 9 ");
  // Unloading gives every text's room back.
  UnloadWindow(ManyLabels);
  ShowWindow(ManyLabels, Modality::Modeless);
  EXPECT_EQ(GetControlText(ManyLabels, 9), "Label 9");
  for (uint8_t i = 2; i <= kLabels; ++i) SetControlText(ManyLabels, i, "again");
  EXPECT_EQ(GetControlText(ManyLabels, 9), "again");
}

TEST_F(WindowStackTest, TheOracleFindsAChangeThatWasNotRepainted) {
  ShowWindow(Back, Modality::Modeless);
  EXPECT_NO_THROW(paint_oracle::Check("after showing"));
  // A caption changed behind the facility's back: nothing marks it for painting.
  forms_detail::FindInstance(Back)->controls[1].text = "Changed";
  EXPECT_THROW(paint_oracle::Check("after a silent change"), paint_oracle::PaintMismatch);
}

}  // namespace

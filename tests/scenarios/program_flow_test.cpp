// The whole program's flow: how it is left, the closing boxes the findings call for, the
// About window, and the keys of the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/findings.h"
#include "app/summary.h"
#include "app/vovudov.h"
#include "platform/sim/console.h"
#include "platform/sim/report_file.h"
#include "platform/sim/sim_pc.h"
#include "screens/about.h"
#include "screens/forms/forms.h"
#include "tests/support/boxes.h"
#include "tests/support/machines.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_text.h"

namespace {

using console::Key;
using console::kAlt;
using console::kShift;
using namespace scenario;
using Names = std::vector<std::string>;

void QueueKeys(Key key, int times) {
  for (int i = 0; i < times; ++i) sim::QueueKey(key);
}

class ProgramFlow : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachineAndProgram(); }
};

// On a machine where nothing answers: two critical failures, two warnings, the verdict
// and the report note.
const Names kNothingAnswersBoxes = {"main",     "no-xms",  "no-vesa",    "no-mouse",
                                    "no-voyetra", "critical", "report-note"};

TEST_F(ProgramFlow, TheReportNoteShowsWholeToItsSignOff) {
  QueueKeys(Key::Enter, 6);  // Exit, then the five boxes before the note
  ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  ASSERT_EQ(ScreenName(sim::ShownScreen()), "report-note");
  EXPECT_TRUE(screen_text::Shows(sim::ShownScreen(),
                                 "ZOR Support BBS: (503) 555-0199, up to 14400 baud, 8-N-1"));
  EXPECT_TRUE(screen_text::Shows(sim::ShownScreen(),
                                 "Thank you! - The Quillmoor Animation Co. support staff"));
}

TEST_F(ProgramFlow, ExitAndEveryCloseGiveTheSameBoxesAndStatusZero) {
  // The main window is waited on once before Esc and once after it, and once more where
  // leaving takes two events: the open menu, or the press before the release that clicks.
  struct Way {
    const char* name;
    void (*leave)();
    Names main_waits;
  } ways[] = {
      {"Enter on List1 presses Exit", [] { sim::QueueKey(Key::Enter); }, {"main", "main"}},
      {"Alt+X", [] { sim::QueueCharacter('x', kAlt); }, {"main", "main"}},
      {"a click on Exit", [] { sim::QueueClick(9, 72); }, {"main", "main", "main"}},
      {"Alt+F4", [] { sim::QueueKey(Key::F4, kAlt); }, {"main", "main"}},
      {"system menu from the keyboard",
       [] {
         sim::QueueCharacter(' ', kAlt);
         sim::QueueCharacter('c');
       },
       {"main", "main", "main"}},
  };
  const Names closing_boxes = {"no-xms",     "no-vesa",  "no-mouse",
                               "no-voyetra", "critical", "report-note"};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ResetMachineAndProgram();
    sim::QueueKey(Key::Escape);  // does nothing in the main window: it has no Esc button
    way.leave();
    QueueKeys(Key::Enter, 6);
    const RunOutcome outcome = RunProgram();
    EXPECT_EQ(outcome.end, RunEnd::Ended);
    EXPECT_EQ(outcome.status, 0);
    Names expected = way.main_waits;
    expected.insert(expected.end(), closing_boxes.begin(), closing_boxes.end());
    EXPECT_EQ(ScreensWaitedOn(), expected);
    EXPECT_FALSE(IsLoaded(Vovudov));
    EXPECT_EQ(LoadedWindowCount(), 0);
  }
}

TEST_F(ProgramFlow, TheMainWindowIsGoneBeforeTheFirstBox) {
  sim::QueueKey(Key::Enter);
  RunProgram();
  const auto& snapshots = sim::WaitSnapshots();
  ASSERT_EQ(snapshots.size(), 2u);
  EXPECT_FALSE(screen_text::Shows(snapshots[1], "CPU Type:"));
  EXPECT_FALSE(screen_text::Shows(snapshots[1], "ZOR System Diagnosis"));
}

TEST_F(ProgramFlow, BoxesCloseByEnterEscOrTheirSystemMenu) {
  sim::QueueKey(Key::Enter);
  sim::QueueKey(Key::Escape);                 // no-xms
  sim::QueueCharacter(' ', kAlt);             // no-vesa: its system menu ...
  sim::QueueCharacter('c');                   // ... Close
  sim::QueueKey(Key::F4, kAlt);               // no-mouse
  sim::QueueKey(Key::Enter);                  // no-voyetra
  sim::QueueKey(Key::Escape);                 // critical
  sim::QueueKey(Key::Enter);                  // report note
  const RunOutcome outcome = RunProgram();
  EXPECT_EQ(outcome.end, RunEnd::Ended);
  EXPECT_EQ(outcome.status, 0);
  Names names = ScreensWaitedOn();
  Names expected = kNothingAnswersBoxes;
  expected.insert(expected.begin() + 3, "?");  // the box's open system menu covers its text
  EXPECT_EQ(names, expected);
}

struct SummaryCase {
  const char* name;
  void (*build)();
  Names boxes;
};

TEST_F(ProgramFlow, TheClosingBoxesFollowTheFindings) {
  const SummaryCase cases[] = {
      {"no findings, report written", machines::BuildGoodS3Machine,
       {"main", "success", "report-note"}},
      {"only warnings",
       [] {
         machines::BuildGoodS3Machine();
         sim::InstallXmsDriver({.free_kb = 1024});
         sim::InstallReturningMouseRoutine();
         sim::InstallInt7fRoutine(0x1234);
       },
       {"main", "low-memory", "no-mouse", "no-voyetra", "success", "report-note"}},
      {"80286 without XMS",
       [] {
         sim::SetCpu(sim::CpuModel::I80286);
         sim::InstallMouseDriver(0x0820);
         sim::InstallVmpDriver();
         sim::VesaBios bios;
         bios.mode_list = {0x111, 0xFFFF};
         bios.modes = {{0x111, 16, 640, 480}};
         sim::InstallVesaBios(bios);
       },
       {"main", "cpu", "no-xms", "critical", "report-note"}},
      {"VESA without hi-colour modes",
       [] {
         machines::BuildGoodS3Machine();
         sim::InstallVesaBios({});
       },
       {"main", "no-hicolour", "critical", "report-note"}},
      {"no report",
       [] {
         machines::BuildGoodS3Machine();
         sim::SetReportDisk(sim::ReportDisk::CreationFails);
       },
       {"file-error", "main", "success"}},
  };
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetMachineAndProgram();
    c.build();
    QueueKeys(Key::Enter, static_cast<int>(c.boxes.size()));
    const RunOutcome outcome = RunProgram();
    EXPECT_EQ(outcome.end, RunEnd::Ended);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(ScreensWaitedOn(), c.boxes);
  }
}

// The summary puts the frame and button colours back to their start values: the box's
// frame in black on light grey and its focused OK in light grey on black.
TEST_F(ProgramFlow, ClosingBoxesAreDrawnInTheStartColours) {
  sim::SetCpu(sim::CpuModel::I80286);
  sim::QueueKey(Key::Enter);
  RunProgram();
  const auto& snapshots = sim::WaitSnapshots();
  ASSERT_EQ(snapshots.size(), 2u);
  const sim::Screen& box = snapshots[1];
  ASSERT_EQ(ScreenName(box), "cpu");
  // 65 by 10 cells, centred: columns 7 to 71, rows 7 to 16.
  EXPECT_EQ(screen_text::Row(box, 7, 7, 1) + screen_text::Row(box, 16, 71, 1), "┌┘");
  EXPECT_EQ(screen_text::AttributeAt(box, 16, 7), 0x70);
  EXPECT_EQ(screen_text::Row(box, 14, 34, 10), "║   OK   ║");
  EXPECT_EQ(screen_text::AttributeAt(box, 14, 38), 0x07);
}

TEST_F(ProgramFlow, BothVesaBitsGiveOnlyTheNoVesaBox) {
  // Not a finding the diagnosis makes, but the summary must still show one of the two.
  CriticalBits = kCriticalNoVesa | kCriticalNoHiColourMode;
  WarningBits = 0;
  QueueKeys(Key::Enter, 3);
  EXPECT_EQ(RunUntilIdle(RunClosingSummary).end, RunEnd::Returned);
  EXPECT_EQ(ScreensWaitedOn(), (Names{"no-vesa", "critical", "report-note"}));
}

TEST_F(ProgramFlow, TheAboutWindowOpensModallyAndClosesEachWay) {
  machines::BuildGoodS3Machine();
  sim::QueueCharacter('A', kAlt);   // About, by its access key in capitals; the focus moves there
  sim::QueueClick(2, 40);           // outside the About window: refused with a tone
  sim::QueueCharacter('x', kAlt);   // Exit cannot be pressed meanwhile
  sim::QueueKey(Key::Enter);        // Ok: the focus is back on About
  sim::QueueKey(Key::Enter);        // Enter on About presses About
  sim::QueueKey(Key::Escape);       // Ok is also the Esc button
  sim::QueueKey(Key::Tab, kShift);  // About -> Exit
  sim::QueueKey(Key::Tab, kShift);  // -> List1
  sim::QueueKey(Key::Tab, kShift);  // -> About: wraps
  sim::QueueKey(Key::Enter);
  sim::QueueClick(15, 53);          // a click on Ok
  const RunOutcome outcome = RunProgram();
  EXPECT_EQ(outcome.end, RunEnd::WaitingForInput);
  EXPECT_EQ(ScreensWaitedOn(), (Names{"main", "about", "about", "about", "about", "main", "about",
                                      "main", "main", "main", "main", "about", "about", "main"}));
  EXPECT_EQ(sim::BeepCount(), 1);
  EXPECT_TRUE(IsLoaded(Vovudov));
  EXPECT_FALSE(IsLoaded(AppAbout));
  // Each showing is made anew from the description: the screens are the same.
  const auto& snapshots = sim::WaitSnapshots();
  ASSERT_EQ(snapshots.size(), 14u);
  EXPECT_EQ(screen_text::Text(snapshots[1]), screen_text::Text(snapshots[6]));
  EXPECT_EQ(screen_text::Text(snapshots[6]), screen_text::Text(snapshots[11]));
}

// Only the left button presses or chooses: the right and the middle one do nothing, on
// the main window, in About, in a closing box and in an open system menu alike.
TEST_F(ProgramFlow, OnlyTheLeftMouseButtonPresses) {
  using console::MouseButton;
  struct Place {
    const char* name;
    void (*reach)();  // brings the button or the entry up
    int row, column;  // of the button or the entry
    Names left;       // the screens waited on with a left click there
    Names other;      // and with a right or a middle one, which changes nothing
    const char* still_shown;  // what the screen still shows then
  } places[] = {
      {"About on the main window", [] {}, 12, 72, {"main", "main", "about"}, {"main", "main", "main"}, "About"},
      {"Ok in About", [] { sim::QueueCharacter('a', kAlt); }, 15, 53, {"main", "about", "about", "main"},
       {"main", "about", "about", "about"}, "Sales:"},
      {"OK of the closing box", [] { sim::QueueKey(Key::Enter); }, 14, 40,
       {"main", "success", "success", "report-note"}, {"main", "success", "success", "success"}, "passed"},
      // The menu chooses at the press; it covers none of what names the main window.
      {"Close in the main window's system menu", [] { sim::QueueCharacter(' ', kAlt); }, 8, 5,
       {"main", "main", "success", "success"}, {"main", "main", "main", "main"}, "Alt+F4"},
  };
  for (const Place& place : places) {
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
      SCOPED_TRACE(std::string(place.name) + ", button " + std::to_string(int(button)));
      ResetMachineAndProgram();
      machines::BuildGoodS3Machine();
      place.reach();
      sim::QueueClick(place.row, place.column, button);
      EXPECT_EQ(RunProgram().end, RunEnd::WaitingForInput);
      const bool left = button == MouseButton::Left;
      EXPECT_EQ(ScreensWaitedOn(), left ? place.left : place.other) << screen_text::Text(sim::ShownScreen());
      if (!left) {
        EXPECT_TRUE(screen_text::Shows(sim::ShownScreen(), place.still_shown));
      }
      EXPECT_EQ(sim::BeepCount(), 0);
    }
  }
}

// Outside a modal window the mouse is refused with the tone, whichever button it is.
TEST_F(ProgramFlow, EveryMouseButtonOutsideAboutIsRefusedWithTheTone) {
  using console::MouseButton;
  machines::BuildGoodS3Machine();
  sim::QueueCharacter('a', kAlt);
  sim::QueueClick(12, 72, MouseButton::Right);   // About, below the About window
  sim::QueueClick(9, 72, MouseButton::Middle);   // Exit
  sim::QueueClick(9, 72, MouseButton::Left);
  EXPECT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  EXPECT_EQ(sim::BeepCount(), 3);
  EXPECT_TRUE(IsLoaded(AppAbout));
}

TEST_F(ProgramFlow, AScreenChangeIsRefusedWhileTheWindowShows) {
  ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  EXPECT_EQ(SetScreenSize(80, 25), FormsResult::InvalidWhenFormsShowing);
  EXPECT_EQ(ResetScreenMode(), FormsResult::InvalidWhenFormsShowing);
  EXPECT_EQ(FormsResultText(FormsResult::InvalidWhenFormsShowing), "Invalid when forms are showing");
}

}  // namespace

// The main window as the user sees it after the diagnosis: every label at its cell, the
// words that fit in each result label, the list of modes and its scrolling, and colours.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/console.h"
#include "platform/sim/sim_pc.h"
#include "tests/support/machines.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_text.h"

namespace {

using console::Key;
using namespace scenario;
using screen_text::Region;

// Each test sets up the simulated machine and queues its keys first, then calls RunProgram, which
// comes back once the program waits with no input left. Only then is the screen read and compared
// cell by cell with a picture. Anything queued after the run would come too late to affect the
// screen being checked.
class MainWindow : public ::testing::Test {
 protected:
  // Runs before each test body, so a test starts from a reset machine and program and has to
  // install its own hardware. The 8086 test relies on this: it sets only the processor and expects
  // no driver to answer.
  void SetUp() override { ResetMachineAndProgram(); }
};

// Covers text that is longer than its label. The label shows only whole words that fit, so the
// VESA driver ID stops after "from a", 36 characters into a 40-cell label, because the next word
// would run past the edge.
TEST_F(MainWindow, AFair386WithManyModesShowsEveryFindingAtItsCell) {
  machines::BuildFair386();
  // An ASSERT rather than an EXPECT: if the program ended or stopped some other way, the screen
  // comparison below would only add a misleading second failure.
  ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  // The raw string begins with a line break right after its opening parenthesis, so that the
  // picture's first row lines up with the others. The "\n" put in front of the actual text matches
  // that break.
  EXPECT_EQ("\n" + screen_text::Text(sim::ShownScreen()), R"(
╔[≡]                          ZOR System Diagnosis                             ╗
║                                                                              ║
║                CPU Type: 80386 - Ok - Fair                                   ║
║             XMS Version: 3.0                                                 ║
║  Memory Manager Version: 3.149                                               ║
║    Free Extended Memory: 40960000                                            ║
║                                                                              ║
║    Mouse Driver Version: 8.32                                                ║
║    Voyetra Audio Driver: No Voyetra Driver Installed              ╔════════╗ ║
║                                                                   ║  Exit  ║ ║
║          VESA Driver ID: Eighty characters of OEM text from a     ╚════════╝ ║
║     VESA Driver Version: 1.2                                      ┌────────┐ ║
║                                                                   │ About  │ ║
║                                                                   └────────┘ ║
║   Availible Hi-Color VESA Modes:                                             ║
║ ┌───────────────────────────────────────────────────────────────────────────┐║
║ │Mode  10Dh 320 x 200 32,768 Colors, 15 Bit Per Pixel                       ↑║
║ │Mode  10Eh 320 x 200 65,535 Colors, 16 Bit Per Pixel                       █║
║ │Mode  10Fh 320 x 200 65,535 Colors, 16 Bit Per Pixel                       ░║
║ │Mode  110h 640 x 480 32,768 Colors, 15 Bit Per Pixel                       ░║
║ │Mode  111h 640 x 480 65,535 Colors, 16 Bit Per Pixel                       ░║
║ │Mode  113h 800 x 600 32,768 Colors, 15 Bit Per Pixel                       ░║
║ │Mode  114h 800 x 600 65,535 Colors, 16 Bit Per Pixel                       ↓║
║ └───────────────────────────────────────────────────────────────────────────┘║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
}

// The list shows seven lines and this machine yields ten modes, 10Dh to 117h. End therefore moves
// the view down by three: the top line goes from 10Dh to 110h and the bottom line from 114h to
// 117h.
TEST_F(MainWindow, TheListScrollsToItsLastModes) {
  machines::BuildFair386();
  // No Tab is needed first, because the list has the focus when the window opens. The key waits in
  // the queue until the program asks for input after the diagnosis.
  sim::QueueKey(Key::End);
  ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  // Row 16, column 0, 7 rows, 80 columns: just the list's item lines, rows 16 to 22. The scroll
  // bar's block now sits directly above the down arrow. A four-digit width such as 1024 takes up
  // the space after the mode number, hence "116h1024".
  EXPECT_EQ("\n" + screen_text::Text(sim::ShownScreen(), Region{16, 0, 7, 80}), R"(
║ │Mode  110h 640 x 480 32,768 Colors, 15 Bit Per Pixel                       ↑║
║ │Mode  111h 640 x 480 65,535 Colors, 16 Bit Per Pixel                       ░║
║ │Mode  113h 800 x 600 32,768 Colors, 15 Bit Per Pixel                       ░║
║ │Mode  114h 800 x 600 65,535 Colors, 16 Bit Per Pixel                       ░║
║ │Mode  115h 800 x 600 65,535 Colors, 16 Bit Per Pixel                       ░║
║ │Mode  116h1024 x 768 32,768 Colors, 15 Bit Per Pixel                       █║
║ │Mode  117h1024 x 768 65,535 Colors, 16 Bit Per Pixel                       ↓║
)");
}

TEST_F(MainWindow, An8086WhereNothingAnswersShowsTheInitialAndNoDriverTexts) {
  sim::SetCpu(sim::CpuModel::I8086);
  ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  // Labels whose probe finds nothing keep their question marks, while the mouse, Voyetra and VESA
  // ID labels get a "No ..." text. The CPU text is cut after "must", 18 characters into a 22-cell
  // label. With no modes listed, the list has a plain border in place of its scroll bar.
  EXPECT_EQ("\n" + screen_text::Text(sim::ShownScreen()), R"(
╔[≡]                          ZOR System Diagnosis                             ╗
║                                                                              ║
║                CPU Type: 8086 - Error, must                                  ║
║             XMS Version: ?.??                                                ║
║  Memory Manager Version: ?.??                                                ║
║    Free Extended Memory: ?????????                                           ║
║                                                                              ║
║    Mouse Driver Version: No Microsoft Compatible Mouse Installed             ║
║    Voyetra Audio Driver: No Voyetra Driver Installed              ╔════════╗ ║
║                                                                   ║  Exit  ║ ║
║          VESA Driver ID: No VESA Driver Installed                 ╚════════╝ ║
║     VESA Driver Version: ?.??                                     ┌────────┐ ║
║                                                                   │ About  │ ║
║                                                                   └────────┘ ║
║   Availible Hi-Color VESA Modes:                                             ║
║ ┌───────────────────────────────────────────────────────────────────────────┐║
║ │                                                                           │║
║ │                                                                           │║
║ │                                                                           │║
║ │                                                                           │║
║ │                                                                           │║
║ │                                                                           │║
║ │                                                                           │║
║ └───────────────────────────────────────────────────────────────────────────┘║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
}

// The title bar in white on red, the frame in light grey on blue, the buttons' access keys
// in white, from the very first frame on.
TEST_F(MainWindow, TheLoadEventsColoursAreInForceFromTheFirstFrame) {
  machines::BuildFair386();
  ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  // The first frame is drawn before the findings arrive, so its texts can differ from the last
  // frame's. Only colours are compared here, and one expected picture serves both.
  for (const sim::Screen* screen : {&sim::FirstShownScreen(), &sim::ShownScreen()}) {
    SCOPED_TRACE(screen == &sim::FirstShownScreen() ? "the first frame" : "the last frame");
    // Rows 0 and 1, then rows 8 to 15, joined into ten lines: the title bar, the row below it, and
    // the rows holding both buttons. Each cell is one hex digit, its colour number.
    const std::string backgrounds = screen_text::Backgrounds(*screen, Region{0, 0, 2, 80}) +
                                    screen_text::Backgrounds(*screen, Region{8, 0, 8, 80});
    const std::string foregrounds = screen_text::Foregrounds(*screen, Region{0, 0, 2, 80}) +
                                    screen_text::Foregrounds(*screen, Region{8, 0, 8, 80});
    // Red (4) covers columns 4 to 78 of the title row. The corner and the system-menu box in
    // columns 0 to 3, and the right corner in column 79, keep the frame's blue (1).
    EXPECT_EQ("\n" + backgrounds, R"(
11114444444444444444444444444444444444444444444444444444444444444444444444444441
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
11111111111111111111111111111111111111111111111111111111111111111111111111111111
)");
    // Besides the title, only two cells are white (F). The fourth line is screen row 9, where
    // column 72 is the "x" of Exit; the seventh is row 12, where column 70 is the "A" of About.
    EXPECT_EQ("\n" + foregrounds, R"(
7777FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF7
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
777777777777777777777777777777777777777777777777777777777777777777777777F7777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
7777777777777777777777777777777777777777777777777777777777777777777777F777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
77777777777777777777777777777777777777777777777777777777777777777777777777777777
)");
  }
}

}  // namespace

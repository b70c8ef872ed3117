// The text cursor marks the keyboard focus, where no cell shows it (an empty list): the
// painter hands the platform the focused control's cell with every screen.
#include <string>

#include "screens/forms/message_box.h"
#include "screens/vovudov_form.h"
#include "tests/screens/forms_fixture.h"

namespace {

using console::Key;
using namespace VovudovControls;

const WindowDescription Main{kVovudovControls, {}};

class FocusCursorTest : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    SetWindowState(Main, WindowState::Maximised);
    ShowWindow(Main, Modality::Modeless);
    SetWindowState(Main, WindowState::Maximised);
  }
  static void Run() { RunUntilIdle([] { ShowWindow(Main, Modality::Modal); }); }
  static char AtCursor() {
    const sim::CursorCell cursor = sim::Cursor();
    return static_cast<char>(screen_text::CharacterAt(Shown(), cursor.row, cursor.column));
  }
};

TEST_F(FocusCursorTest, RestsOnTheFocusedControl) {
  // The empty list, in its first line (screen row 16, inside the border at column 2).
  Run();
  EXPECT_EQ(sim::Cursor(), (sim::CursorCell{16, 3}));
  // The buttons: the first letter of the caption.
  sim::QueueKey(Key::Tab);
  Run();
  EXPECT_EQ(sim::Cursor(), (sim::CursorCell{9, 71}));
  EXPECT_EQ(AtCursor(), 'E');
  sim::QueueKey(Key::Tab);
  Run();
  EXPECT_EQ(AtCursor(), 'A');
  EXPECT_EQ(sim::Cursor().row, 12);
}

TEST_F(FocusCursorTest, FollowsTheListsCurrentItemAndStaysInsideIt) {
  for (int i = 0; i < 12; ++i) AddListItem(Main, List1, "mode " + std::to_string(i));
  sim::QueueKey(Key::Down);
  sim::QueueKey(Key::Down);
  Run();
  EXPECT_EQ(sim::Cursor(), (sim::CursorCell{18, 3}));
  // The wheel scrolls the current item out of view: the cursor keeps to the list's lines.
  for (int i = 0; i < 5; ++i) sim::QueueWheel(18, 30, console::EventKind::WheelDown);
  Run();
  EXPECT_EQ(sim::Cursor(), (sim::CursorCell{16, 3}));
}

TEST_F(FocusCursorTest, NoneWhileTheSystemMenuIsOpen) {
  sim::QueueCharacter(' ', console::kAlt);
  Run();
  EXPECT_EQ(sim::Cursor().row, -1);
  sim::QueueKey(Key::Escape);
  Run();
  EXPECT_EQ(sim::Cursor(), (sim::CursorCell{16, 3}));
}

TEST_F(FocusCursorTest, OnTheOkOfAMessageBox) {
  RunUntilIdle([] { ShowMessageBox("Hello", MessageBoxStyle::OkOnly, "T"); });
  EXPECT_EQ(AtCursor(), 'O');
}

}  // namespace

// The system menu as a monochrome adapter shows it: the painted colours go through the
// DOS console's mapping to the few attributes such a card has. The disabled entries must
// stay apart from Close, and no cell may vanish, with the program's menu colours and
// with the start values a message box's menu has.
#include <set>
#include <string>

#include "platform/dos/monochrome.h"
#include "screens/forms/private/state/menu_state.h"
#include "screens/vovudov_form.h"
#include "tests/screens/forms_fixture.h"

namespace {

const WindowDescription Main{kVovudovControls, {}};

struct MenuColours {
  TextColour background;
  TextColour foreground;
};

class MonochromeMenuTest : public FormsTest, public ::testing::WithParamInterface<MenuColours> {};

// The mono attributes of one menu row's inside (between the frame's sides).
std::set<uint8_t> RowAttributes(int row, int column) {
  std::set<uint8_t> shown;
  for (int c = column + 1; c < column + kMenuWidth - 1; ++c) {
    shown.insert(dos::MonochromeAttribute(screen_text::AttributeAt(sim::ShownScreen(), row, c)));
  }
  return shown;
}

TEST_P(MonochromeMenuTest, DisabledEntriesDifferFromCloseAndEveryCellShows) {
  SetAppearance(AppearanceIndex::MenuBackground, GetParam().background);
  SetAppearance(AppearanceIndex::MenuForeground, GetParam().foreground);
  SetWindowState(Main, WindowState::Maximised);
  sim::QueueCharacter(' ', console::kAlt);
  RunUntilIdle([] { ShowWindow(Main, Modality::Modal); });

  // The menu hangs below the system-menu box at the window's top left corner.
  const sim::Screen& screen = sim::ShownScreen();
  int top = -1;
  for (int row = 0; row < console::kRows && top < 0; ++row) {
    if (screen_text::Row(screen, row, 0, kMenuWidth).find("Restore") != std::string::npos) top = row - 1;
  }
  ASSERT_GE(top, 0) << screen_text::Text(screen);
  const int close_row = top + 1 + kCloseEntry;
  ASSERT_NE(screen_text::Row(screen, close_row, 0, kMenuWidth).find("Close"), std::string::npos);

  const std::set<uint8_t> close = RowAttributes(close_row, 0);
  for (int entry = 0; entry < kCloseEntry; ++entry) {
    if (kMenuEntries[static_cast<size_t>(entry)].caption.empty()) continue;
    SCOPED_TRACE(std::string(kMenuEntries[static_cast<size_t>(entry)].caption));
    const std::set<uint8_t> disabled = RowAttributes(top + 1 + entry, 0);
    EXPECT_EQ(disabled.size(), 1u);
    EXPECT_EQ(close.count(*disabled.begin()), 0u) << "looks like Close";
  }
  for (int row = top; row < top + kMenuHeight; ++row) {
    for (int column = 0; column < kMenuWidth; ++column) {
      const uint8_t mono = dos::MonochromeAttribute(screen_text::AttributeAt(screen, row, column));
      EXPECT_TRUE(mono == dos::kMonoNormal || mono == dos::kMonoIntense || mono == dos::kMonoReverse)
          << "row " << row << " column " << column;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ProgramAndStartColours, MonochromeMenuTest,
                         ::testing::Values(MenuColours{TextColour::Cyan, TextColour::Black},
                                           MenuColours{TextColour::LightGrey, TextColour::Black}));

}  // namespace

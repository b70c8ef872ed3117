// While the diagnosis runs, each finding is on the screen before the next probe asks the
// machine anything: the screen as the headless console showed it at each interrupt the
// simulated PC received, read at the first interrupt of the following probe.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/console.h"
#include "platform/sim/sim_pc.h"
#include "tests/support/machines.h"
#include "tests/support/program_run.h"
#include "tests/support/screen_text.h"

namespace {

using namespace scenario;

// A result label's place on the screen: the window is maximised, so a control's inside
// row and column are one less than the screen's.
struct LabelCells {
  int row, column, width;
};
constexpr LabelCells kCpu{2, 27, 22}, kXmsVersion{3, 27, 40}, kMemManVer{4, 27, 34},
    kFreeMem{5, 27, 41}, kMouseVer{7, 27, 41}, kVmpDriver{8, 27, 41}, kVesaDriver{10, 27, 40},
    kVesaVersion{11, 27, 40};
constexpr int kFirstListLine = 16;  // the list box's first item line
constexpr int kListColumn = 3;

struct Interrupt {
  uint8_t number;
  uint16_t ax;
};
constexpr Interrupt kXmsDetect{0x2F, 0x4300}, kMouseQuery{0x33, 0x0024},
    kVmpVector{0x21, 0x357F}, kVesaInfo{0x10, 0x4F00};

// The InterruptLog indexes of every interrupt with this number and AX, in order.
std::vector<size_t> Issued(Interrupt wanted) {
  std::vector<size_t> found;
  const auto& log = sim::InterruptLog();
  for (size_t i = 0; i < log.size(); ++i) {
    if (log[i].number == wanted.number && log[i].in.ax == wanted.ax) found.push_back(i);
  }
  return found;
}

// The screen as it stood when interrupt `index` was issued.
sim::Screen ScreenAt(size_t index) {
  sim::Screen shown{};
  for (const sim::ScreenAtInterrupt& entry : sim::ScreensAtInterrupts()) {
    if (entry.interrupt > index) break;
    shown = entry.screen;
  }
  return shown;
}

std::string Shown(const sim::Screen& screen, LabelCells label, const std::string& text) {
  return screen_text::Row(screen, label.row, label.column, static_cast<int>(text.size()));
}

class ShownAtOnce : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetMachineAndProgram();
    machines::BuildGoodS3Machine();
    ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput);
  }
};

TEST_F(ShownAtOnce, EachResultLabelShowsBeforeTheNextProbeRuns) {
  struct Case {
    const char* label;
    LabelCells cells;
    std::string before, after;  // the text while its probe runs, and its finding
    Interrupt probe, next_probe;
  };
  const Case cases[] = {
      {"CPU", kCpu, "unknown", "80486 - Ok", kXmsDetect, kXmsDetect},
      {"XMSVersion", kXmsVersion, "?.??", "3.0", kXmsDetect, kMouseQuery},
      {"MemManVer", kMemManVer, "?.??", "3.149", kXmsDetect, kMouseQuery},
      {"FreeMem", kFreeMem, "?????????", "40960000", kXmsDetect, kMouseQuery},
      {"MouseVer", kMouseVer, "?.??", "8.32", kMouseQuery, kVmpVector},
      {"VmpDriver", kVmpDriver, "unknown", "Available", kVmpVector, kVesaInfo},
      {"VesaDriver", kVesaDriver, "unknown", "S3 Incorporated. Trio64", kVesaInfo,
       {0x10, 0x4F01}},
      {"VesaVersion", kVesaVersion, "?.??", "1.2", kVesaInfo, {0x10, 0x4F01}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::vector<size_t> probe = Issued(c.probe), next = Issued(c.next_probe);
    ASSERT_FALSE(probe.empty() || next.empty());
    // The CPU probe issues no interrupt: its label has its finding from the first on.
    if (c.probe.number != c.next_probe.number || c.probe.ax != c.next_probe.ax) {
      EXPECT_EQ(Shown(ScreenAt(probe.front()), c.cells, c.before), c.before);
    }
    EXPECT_EQ(Shown(ScreenAt(next.front()), c.cells, c.after), c.after);
  }
}

TEST_F(ShownAtOnce, EachListedModeShowsBeforeTheNextModeIsAsked) {
  const std::vector<size_t> queries = Issued({0x10, 0x4F01});
  ASSERT_EQ(queries.size(), 4u);  // 100h (8 bits: not listed), 110h, 111h, 117h
  const std::string first = "Mode  110h 640 x 480 32,768 Colors, 15 Bit Per Pixel";
  const std::string second = "Mode  111h 640 x 480 65,535 Colors, 16 Bit Per Pixel";
  const std::string third = "Mode  117h1024 x 768 65,535 Colors, 16 Bit Per Pixel";
  const auto line = [](const sim::Screen& screen, int item, const std::string& text) {
    return screen_text::Row(screen, kFirstListLine + item, kListColumn, static_cast<int>(text.size()));
  };
  EXPECT_EQ(line(ScreenAt(queries[1]), 0, first), std::string(first.size(), ' '));
  EXPECT_EQ(line(ScreenAt(queries[2]), 0, first), first);
  EXPECT_EQ(line(ScreenAt(queries[2]), 1, second), std::string(second.size(), ' '));
  EXPECT_EQ(line(ScreenAt(queries[3]), 1, second), second);
  // The last one has no probe after it: it is there when the program first waits.
  EXPECT_EQ(line(ScreenAt(queries[3]), 2, third), std::string(third.size(), ' '));
  ASSERT_FALSE(sim::WaitSnapshots().empty());
  EXPECT_EQ(line(sim::WaitSnapshots().front(), 2, third), third);
}

}  // namespace

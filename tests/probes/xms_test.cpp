// The XMS probes against no driver and against drivers with various answers.
#include "probes/xms.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_pc.h"
#include "probes/probe_state.h"

namespace {

// Checks that DetectXmsDriver records a driver's presence and entry point, and that the version
// and memory queries use that shared state. Detection has to come first, since the later queries
// reach the driver by a far call to the stored entry and not by an interrupt. Both the simulated
// PC and the probe state are reset, or an entry found earlier would carry over.
class XmsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPc();
    ResetProbeState();
  }
};

TEST_F(XmsTest, WithoutADriverNothingIsFoundAndTheQueriesWriteNothing) {
  EXPECT_EQ(DetectXmsDriver(), -1);
  EXPECT_EQ(XmsPresent, 0);
  EXPECT_EQ(XmsEntry.segment, 0);
  EXPECT_EQ(XmsEntry.offset, 0);

  // The odd starting values show that the queries return without touching their arguments.
  int16_t version_major = 77, version_minor = 77, revision_major = 77, revision_minor = 77;
  uint16_t free_kb = 1234;
  GetXmsVersion(version_major, version_minor, revision_major, revision_minor);
  GetXmsFreeMemory(free_kb);
  EXPECT_EQ(version_major, 77);
  EXPECT_EQ(version_minor, 77);
  EXPECT_EQ(revision_major, 77);
  EXPECT_EQ(revision_minor, 77);
  EXPECT_EQ(free_kb, 1234);
  EXPECT_TRUE(sim::FarCallLog().empty());
  // The installation check alone was issued; the entry point is not asked for when no driver
  // answers.
  ASSERT_EQ(sim::InterruptLog().size(), 1u);
  EXPECT_EQ(sim::InterruptLog()[0].number, 0x2F);
  EXPECT_EQ(sim::InterruptLog()[0].in.ax, 0x4300);
}

TEST_F(XmsTest, FindsTheDriverAndPassesItsVersionBytesOnUndecoded) {
  sim::InstallXmsDriver({.version = 0x0300, .revision = 0x0395, .entry = {0xC83A, 0x0010}});

  EXPECT_EQ(DetectXmsDriver(), 0);
  // The two results have opposite senses: the function returns 0 for success, while the flag is -1
  // when present and 0 when absent.
  EXPECT_EQ(XmsPresent, -1);
  EXPECT_EQ(XmsEntry.segment, 0xC83A);
  EXPECT_EQ(XmsEntry.offset, 0x0010);
  // One interrupt checks for the driver and a second fetches its entry address.
  EXPECT_EQ(sim::InterruptCount(0x2F), 2);

  int16_t version_major = 0, version_minor = 0, revision_major = 0, revision_minor = 0;
  GetXmsVersion(version_major, version_minor, revision_major, revision_minor);
  EXPECT_EQ(version_major, 3);
  EXPECT_EQ(version_minor, 0);
  EXPECT_EQ(revision_major, 3);
  // 95h is passed on as 149, not as the decimal digits 95.
  EXPECT_EQ(revision_minor, 149);
  // A single call of function 00h supplies both the version and the revision.
  ASSERT_EQ(sim::FarCallLog().size(), 1u);
  EXPECT_EQ(sim::FarCallLog()[0].entry.segment, 0xC83A);
  EXPECT_EQ(sim::FarCallLog()[0].in.ax >> 8, 0x00);
}

TEST_F(XmsTest, FreeMemoryIsTheTotalInDxWhateverTheDriverReports) {
  struct Case {
    uint16_t free_kb;
    uint16_t largest_kb;
    uint8_t error;
  };
  // Total and largest block differ in the first row, so returning the largest block (AX) in place
  // of the total (DX) would fail.
  const Case cases[] = {
      {4096, 3072, 0x00},
      {65535, 65535, 0x00},  // passed on as the 16 bits FFFFh, no sign, no limit
      {0, 0, 0xA0},          // all extended memory allocated: DX = 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free_kb);
    sim::ResetPc();
    ResetProbeState();
    sim::InstallXmsDriver({.free_kb = c.free_kb, .largest_kb = c.largest_kb, .free_error = c.error});
    ASSERT_EQ(DetectXmsDriver(), 0);
    // 999 must be replaced even when the driver reports an error: the A0h row expects 0.
    uint16_t free_kb = 999;
    GetXmsFreeMemory(free_kb);
    EXPECT_EQ(free_kb, c.free_kb);
    ASSERT_EQ(sim::FarCallLog().size(), 1u);
    EXPECT_EQ(sim::FarCallLog()[0].in.ax >> 8, 0x08);
  }
}

}  // namespace

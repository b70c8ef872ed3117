// The sound-driver probe on interrupt 7Fh and the mouse-version query on interrupt 33h,
// against nothing installed, routines that only return, and real drivers.
#include <gtest/gtest.h>

#include <optional>

#include "platform/sim/sim_pc.h"
#include "probes/register_block.h"
#include "probes/software_interrupt.h"
#include "probes/vmp.h"

namespace {

// Runs the two driver queries against a simulated PC and checks both the value they return and the
// interrupts the simulator logged on the way. A case resets the PC, puts a vector, routine or
// driver in place, runs the query and only then reads the log, because a reset starts the log
// afresh.
TEST(DetectVmpDriver, AnEmptyVectorGivesThreeWithoutIssuingTheInterrupt) {
  sim::ResetPc();
  EXPECT_EQ(DetectVmpDriver(), 3);
  EXPECT_EQ(sim::InterruptCount(0x7F), 0);
  EXPECT_EQ(sim::EmptyVectorInterrupts(), 0);
  ASSERT_EQ(sim::InterruptLog().size(), 1u);
  const sim::InterruptRecord& ask = sim::InterruptLog()[0];
  EXPECT_EQ(ask.number, 0x21);
  // DOS function 35h (AH) is asked for vector 7Fh (AL). DOS answers in ES:BX, and both go in as
  // zero.
  EXPECT_EQ(ask.in.ax, 0x357F);
  EXPECT_EQ(ask.in.bx, 0);
  EXPECT_EQ(ask.in.es, 0);
}

TEST(DetectVmpDriver, ReturnsWhateverTheRoutineLeavesInAx) {
  struct Case {
    const char* name;
    std::optional<uint16_t> ax_left;
    int16_t expected;
  };
  // With nullopt the routine leaves AX alone, so the request value 564Dh comes back as the result.
  // FFFFh read as a signed 16-bit number is -1.
  const Case cases[] = {
      {"returns at once", std::nullopt, 0x564D},
      {"answers zero", 0x0000, 0},
      {"something else", 0x0003, 3},
      {"negative", 0xFFFF, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::ResetPc();
    sim::InstallInt7fRoutine(c.ax_left);
    EXPECT_EQ(DetectVmpDriver(), c.expected);
    EXPECT_EQ(sim::InterruptCount(0x7F), 1);
  }
}

TEST(DetectVmpDriver, AVectorWithOnlyOneHalfZeroIsStillARoutine) {
  // The vector counts as empty only when segment and offset are both zero, so D000:0000 and
  // 0000:0500 are both called.
  for (const sim::FarAddress vector : {sim::FarAddress{0xD000, 0x0000}, sim::FarAddress{0x0000, 0x0500}}) {
    SCOPED_TRACE(::testing::Message() << std::hex << vector.segment << ":" << vector.offset);
    sim::ResetPc();
    sim::SetVector(0x7F, vector);  // nothing the sim knows there: it only returns
    EXPECT_EQ(DetectVmpDriver(), 0x564D);
    EXPECT_EQ(sim::InterruptCount(0x7F), 1);
  }
}

TEST(DetectVmpDriver, AVmpDriverAnswersTheDetectRequest) {
  sim::ResetPc();
  sim::InstallVmpDriver();
  EXPECT_EQ(DetectVmpDriver(), 0);
  ASSERT_EQ(sim::InterruptCount(0x7F), 1);
  // The vector query is logged first, so the driver request is the last record.
  const sim::InterruptRecord& request = sim::InterruptLog().back();
  EXPECT_EQ(request.in.ax, 0x564D);
  EXPECT_EQ(request.in.bx, 0xC111);
}

uint16_t MouseVersion() {
  RegisterBlock input{};
  input.AX = 0x0024;
  RegisterBlock output{};
  int16_t interrupt_number = 0x33;
  // BX goes in as zero, so a routine that only returns yields version 0, the same answer as no
  // driver.
  CallSoftwareInterrupt(interrupt_number, input, output);
  return static_cast<uint16_t>(output.BX);
}

TEST(MouseVersionQuery, BxHoldsTheVersionOrZeroForNoDriver) {
  sim::ResetPc();
  sim::InstallMouseDriver(0x0820);
  EXPECT_EQ(MouseVersion(), 0x0820);

  sim::ResetPc();
  sim::InstallMouseDriver(0x0800);
  EXPECT_EQ(MouseVersion(), 0x0800);

  sim::ResetPc();
  sim::InstallReturningMouseRoutine();
  EXPECT_EQ(MouseVersion(), 0);
  EXPECT_EQ(sim::EmptyVectorInterrupts(), 0);
}

TEST(MouseVersionQuery, NothingOnTheVectorStillGivesZero) {
  sim::ResetPc();
  EXPECT_EQ(MouseVersion(), 0);
  EXPECT_EQ(sim::InterruptCount(0x33), 1);
  // Unlike the 7Fh probe, this query does not look at the vector first: the interrupt is issued
  // and lands on an empty vector.
  EXPECT_EQ(sim::EmptyVectorInterrupts(), 1);
}

}  // namespace

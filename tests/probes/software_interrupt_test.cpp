// CallSoftwareInterrupt: which registers a service sees and what comes back, on a test
// routine of its own.
#include "probes/software_interrupt.h"

#include <gtest/gtest.h>

#include "platform/sim/sim_pc.h"

namespace {

// Checks the register traffic of CallSoftwareInterrupt in both directions. The simulator's log
// shows what the service received, and the output block shows what came back. Some tests install a
// lambda on the test interrupt that rewrites the registers, while the others need only the log.
// The fixture resets the PC before each test, so the last log record belongs to the call just
// made.
constexpr uint8_t kTestInterrupt = 0x60;

class SoftwareInterruptTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }

  // The service's view of the registers, as the sim logged them.
  const sim::Registers& LoadedRegisters() {
    // Call this only after an interrupt was issued. It reads the latest record, so in a loop it
    // shows the current pass.
    EXPECT_FALSE(sim::InterruptLog().empty());
    return sim::InterruptLog().back().in;
  }
};

TEST_F(SoftwareInterruptTest, AnOutOfRangeNumberBecomesMinusOneAndIssuesNothing) {
  // 256 is one past the top. 0133h would turn into the valid number 33h if it were merely cut to
  // its low byte, so the whole 16-bit value has to be range-checked.
  for (const int16_t number : {int16_t{256}, int16_t{-1}, int16_t{0x1000}, int16_t{0x0133}}) {
    SCOPED_TRACE(number);
    int16_t interrupt_number = number;
    RegisterBlock input{};
    input.AX = 0x0024;
    // Ten different values make any write to the output visible: AX is the first, DI the seventh,
    // ES the tenth.
    RegisterBlock output{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    CallSoftwareInterrupt(interrupt_number, input, output);
    // The number is passed by reference, and -1 in it is how the caller learns that nothing was
    // issued.
    EXPECT_EQ(interrupt_number, -1);
    EXPECT_TRUE(sim::InterruptLog().empty());
    EXPECT_EQ(output.AX, 1);
    EXPECT_EQ(output.DI, 7);
    EXPECT_EQ(output.ES, 10);
  }
}

TEST_F(SoftwareInterruptTest, TheEndsOfTheRangeAreIssuedAndTheNumberKept) {
  for (const int16_t number : {int16_t{0}, int16_t{255}}) {
    SCOPED_TRACE(number);
    int16_t interrupt_number = number;
    RegisterBlock block{};
    CallSoftwareInterrupt(interrupt_number, block, block);
    EXPECT_EQ(interrupt_number, number);
    ASSERT_FALSE(sim::InterruptLog().empty());
    EXPECT_EQ(sim::InterruptLog().back().number, static_cast<uint8_t>(number));
  }
}

TEST_F(SoftwareInterruptTest, FlagsAreMaskedGoingInAndReturnedWhole) {
  // F0AAh has bits set that the inbound mask removes, so getting it back intact proves that the
  // mask is not applied to the answer.
  sim::InstallRoutine(kTestInterrupt, [](sim::Registers& r) { r.flags = 0xF0AA; });
  int16_t interrupt_number = kTestInterrupt;
  RegisterBlock input{};
  input.Flags = -1;
  RegisterBlock output{};
  CallSoftwareInterrupt(interrupt_number, input, output);
  // FFFFh goes in and 0FD5h arrives: bits 1, 3, 5 and 12 to 15 are cleared.
  EXPECT_EQ(LoadedRegisters().flags, 0x0FD5);
  EXPECT_EQ(static_cast<uint16_t>(output.Flags), 0xF0AA);
}

TEST_F(SoftwareInterruptTest, SegmentFieldsOfMinusOneSelectTheProgramsDataSegment) {
  struct Case {
    int16_t ds, es;
    uint16_t loaded_ds, loaded_es;
  };
  // DS and ES are judged separately, and only -1 is special. Zero is loaded as a real segment 0,
  // and A000h passes through the signed field with its bits unchanged.
  const Case cases[] = {
      {-1, -1, sim::kDataSegment, sim::kDataSegment},
      {0, 0, 0, 0},
      {-1, 0, sim::kDataSegment, 0},
      {0x1234, static_cast<int16_t>(0xA000), 0x1234, 0xA000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.ds << ":" << c.es);
    int16_t interrupt_number = kTestInterrupt;
    RegisterBlock input{};
    input.DS = c.ds;
    input.ES = c.es;
    RegisterBlock output{};
    CallSoftwareInterrupt(interrupt_number, input, output);
    EXPECT_EQ(LoadedRegisters().ds, c.loaded_ds);
    EXPECT_EQ(LoadedRegisters().es, c.loaded_es);
  }
}

TEST_F(SoftwareInterruptTest, TheSameRecordCarriesEveryFieldInAndTheAnswerOut) {
  // A service that answers in every register with values made from all of them.
  sim::InstallRoutine(kTestInterrupt, [](sim::Registers& r) {
    // The answer swaps the registers in pairs: AX with ES, BX with DS, CX with flags, DX with DI
    // and BP with SI. A field that is dropped or lands in the wrong place therefore shows up as a
    // wrong value.
    const sim::Registers in = r;
    r = {.ax = in.es, .bx = in.ds, .cx = in.flags, .dx = in.di, .bp = in.si, .si = in.bp,
         .di = in.dx, .flags = in.cx, .ds = in.bx, .es = in.ax};
  });
  // Flags is 0801h rather than 0808h because the inbound mask 0FD5h would clear bit 3. Both bits
  // of 0801h pass.
  RegisterBlock block{.AX = 0x0101, .BX = 0x0202, .CX = 0x0303, .DX = 0x0404, .BP = 0x0505,
                      .SI = 0x0606, .DI = 0x0707, .Flags = 0x0801, .DS = 0x0909, .ES = 0x0A0A};
  int16_t interrupt_number = kTestInterrupt;
  // One block is input and output at once, so the fields must be loaded before the answer
  // overwrites them.
  CallSoftwareInterrupt(interrupt_number, block, block);

  const sim::Registers& loaded = LoadedRegisters();
  EXPECT_EQ(loaded.ax, 0x0101);
  EXPECT_EQ(loaded.bx, 0x0202);
  EXPECT_EQ(loaded.cx, 0x0303);
  EXPECT_EQ(loaded.dx, 0x0404);
  EXPECT_EQ(loaded.bp, 0x0505);
  EXPECT_EQ(loaded.si, 0x0606);
  EXPECT_EQ(loaded.di, 0x0707);
  EXPECT_EQ(loaded.flags, 0x0801);
  EXPECT_EQ(loaded.ds, 0x0909);
  EXPECT_EQ(loaded.es, 0x0A0A);

  EXPECT_EQ(block.AX, 0x0A0A);
  EXPECT_EQ(block.BX, 0x0909);
  EXPECT_EQ(block.CX, 0x0801);
  EXPECT_EQ(block.DX, 0x0707);
  EXPECT_EQ(block.BP, 0x0606);
  EXPECT_EQ(block.SI, 0x0505);
  EXPECT_EQ(block.DI, 0x0404);
  // 0303h comes back whole, although the inbound mask would have made it 0301h.
  EXPECT_EQ(block.Flags, 0x0303);
  EXPECT_EQ(block.DS, 0x0202);
  EXPECT_EQ(block.ES, 0x0101);
}

}  // namespace

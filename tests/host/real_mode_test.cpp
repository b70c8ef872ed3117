// The host's real-mode layer: no driver answers, and the processor test runs on this
// machine's own flags register without disturbing it.
#include "platform/real_mode.h"

#include <gtest/gtest.h>

#include "platform/flags_register.h"
#include "probes/cpu.h"

namespace {

// The flags the program's own code never changes by itself: trap, interrupt, direction,
// IOPL, nested task, alignment check. The arithmetic flags change with every comparison.
constexpr uint32_t kSystemFlags = 0x0100 | flags::kInterruptEnable | flags::kDirection | 0x7000 |
                                  flags::kAlignmentCheck;

TEST(RealModeHost, AnInterruptOrFarCallChangesNoRegister) {
  const real_mode::Registers sent{0x4300, 2, 3, 4, 5, 6, 7, 0x0202, 9, 10};
  real_mode::Registers regs = sent;
  real_mode::Interrupt(0x2F, regs);
  real_mode::FarCall({0xC83A, 0x0010}, regs);
  EXPECT_EQ(regs.ax, sent.ax);
  EXPECT_EQ(regs.bx, sent.bx);
  EXPECT_EQ(regs.dx, sent.dx);
  EXPECT_EQ(regs.flags, sent.flags);
  EXPECT_EQ(regs.es, sent.es);
}

TEST(RealModeHost, EveryVectorReadsEmpty) {
  for (const uint16_t slot : {uint16_t{0x33 * 4}, uint16_t{0x7F * 4}, uint16_t{0x7F * 4 + 2}}) {
    SCOPED_TRACE(::testing::Message() << "0000h:" << std::hex << slot << "h");
    EXPECT_EQ(real_mode::ReadWord({0, slot}), 0);
    EXPECT_EQ(real_mode::ReadByte({0, slot}), 0);
  }
}

#if defined(__x86_64__) || defined(__i386__)

TEST(RealModeHost, ThisProcessorIsOfThe486ClassAndKeepsItsFlags) {
  // The direction flag set on the way in, so that a probe that loses it shows it. Nothing
  // but the probe runs while it is set: the values are taken first and checked once it is
  // clear again. The alignment-check bit cannot be set here the same way: compiled code may
  // make unaligned accesses, which fault in user mode while it is set, so it enters clear
  // (the simulated processors cover a set one).
  const uint32_t start = real_mode::ToggleEflags(0).before;
  real_mode::WriteFlags(static_cast<uint16_t>((start | flags::kDirection) & 0xFFFF));
  const uint32_t entering = real_mode::ToggleEflags(0).before;
  const CpuClass cpu_class = GetCpuClass();
  const uint32_t leaving = real_mode::ToggleEflags(0).before;
  real_mode::WriteFlags(static_cast<uint16_t>(start & 0xFFFF));

  EXPECT_EQ(cpu_class, CpuClass::I80486);
  EXPECT_NE(entering & flags::kDirection, 0u);
  EXPECT_EQ(entering & flags::kAlignmentCheck, 0u);
  EXPECT_EQ(leaving & kSystemFlags, entering & kSystemFlags);

  // And with the direction flag clear, as compiled code normally runs.
  EXPECT_EQ(GetCpuClass(), CpuClass::I80486);
  EXPECT_EQ(real_mode::ToggleEflags(0).before & kSystemFlags, start & kSystemFlags);
}

// The toggle puts the flags back at once, so the alignment-check bit is never left set.
TEST(RealModeHost, TheAlignmentCheckToggleIsSeenButNotLeftSet) {
  const real_mode::EflagsToggle toggle = real_mode::ToggleEflags(flags::kAlignmentCheck);
  const uint32_t now = real_mode::ToggleEflags(0).before;
  EXPECT_NE(toggle.after & flags::kAlignmentCheck, toggle.before & flags::kAlignmentCheck);
  EXPECT_EQ(now & flags::kAlignmentCheck, toggle.before & flags::kAlignmentCheck);
}

TEST(RealModeHost, WritingFlagsKeepsTheUpperHalf) {
  const uint32_t start = real_mode::ToggleEflags(0).before;
  // The ID bit (21) changes freely in user mode and does nothing by itself.
  constexpr uint32_t kId = 0x200000;
  real_mode::WriteEflags(start ^ kId);
  real_mode::WriteFlags(static_cast<uint16_t>(start & 0xFFFF));
  const uint32_t after = real_mode::ToggleEflags(0).before;
  real_mode::WriteEflags(start);
  EXPECT_EQ(after & kId, (start ^ kId) & kId);
}

#else

TEST(RealModeHost, TheModelProcessorIsOfThe486Class) {
  EXPECT_EQ(GetCpuClass(), CpuClass::I80486);
  EXPECT_EQ(real_mode::ReadFlags(), 0x0202);
}

#endif

}  // namespace

// The processor class on each modelled processor, and the flags register (interrupt,
// direction and alignment-check bits included) handed back as the caller had it.
#include "probes/cpu.h"

#include <gtest/gtest.h>

#include "platform/flags_register.h"
#include "platform/sim/sim_pc.h"

// A failure names the class by its number.
static void PrintTo(CpuClass cpu_class, std::ostream* out) { *out << static_cast<int>(cpu_class); }

namespace {

struct CpuCase {
  const char* name;
  sim::CpuModel model;
  CpuClass expected_class;
  bool has_eflags;
};

const CpuCase kCpus[] = {
    {"8086", sim::CpuModel::I8086, CpuClass::I8086, false},
    {"80286", sim::CpuModel::I80286, CpuClass::I80286, false},
    {"80386", sim::CpuModel::I80386, CpuClass::I80386, true},
    {"80486", sim::CpuModel::I80486, CpuClass::I80486, true},
};

// Flags the caller may hold when the probe runs; the model drops what it cannot hold (the
// alignment-check bit below the 80486, the IOPL bits below the 80386).
const uint32_t kStartFlags[] = {
    0x0002,                                                        // interrupts off
    0x0202,                                                        // interrupts on
    0x0602,                                                        // and counting down
    0x3202,                                                        // IOPL 3
    0x0002 | flags::kAlignmentCheck,                               // alignment check, nothing else
    0x0602 | flags::kAlignmentCheck | 0x00C1,                      // everything at once
};

TEST(GetCpuClass, ClassifiesEachProcessorAndRestoresItsFlags) {
  for (const CpuCase& cpu : kCpus) {
    for (const uint32_t start : kStartFlags) {
      SCOPED_TRACE(::testing::Message() << cpu.name << " starting with flags " << std::hex << start);
      sim::ResetPc();
      sim::SetCpu(cpu.model);
      sim::SetCpuFlags(start);
      const uint32_t before = sim::CpuFlags();

      EXPECT_EQ(GetCpuClass(), cpu.expected_class);

      EXPECT_EQ(sim::CpuFlags(), before);
      const sim::CpuLog log = sim::CpuEvents();
      EXPECT_EQ(log.eflags_on_16_bit_cpu, 0) << "32-bit flag operations on a 16-bit processor";
      EXPECT_EQ(log.eflags_toggles, cpu.has_eflags ? 1 : 0);
      EXPECT_EQ(log.eflags_toggle_interrupts_on, 0) << "interrupts were on while testing EFLAGS";
    }
  }
}

TEST(GetCpuClass, RepeatsTheTestOnEveryCall) {
  sim::ResetPc();
  sim::SetCpu(sim::CpuModel::I80486);
  sim::SetCpuFlags(0x0202);
  EXPECT_EQ(GetCpuClass(), CpuClass::I80486);
  EXPECT_EQ(GetCpuClass(), CpuClass::I80486);
  EXPECT_EQ(sim::CpuEvents().eflags_toggles, 2);
  EXPECT_EQ(sim::CpuFlags(), 0x0202u);
}

}  // namespace

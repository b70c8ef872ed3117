// The conformance program: every group of cases, then the number that failed. Its result
// is the program's exit status, 0 only when no case failed. The host's main and the DOS
// start call it under a C name of its own (a freestanding main is an ordinary function).
#include "tests/toolchain/conformance/report.h"

extern "C" int RunConformance() {
  Report report;
  CheckArithmetic(report);
  CheckCompares(report);
  CheckShifts(report);
  CheckDivision(report);
  CheckControlFlow(report);
  CheckAlgorithms(report);
  CheckMemoryOperands(report);
  report.WriteSummary();
  return report.Failures() == 0 ? 0 : 1;
}

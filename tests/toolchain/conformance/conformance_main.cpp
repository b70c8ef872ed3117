// The conformance program: every group of cases, then the number that failed. It ends
// with status 0 only when none did.
#include "tests/toolchain/conformance/report.h"

int main() {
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

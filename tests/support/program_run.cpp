/*
 * Returns the simulated machine, console, disk and program to their start, then runs the startup
 * window until the queued script is used up. Resetting comes before queuing input, since it
 * empties the script.
 */
#include "tests/support/program_run.h"

#include "app/program_reset.h"
#include "app/vovudov.h"
#include "platform/sim/console.h"
#include "platform/sim/report_file.h"
#include "platform/sim/sim_pc.h"
#include "screens/forms/forms.h"
#include "tests/support/paint_oracle.h"

namespace scenario {

void ResetMachineAndProgram() {
  sim::ResetPc();
  sim::ResetConsole();
  paint_oracle::Install();
  sim::ResetReportFile();
  ResetProgram();
}

RunOutcome RunProgram() {
  return RunUntilIdle([] { RunStartupWindow(Vovudov); });
}

std::string MainWindowText(int control) {
  return std::string(GetControlText(Vovudov, static_cast<uint8_t>(control)));
}

std::string ReportBytes() { return sim::ReportOnDisk().value_or("<none>"); }

std::string ReportOf(std::initializer_list<std::string> rows) {
  std::string bytes;
  for (const std::string& row : rows) bytes += row + "\r\n";
  return bytes;
}

}  // namespace scenario

#pragma once
// Runs the whole program on the simulated PC with the headless screen, from a fresh
// program start, until it waits for input that the script no longer has or ends.
#include <initializer_list>
#include <string>

#include "tests/support/run_until_idle.h"

namespace scenario {

// A fresh machine and a fresh program: the simulated PC as ResetPc leaves it, an empty
// script, a writable disk without a report, every module of the program as at start,
// and the painting oracle watching the screen.
void ResetMachineAndProgram();

// The program's start, RunStartupWindow(Vovudov), with the script queued so far. It never
// returns by itself: RunEnd::Returned is a fault.
RunOutcome RunProgram();

// The text of a control of the main window as the program left it (the window must still
// be loaded, so the program is waiting for input).
std::string MainWindowText(int control);

// The report as the disk holds it, or "<none>" when there is none.
std::string ReportBytes();

// Joins report rows, each followed by CR LF.
std::string ReportOf(std::initializer_list<std::string> rows);

}  // namespace scenario

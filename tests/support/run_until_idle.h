#pragma once
// The one place that turns the headless console's two exceptions back into outcomes: the
// script has run out while the code waits for input, or the process has ended.
#include <functional>

namespace scenario {

enum class RunEnd { Returned, WaitingForInput, Ended };

struct RunOutcome {
  RunEnd end;
  int status;  // the exit status when the process ended, 0 otherwise
};

// Runs `body` until it returns, waits for input the script no longer has, or ends the
// process.
RunOutcome RunUntilIdle(const std::function<void()>& body);

}  // namespace scenario

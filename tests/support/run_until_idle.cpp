/*
 * Runs a body and maps the console's two exceptions to outcomes; any other exception passes
 * through to the caller.
 */
#include "tests/support/run_until_idle.h"

#include "platform/sim/console.h"

namespace scenario {

RunOutcome RunUntilIdle(const std::function<void()>& body) {
  try {
    body();
  } catch (const sim::ScriptExhausted&) {
    return {RunEnd::WaitingForInput, 0};
  } catch (const sim::ProcessEnded& ended) {
    return {RunEnd::Ended, ended.status};
  }
  return {RunEnd::Returned, 0};
}

}  // namespace scenario

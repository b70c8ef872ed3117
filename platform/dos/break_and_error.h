#pragma once
// Ctrl+C, Ctrl+Break and critical errors handled by the program itself for its whole run,
// with DOS's own vectors and break checking put back before it ends.

namespace dos {

void InstallBreakAndErrorHandlers();
// Leaves no break pending for DOS to act on once the program has ended: call it while
// the program may still make DOS calls, right before it ends.
void RestoreBreakAndErrorHandlers();

}  // namespace dos

#pragma once
// Ctrl+C, Ctrl+Break and critical errors handled by the program itself for its whole run,
// with DOS's own vectors put back before it ends.

namespace dos {

void InstallBreakAndErrorHandlers();
void RestoreBreakAndErrorHandlers();

}  // namespace dos

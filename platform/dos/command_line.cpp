// The DOS program ignores its command line, as it always has: a user's habit of typing
// options after a program's name must not stop it.
#include "platform/command_line.h"

namespace command_line {

void Read(int, char**) {}

}  // namespace command_line

#pragma once
// What the program was started with. The Linux build answers --help and --version and
// refuses any other argument, each ending the process before the terminal or the report
// is touched; the DOS program reads no command line. The simulated PC has no program
// start to give arguments to: the tests run the core without one.

namespace command_line {

// Returns only when the program is to run its window.
void Read(int argument_count, char** arguments);

}  // namespace command_line

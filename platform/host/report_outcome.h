#pragma once
// What became of the report, told in one line on the terminal once the program has
// given the screen back: the window that said so is gone by then, and the report lands
// in whatever directory the program happened to be started in.
#include <string_view>

namespace report_outcome {

// The report file's own record of its run: created (or not) as `name` in the current
// directory, and whether a write failed later.
void Created(std::string_view name);
void CreateFailed(std::string_view name);
void WriteFailed();

// The line on standard output: the report's absolute path, or that none could be
// written. Nothing where the program never came to the report.
void Tell();

}  // namespace report_outcome

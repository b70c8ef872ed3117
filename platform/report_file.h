#pragma once
// The report file: created or truncated, written, closed. Every way creation can fail
// gives the same answer; what happens after a failed write is the platform's to keep
// safe (it stops writing and never touches another file).
#include <cstddef>
#include <string_view>

namespace report_file {

enum class CreateResult : unsigned char { Created, Failed };

// Creates `name` in the current directory, or truncates it when it exists and may be
// written. Whichever of these the platform's disk can hold fails, leaving whatever is
// there as it was: a read-only file, a read-only medium, a missing or unwritable
// directory, a directory or a symbolic link of that name. The program creates one file
// a run, with none open; a Create while a file is open may fail.
CreateResult Create(std::string_view name);

// Appends the bytes to the open file. A failure (a full disk) ends the writing: later
// writes do nothing, and so do writes with no file open.
void Write(const char* bytes, size_t count);

// Writes out what is buffered and closes the file; with no file open, nothing.
void Close();

}  // namespace report_file

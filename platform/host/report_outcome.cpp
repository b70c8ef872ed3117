/*
 * Remembers how the latest attempt at the report ended and under which path, and puts that into
 * one line. Created and CreateFailed replace both values, WriteFailed changes only the outcome,
 * and Tell reads them without resetting anything.
 */
#include "platform/host/report_outcome.h"

#include <unistd.h>

#include <climits>
#include <string>

namespace report_outcome {
namespace {

enum class Outcome : unsigned char { NotTried, Written, CutShort, NotCreated };

Outcome outcome = Outcome::NotTried;
std::string path;

// The name joined to the working directory as it is now: the one the report went into.
std::string AbsolutePath(std::string_view name) {
  char directory[PATH_MAX];
  // Without a readable working directory the bare name has to do.
  if (getcwd(directory, sizeof directory) == nullptr) return std::string(name);
  std::string joined = directory;
  // In the root directory the slash is already there.
  if (joined.back() != '/') joined += '/';
  return joined += name;
}

}  // namespace

void Created(std::string_view name) {
  outcome = Outcome::Written;
  path = AbsolutePath(name);
}

void CreateFailed(std::string_view name) {
  outcome = Outcome::NotCreated;
  path = AbsolutePath(name);
}

void WriteFailed() {
  // Only a created report can be cut short; a failed creation stays as recorded, and repeated
  // calls change nothing.
  if (outcome == Outcome::Written) outcome = Outcome::CutShort;
}

void Tell() {
  std::string line;
  switch (outcome) {
    case Outcome::NotTried: return;
    case Outcome::Written: line = "vedudav: the report is in " + path; break;
    case Outcome::CutShort: line = "vedudav: the report in " + path + " is incomplete: writing it failed"; break;
    case Outcome::NotCreated: line = "vedudav: no report could be written: " + path + " could not be created"; break;
  }
  line += '\n';
  [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line.data(), line.size());
}

}  // namespace report_outcome

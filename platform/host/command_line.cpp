// The Linux build's command line: --help and --version, as every terminal program
// answers them, and nothing else. Both write to standard output and end the process
// before the terminal is taken or the report replaced; any other argument is refused
// with one line, so that a mistyped option never runs the diagnosis over an old report.
#include "platform/command_line.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace command_line {
namespace {

constexpr int kRefusedStatus = 2;
// An argument is shown no longer than this, and only its printable ASCII.
constexpr size_t kLongestShownArgument = 64;

constexpr const char kUsage[] =
    "Usage: vedudav [--help | --version]\n"
    "\n"
    "Tells whether a PC can run the ZOR animation builder and player: it checks the\n"
    "processor, the XMS driver and free extended memory, the mouse driver, the Voyetra\n"
    "sound driver and the VESA BIOS, shows the findings in an 80x25 window in this\n"
    "terminal, writes them to VEDUDAV.TXT in the current directory (replacing an older\n"
    "report) and explains each problem in a message box when you leave. On Linux no DOS\n"
    "driver answers; VEDUDAV.EXE, the DOS program, diagnoses a real PC.\n"
    "\n"
    "Keys: Tab and Shift+Tab move the focus, the arrows and Page Up/Down scroll the\n"
    "list, Enter presses the focused button or closes a box, Esc closes About and the\n"
    "boxes, Alt+X is Exit, Alt+A About, Alt+Space the system menu, Alt+F4 Close; the\n"
    "mouse clicks the buttons and its wheel scrolls. Ctrl+C leaves at once.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The manual page vedudav(1) tells the rest: the report, the exit statuses, and\n"
    "what the terminal needs.\n";

void WriteAll(int fd, const std::string& text) {
  const char* at = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t written = write(fd, at, left);
    if (written <= 0) return;
    at += written;
    left -= static_cast<size_t>(written);
  }
}

[[noreturn]] void Answer(const std::string& text) {
  WriteAll(STDOUT_FILENO, text);
  std::exit(0);
}

// Control characters in an argument must not drive the terminal they are shown on.
[[noreturn]] void Refuse(const char* argument) {
  std::string shown;
  for (const char* c = argument; *c != '\0' && shown.size() < kLongestShownArgument; ++c) {
    shown += *c >= 0x20 && *c < 0x7F ? *c : '?';
  }
  WriteAll(STDERR_FILENO, "vedudav: unknown argument \"" + shown + "\"; vedudav --help lists the options\n");
  std::exit(kRefusedStatus);
}

}  // namespace

void Read(int argument_count, char** arguments) {
  if (argument_count <= 1) return;
  const bool help = std::strcmp(arguments[1], "--help") == 0;
  const bool version = std::strcmp(arguments[1], "--version") == 0;
  if (argument_count == 2 && help) Answer(kUsage);
  if (argument_count == 2 && version) Answer("vedudav " VEDUDAV_VERSION "\n");
  // The first argument that is not an option alone.
  Refuse(help || version ? arguments[2] : arguments[1]);
}

}  // namespace command_line

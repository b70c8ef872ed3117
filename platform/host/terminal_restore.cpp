#include "platform/host/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace terminal_restore {
namespace {

termios saved_modes{};
bool modes_saved = false;
// The undo bytes live in a fixed buffer: a signal handler may read it at any moment.
std::array<char, 256> undo_bytes{};
volatile sig_atomic_t undo_length = 0;
volatile sig_atomic_t restoring = 0;

constexpr std::array<int, 10> kSignals = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV,
                                           SIGBUS, SIGFPE,  SIGILL, SIGABRT, SIGTRAP};

void OnSignal(int signal_number) {
  if (restoring == 0) {
    restoring = 1;
    const sig_atomic_t length = undo_length;
    if (length > 0) {
      [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, undo_bytes.data(), static_cast<size_t>(length));
    }
    RestoreModes();
  }
  // The handler was reset to the default on entry: the signal ends the process as it
  // would have without the program, once this handler returns and unblocks it.
  raise(signal_number);
}

}  // namespace

void SaveModes() { modes_saved = tcgetattr(STDIN_FILENO, &saved_modes) == 0; }

void RestoreModes() {
  if (modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &saved_modes);
}

void SetUndoBytes(std::string bytes) {
  undo_length = 0;
  const size_t length = std::min(bytes.size(), undo_bytes.size());
  std::memcpy(undo_bytes.data(), bytes.data(), length);
  undo_length = static_cast<sig_atomic_t>(length);
}

void InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kSignals) {
    struct sigaction previous {};
    // A signal the invoking shell ignores (nohup's SIGHUP) stays ignored.
    if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    sigaction(signal_number, &action, nullptr);
  }
}

void ScreenEnded() { undo_length = 0; }

}  // namespace terminal_restore

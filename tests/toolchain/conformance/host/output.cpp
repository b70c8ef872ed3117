// The conformance program's output on the host: standard output, lines ended by "\n".
#include <unistd.h>

#include "tests/toolchain/conformance/report.h"

extern "C" void WriteOutput(const char* text, uint16_t length) {
  while (length > 0) {
    const ssize_t written = write(STDOUT_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length = static_cast<uint16_t>(length - written);
  }
}

extern "C" void WriteLineEnd() { WriteOutput("\n", 1); }

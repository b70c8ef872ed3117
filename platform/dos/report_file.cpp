// The report file through DOS handle calls. Function 3Ch creates or truncates and fails
// by itself on a read-only file, a write-protected or read-only disk, a directory of
// that name or a missing path, which is every failure the program has to report. The
// path and the bytes lie in the program's own segment, which DS already is, so each call
// takes AX to DX alone.
#include "platform/report_file.h"

#include "platform/dos/bios_call.h"
#include "platform/flags_register.h"

namespace report_file {
namespace {

constexpr uint16_t kCreate = 0x3C00;  // CX = 0: ordinary attributes
constexpr uint16_t kWrite = 0x4000;
constexpr uint16_t kClose = 0x3E00;
constexpr size_t kLongestName = 80;

enum class FileState : uint8_t { Closed, Open, WriteFailed };

FileState state = FileState::Closed;
uint16_t handle = 0;

uint16_t Offset(const void* pointer) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(pointer)); }

}  // namespace

CreateResult Create(std::string_view name) {
  if (state != FileState::Closed || name.empty() || name.size() > kLongestName) return CreateResult::Failed;
  char path[kLongestName + 1];
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\0') return CreateResult::Failed;
    path[i] = name[i];
  }
  path[name.size()] = '\0';
  const dos::CallRegisters regs = dos::Call(dos::kDos, kCreate, 0, 0, Offset(path));
  if (regs.flags & flags::kCarry) return CreateResult::Failed;
  handle = regs.ax;
  state = FileState::Open;
  return CreateResult::Created;
}

void Write(const char* bytes, size_t count) {
  // DOS moves at most 65535 bytes a call; a report line is far shorter, but a longer
  // write is cut into pieces rather than truncated.
  while (state == FileState::Open && count > 0) {
    const uint16_t piece = count > 0xFFFF ? 0xFFFF : static_cast<uint16_t>(count);
    const dos::CallRegisters regs = dos::Call(dos::kDos, kWrite, handle, piece, Offset(bytes));
    // An error, or fewer bytes written than asked (a full disk), ends the writing.
    if ((regs.flags & flags::kCarry) || regs.ax != piece) {
      state = FileState::WriteFailed;
      return;
    }
    bytes += piece;
    count -= piece;
  }
}

void Close() {
  if (state == FileState::Closed) return;
  dos::CallOnly(dos::kDos, kClose, handle);
  state = FileState::Closed;
}

}  // namespace report_file

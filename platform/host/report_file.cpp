// The report file on a POSIX file system. Creation never follows a symbolic link and never
// writes to anything but a regular file, and a file without any write permission bit is
// read-only for every user, root included: the open then fails and leaves it untouched.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/report_file.h"
#include "platform/host/report_outcome.h"

namespace {

int report_fd = -1;
bool write_failed = false;
char buffer[4096];
size_t buffered = 0;

constexpr int kOpenFlags = O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;

void FailClosed() {
  if (report_fd >= 0) close(report_fd);
  report_fd = -1;
}

// Writes all of `count` bytes or remembers the failure; after a failure nothing more is
// written, so the file keeps the lines the disk took.
void WriteOut(const char* bytes, size_t count) {
  while (count > 0 && !write_failed) {
    const ssize_t written = write(report_fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      write_failed = true;
      report_outcome::WriteFailed();
      return;
    }
    bytes += written;
    count -= static_cast<size_t>(written);
  }
}

void Flush() {
  if (report_fd >= 0 && buffered > 0) WriteOut(buffer, buffered);
  buffered = 0;
}

}  // namespace

namespace report_file {

CreateResult Create(std::string_view name) {
  FailClosed();
  write_failed = false;
  buffered = 0;
  const std::string path(name);

  // A new file is made with ordinary permissions; an existing one is opened without
  // truncation until it has been seen to be a writable regular file.
  bool created = true;
  int fd = open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    fd = open(path.c_str(), kOpenFlags);
  }
  if (fd < 0) {
    report_outcome::CreateFailed(name);
    return CreateResult::Failed;
  }
  report_fd = fd;

  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      (!created && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) ||
      (!created && ftruncate(fd, 0) != 0)) {
    FailClosed();
    report_outcome::CreateFailed(name);
    return CreateResult::Failed;
  }
  // Back to blocking writes now that it is known to be a regular file.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  report_outcome::Created(name);
  return CreateResult::Created;
}

void Write(const char* bytes, size_t count) {
  if (report_fd < 0) return;
  while (count > 0) {
    if (buffered == sizeof buffer) Flush();
    const size_t room = sizeof buffer - buffered;
    const size_t part = count < room ? count : room;
    std::memcpy(buffer + buffered, bytes, part);
    buffered += part;
    bytes += part;
    count -= part;
  }
}

void Close() {
  if (report_fd < 0) return;
  Flush();
  close(report_fd);
  report_fd = -1;
}

}  // namespace report_file

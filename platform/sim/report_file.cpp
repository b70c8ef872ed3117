/*
 * Keeps the report as an optional byte string shared by the test controls and the report_file
 * calls: a successful Create empties and opens it, Write appends while it is open, and Close
 * leaves the bytes readable.
 */
#include "platform/sim/report_file.h"

#include "platform/report_file.h"

namespace sim {
namespace {
ReportDisk disk = ReportDisk::Writable;
std::optional<std::string> on_disk;
bool open = false;
int create_calls = 0;
}  // namespace

void ResetReportFile() {
  disk = ReportDisk::Writable;
  on_disk.reset();
  open = false;
  create_calls = 0;
}
void SetReportDisk(ReportDisk new_disk) { disk = new_disk; }
void SetExistingReport(std::string bytes) { on_disk = std::move(bytes); }
std::optional<std::string> ReportOnDisk() { return on_disk; }
bool ReportIsOpen() { return open; }
int ReportCreateCalls() { return create_calls; }

}  // namespace sim

namespace report_file {

CreateResult Create(std::string_view name) {
  ++sim::create_calls;
  // Failure returns before the stored bytes change, so an earlier report survives; the attempt is
  // still counted.
  if (name != "VEDUDAV.TXT" || sim::disk == sim::ReportDisk::CreationFails) {
    return CreateResult::Failed;
  }
  sim::on_disk = std::string();
  sim::open = true;
  return CreateResult::Created;
}

void Write(const char* bytes, size_t count) {
  // While open is true, on_disk holds a string, because Create sets both and ResetReportFile
  // clears both; bytes written while closed are dropped.
  if (sim::open) sim::on_disk->append(bytes, count);
}

void Close() { sim::open = false; }

}  // namespace report_file

#pragma once
// The simulated PC's disk for the report: one file kept in memory, which a test can make
// impossible to create (a read-only file, a write-protected drive). report_file.cpp
// answers platform/report_file.h from it; this header adds what a test sets and reads.
#include <optional>
#include <string>

namespace sim {

enum class ReportDisk : unsigned char { Writable, CreationFails };

// No report on the disk, creation allowed.
void ResetReportFile();
void SetReportDisk(ReportDisk disk);
// A report already on the disk from an earlier run.
void SetExistingReport(std::string bytes);

// The bytes of the report as the disk holds them, if any.
std::optional<std::string> ReportOnDisk();
bool ReportIsOpen();
int ReportCreateCalls();

}  // namespace sim

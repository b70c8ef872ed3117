#pragma once
// The report VEDUDAV.TXT: its fixed rows, and the three operations the diagnosis uses.
// Every row ends with CR LF; nothing is cut, wrapped or added.
#include <string_view>

#include "platform/report_file.h"

namespace report_rows {
constexpr std::string_view kFileName = "VEDUDAV.TXT";
constexpr std::string_view kRule =
    "---------------------------------------------------------------------------";
constexpr std::string_view kTitle =
    "> > > ZOR HARDWARE/SOFTWARE DIAGNOSIS UTILITY VERSION 1.00 < < <";
constexpr std::string_view kCpu = "CPU Type = ";
constexpr std::string_view kXmsVersion = "XMS Version=";
constexpr std::string_view kMemoryManager = "Extended Memory Manager Version=";
constexpr std::string_view kFreeMemory = "Free Extended Memory=";
// What the XMS rows and the VESA version row hold when no driver answered.
constexpr std::string_view kUnknown = "?.??";
constexpr std::string_view kMouse = "Mouse Driver Version=";
constexpr std::string_view kVoyetraInstalled = "Voyetra Driver=Installed";
constexpr std::string_view kVoyetraNone = "Voyetra Driver=None";
constexpr std::string_view kVesaDriver = "Vesa Driver=";
constexpr std::string_view kVesaVersion = "Vesa Driver Version=";
constexpr std::string_view kNone = "None";
constexpr std::string_view kNoHiColourModes = "Hi-Color Vesa Modes=None";
constexpr std::string_view kAllPassed = "Success...All tests passed.";
// Deliberately "occured", in both rows: support reads reports as they are, byte for byte.
constexpr std::string_view kWarnings = "One or more warnings occured!";
constexpr std::string_view kCriticalErrors = "One or more critical errors occured!";
static_assert(kRule.size() == 75);
}  // namespace report_rows

// Creates or truncates the report in the current directory.
report_file::CreateResult OpenReport();

// Writes one row, `prefix` immediately followed by `text`, then CR LF. Does nothing once
// NoReport is set.
void WriteReportRow(std::string_view prefix, std::string_view text = {});

// Closes the report unless NoReport is set.
void CloseReport();

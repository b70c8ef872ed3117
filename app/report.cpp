#include "app/report.h"

#include "app/findings.h"

report_file::CreateResult OpenReport() { return report_file::Create(report_rows::kFileName); }

void WriteReportRow(std::string_view prefix, std::string_view text) {
  if (NoReport) return;
  // One write where the row fits the buffer, as every row of the program does: on DOS
  // each write is a call of the system.
  char row[128];
  const size_t length = prefix.size() + text.size();
  if (length + 2 <= sizeof row) {
    // An empty view may have no data at all, which a block move must not be handed.
    if (!prefix.empty()) __builtin_memcpy(row, prefix.data(), prefix.size());
    if (!text.empty()) __builtin_memcpy(row + prefix.size(), text.data(), text.size());
    __builtin_memcpy(row + length, "\r\n", 2);
    return report_file::Write(row, length + 2);
  }
  report_file::Write(prefix.data(), prefix.size());
  report_file::Write(text.data(), text.size());
  report_file::Write("\r\n", 2);
}

void CloseReport() {
  if (!NoReport) report_file::Close();
}

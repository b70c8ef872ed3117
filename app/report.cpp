#include "app/report.h"

#include "app/findings.h"
#include "platform/report_file.h"

ReportOpen OpenReport() {
  return report_file::Create(report_rows::kFileName) == report_file::CreateResult::Created
             ? ReportOpen::Opened
             : ReportOpen::Failed;
}

void WriteReportRow(std::string_view prefix, std::string_view text) {
  if (NoReport) return;
  report_file::Write(prefix.data(), prefix.size());
  report_file::Write(text.data(), text.size());
  report_file::Write("\r\n", 2);
}

void CloseReport() {
  if (!NoReport) report_file::Close();
}

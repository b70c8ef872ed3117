#include "app/report.h"

#include <gtest/gtest.h>

#include <string>

#include "app/findings.h"
#include "platform/sim/report_file.h"

namespace {

// A row is its prefix, its text and CR LF, however it reaches the file: in one write
// where it fits the row buffer, in three where it is longer than any row the program makes.
TEST(WriteReportRow, WritesPrefixTextAndLineEndWhole) {
  const std::string long_text(300, 'x');
  struct Case {
    std::string prefix, text;
  } cases[] = {{"CPU Type: ", "386"},         {"", ""},
               {"VESA OEM: ", long_text},     {long_text, "y"},
               {std::string(63, 'p'), std::string(63, 't')},  // the longest that fits
               {std::string(63, 'p'), std::string(64, 't')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefix.size() + c.text.size());
    sim::ResetReportFile();
    NoReport = false;
    ASSERT_EQ(OpenReport(), report_file::CreateResult::Created);
    WriteReportRow(c.prefix, c.text);
    WriteReportRow("next ", "row");
    CloseReport();
    EXPECT_EQ(sim::ReportOnDisk(), c.prefix + c.text + "\r\nnext row\r\n");
  }
}

}  // namespace

// The host's report file in a scratch directory: created or truncated, and every unsafe or
// read-only case refused without touching what is there, and the line that tells the user
// afterwards where the report is.
#include "platform/report_file.h"

#include <fcntl.h>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/report_outcome.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Each test works in its own fresh directory, made the process's working directory because Create
// is given a bare file name. Expected paths start from dir_, so they hold even after a test has
// moved elsewhere.
class ReportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable array, which afterwards holds the
    // real name.
    char pattern[] = "/tmp/vedudav-report-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_cwd_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    // Gives the owner's rights back in case a test ended while the directory was unwritable;
    // remove_all could not delete its entries otherwise.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // What report_outcome::Tell writes to standard output.
  std::string ToldLine() const {
    const fs::path told = dir_ / "told";
    // Text already buffered has to go to the real standard output before descriptor 1 is
    // redirected, or it would end up in the captured file. Tell's line must in turn have reached
    // the descriptor by the time it returns, since descriptor 1 is switched back right after.
    fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int file = open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    close(file);
    report_outcome::Tell();
    dup2(saved, STDOUT_FILENO);
    close(saved);
    return Read(told);
  }
  // canonical resolves symbolic links on the way to the scratch directory, as where /tmp is itself
  // a link, so the path matches the one the system reports for the working directory.
  std::string ReportPath() const { return (fs::canonical(dir_) / "VEDUDAV.TXT").string(); }
  fs::path dir_, old_cwd_;
};

TEST_F(ReportFileTest, CreatesANewFileWithOrdinaryPermissions) {
  ASSERT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Created);
  report_file::Write("abc\r\n", 5);
  report_file::Close();
  EXPECT_EQ(Read("VEDUDAV.TXT"), "abc\r\n");
  const auto perms = fs::status("VEDUDAV.TXT").permissions();
  EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(ToldLine(), "vedudav: the report is in " + ReportPath() + "\n");
}

TEST_F(ReportFileTest, ALongerOldReportIsReplacedWhole) {
  // Without truncation the file would still be 10000 bytes long, with only its first five
  // replaced.
  WriteFile("VEDUDAV.TXT", std::string(10000, 'x'));
  ASSERT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Created);
  report_file::Write("new\r\n", 5);
  report_file::Close();
  EXPECT_EQ(Read("VEDUDAV.TXT"), "new\r\n");
}

TEST_F(ReportFileTest, WritesMoreThanOneBufferInOrder) {
  std::string expected;
  ASSERT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Created);
  // The lines are 48 to 50 bytes long, 24890 bytes in all.
  for (int i = 0; i < 500; ++i) {
    const std::string line = "line " + std::to_string(i) + std::string(40, '-') + "\r\n";
    report_file::Write(line.data(), line.size());
    expected += line;
  }
  report_file::Close();
  EXPECT_EQ(Read("VEDUDAV.TXT"), expected);
}

TEST_F(ReportFileTest, AReadOnlyFileIsRefusedAndKeptEvenForRoot) {
  WriteFile("VEDUDAV.TXT", "old report\r\n");
  // Root may open a file for writing whatever its mode, so for root the refusal has to come from
  // looking at the permission bits.
  fs::permissions("VEDUDAV.TXT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Failed);
  // Write and Close after a failed Create must do nothing, and must leave the failure in place for
  // the line told below.
  report_file::Write("x", 1);
  report_file::Close();
  EXPECT_EQ(Read("VEDUDAV.TXT"), "old report\r\n");
  EXPECT_EQ(ToldLine(), "vedudav: no report could be written: " + ReportPath() + " could not be created\n");
}

TEST_F(ReportFileTest, ASymbolicLinkIsNeverFollowed) {
  WriteFile("elsewhere.txt", "precious\n");
  fs::create_symlink("elsewhere.txt", "VEDUDAV.TXT");
  EXPECT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Failed);
  EXPECT_EQ(Read("elsewhere.txt"), "precious\n");
  fs::remove("VEDUDAV.TXT");
  // Now the link dangles: creating through it would make missing.txt appear.
  fs::create_symlink("missing.txt", "VEDUDAV.TXT");
  EXPECT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Failed);
  EXPECT_FALSE(fs::exists("missing.txt"));
}

TEST_F(ReportFileTest, ADirectoryOrFifoOfThatNameFails) {
  fs::create_directory("VEDUDAV.TXT");
  EXPECT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Failed);
  fs::remove("VEDUDAV.TXT");
  ASSERT_EQ(mkfifo("VEDUDAV.TXT", 0666), 0);
  // Opening a FIFO for writing normally waits for a reader, so a Create that did so would hang the
  // test.
  EXPECT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Failed);
}

TEST_F(ReportFileTest, AnUnwritableOrMissingDirectoryFails) {
  // Permission bits do not stop root, so this half is skipped for it.
  if (geteuid() != 0) {
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Failed);
    fs::permissions(dir_, fs::perms::owner_all);
  }
  fs::current_path(old_cwd_);
  const fs::path gone = dir_ / "gone";
  fs::create_directory(gone);
  fs::current_path(gone);
  // The working directory itself is removed, so no file can be created under a relative name.
  fs::remove(gone);
  EXPECT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Failed);
  fs::current_path(dir_);
}

TEST_F(ReportFileTest, ACharacterDeviceOfThatNameIsRefused) {
  fs::current_path("/dev");
  // Any user may normally write to /dev/null, so permissions alone would not refuse it; its file
  // type must.
  EXPECT_EQ(report_file::Create("null"), report_file::CreateResult::Failed);
  fs::current_path(dir_);
}

// A file-size limit makes writes fail the way a full disk does.
TEST_F(ReportFileTest, AFullDiskStopsTheWritingAndKeepsWhatWasWritten) {
  ASSERT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Created);
  struct rlimit old_limit {};
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  small.rlim_cur = 4096;
  // SIGXFSZ would end the process by default; ignored, it lets the write fail with an error
  // instead. Only the soft limit is lowered, so it can be raised again afterwards.
  auto* old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string line(100, 'r');
  for (int i = 0; i < 200; ++i) report_file::Write(line.data(), line.size());
  report_file::Close();
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  const std::string bytes = Read("VEDUDAV.TXT");
  // Of the 20000 bytes sent, 40 whole rows and 96 bytes of the next fit under the limit.
  EXPECT_EQ(bytes.size(), 4096u);
  EXPECT_EQ(bytes, std::string(4096, 'r'));
  EXPECT_EQ(ToldLine(), "vedudav: the report in " + ReportPath() + " is incomplete: writing it failed\n");
  // The layer is usable again for the next report.
  ASSERT_EQ(report_file::Create("VEDUDAV.TXT"), report_file::CreateResult::Created);
  report_file::Write("ok\r\n", 4);
  report_file::Close();
  EXPECT_EQ(Read("VEDUDAV.TXT"), "ok\r\n");
  EXPECT_EQ(ToldLine(), "vedudav: the report is in " + ReportPath() + "\n");
}

}  // namespace

// The diagnosis on a table of simulated machines: the result labels, List1, the bits and the
// report each machine must give.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/diagnosis.h"
#include "app/findings.h"
#include "app/vovudov.h"
#include "platform/sim/console.h"
#include "platform/sim/report_file.h"
#include "platform/sim/sim_pc.h"
#include "screens/forms/forms.h"
#include "screens/vovudov_form.h"
#include "tests/support/machines.h"
#include "tests/support/program_run.h"

namespace {

using namespace scenario;
namespace controls = VovudovControls;

// Runs the whole program on simulated machines and compares everything the diagnosis leaves
// behind: window labels, list rows, critical and warning bits, and the report's exact bytes. A
// test starts from the bare machine of the reset or builds the good S3 one, changes some hardware,
// and runs the program until it waits for input. Results are read after that, from the simulator
// and from program globals, so a further machine in the same test needs ResetMachineAndProgram
// first.
const std::string kRule(75, '-');
const std::string kTitle = "> > > ZOR HARDWARE/SOFTWARE DIAGNOSIS UTILITY VERSION 1.00 < < <";

// The text may be at most 80 characters long, since the count of spaces is an unsigned difference.
std::string Padded(const std::string& oem) { return oem + std::string(80 - oem.size(), ' '); }

// The result labels, as the good S3 machine gives them.
struct Labels {
  // Version words appear as two decimal bytes: 0820h is 8.32 and 0395h is 3.149. Free memory is in
  // bytes, so 40960000 stands for 40000 KB.
  std::string cpu = "80486 - Ok", xms = "3.0", manager = "3.149", free_mem = "40960000",
              mouse = "8.32", vmp = "Available", vesa = Padded("S3 Incorporated. Trio64"),
              vesa_version = "1.2";
};

Labels NothingAnswers() {
  // The processor label keeps its default, because the bare machine still reports an 80486.
  Labels labels;
  labels.xms = "?.??";
  labels.manager = "?.??";
  labels.free_mem = "?????????";
  labels.mouse = "No Microsoft Compatible Mouse Installed";
  labels.vmp = "No Voyetra Driver Installed";
  labels.vesa = "No VESA Driver Installed";
  labels.vesa_version = "?.??";
  return labels;
}

// The width takes four columns with no separator of its own, which is why 1024 touches the h of
// 117h while 640 has a space before it.
const std::vector<std::string> kS3Modes = {
    "Mode  110h 640 x 480 32,768 Colors, 15 Bit Per Pixel",
    "Mode  111h 640 x 480 65,535 Colors, 16 Bit Per Pixel",
    "Mode  117h1024 x 768 65,535 Colors, 16 Bit Per Pixel"};

// Every mode-information query the run issued, in order.
std::vector<sim::InterruptRecord> ModeQueries() {
  std::vector<sim::InterruptRecord> queries;
  for (const sim::InterruptRecord& record : sim::InterruptLog()) {
    // Int 10h also carries the controller query 4F00h, so the function number is checked as well
    // as the interrupt. Records are copied, so the result does not depend on the log afterwards.
    if (record.number == 0x10 && record.in.ax == 0x4F01) queries.push_back(record);
  }
  return queries;
}

// One row of the machine table, with the change to make and everything expected from it. The build
// step runs last, so a driver it installs takes the place of the good machine's.
struct MachineCase {
  const char* name;
  std::function<void()> build;  // on top of the good machine, or of a bare one
  bool start_from_good_machine;
  Labels labels;
  std::vector<std::string> modes;
  uint16_t critical, warning;
};

class Diagnosis : public ::testing::Test {
 protected:
  void SetUp() override { ResetMachineAndProgram(); }

  // The program does not end by itself here: a good run stops when it waits for a key. A failed
  // ASSERT leaves only this helper, and the calling test carries on with its own checks.
  void Run() { ASSERT_EQ(RunProgram().end, RunEnd::WaitingForInput); }

  void ExpectLabels(const Labels& labels) {
    EXPECT_EQ(MainWindowText(controls::CPU), labels.cpu);
    EXPECT_EQ(MainWindowText(controls::XMSVersion), labels.xms);
    EXPECT_EQ(MainWindowText(controls::MemManVer), labels.manager);
    EXPECT_EQ(MainWindowText(controls::FreeMem), labels.free_mem);
    EXPECT_EQ(MainWindowText(controls::MouseVer), labels.mouse);
    EXPECT_EQ(MainWindowText(controls::VmpDriver), labels.vmp);
    EXPECT_EQ(MainWindowText(controls::VesaDriver), labels.vesa);
    EXPECT_EQ(MainWindowText(controls::VesaVersion), labels.vesa_version);
  }

  static std::vector<std::string> ListItems() {
    std::vector<std::string> items;
    // The items are copied into strings so that a whole list can be compared at once, including
    // its order and length.
    for (int i = 0; i < ListItemCount(Vovudov, controls::List1); ++i) {
      items.emplace_back(GetListItem(Vovudov, controls::List1, i));
    }
    return items;
  }
};

TEST_F(Diagnosis, EachMachineGivesItsLabelsModesAndBits) {
  // The labels are taken by value, so each row alters its own copy and the shared good set stays
  // as it is.
  const auto with = [](Labels labels, auto change) {
    change(labels);
    return labels;
  };
  const Labels good;
  // Memory is low below 3000 KB: 2999 * 1024 = 3070976 gives the warning and 3000 * 1024 = 3072000
  // does not. 65535 KB gives 67107840, which needs more than 16 bits. A driver that fails function
  // 08h with DX 0 counts as low memory, not as missing XMS. A mouse or Voyetra routine that merely
  // returns counts as no driver, and a VBE without usable modes sets a different critical bit from
  // no VBE at all.
  const MachineCase cases[] = {
      {"everything present", [] {}, true, good, kS3Modes, 0, 0},
      {"nothing answers", [] {}, false, NothingAnswers(), {}, kCriticalNoXms | kCriticalNoVesa,
       kWarningNoMouse | kWarningNoVmp},
      {"8086 without XMS", [] { sim::SetCpu(sim::CpuModel::I8086); }, false,
       with(NothingAnswers(), [](Labels& l) { l.cpu = "8086 - Error, must 386+"; }), {},
       kCriticalProcessor | kCriticalNoXms | kCriticalNoVesa, kWarningNoMouse | kWarningNoVmp},
      {"80286", [] { sim::SetCpu(sim::CpuModel::I80286); }, true,
       with(good, [](Labels& l) { l.cpu = "80286 - Error, must 386+"; }), kS3Modes,
       kCriticalProcessor, 0},
      {"80386", [] { sim::SetCpu(sim::CpuModel::I80386); }, true,
       with(good, [](Labels& l) { l.cpu = "80386 - Ok - Fair Performance"; }), kS3Modes, 0, 0},
      {"2999 KB free", [] { sim::InstallXmsDriver({.free_kb = 2999}); }, true,
       with(good, [](Labels& l) { l.manager = "3.149"; l.free_mem = "3070976"; }), kS3Modes, 0,
       kWarningLowMemory},
      {"3000 KB free", [] { sim::InstallXmsDriver({.free_kb = 3000}); }, true,
       with(good, [](Labels& l) { l.free_mem = "3072000"; }), kS3Modes, 0, 0},
      {"65535 KB free", [] { sim::InstallXmsDriver({.free_kb = 65535}); }, true,
       with(good, [](Labels& l) { l.free_mem = "67107840"; }), kS3Modes, 0, 0},
      {"XMS 2.00 failing function 08h with DX 0",
       [] { sim::InstallXmsDriver({.version = 0x0200, .revision = 0x0206, .free_kb = 0,
                                   .largest_kb = 0, .free_error = 0xA0}); },
       true, with(good, [](Labels& l) { l.xms = "2.0"; l.manager = "2.6"; l.free_mem = "0"; }),
       kS3Modes, 0, kWarningLowMemory},
      {"mouse FF01h", [] { sim::InstallMouseDriver(0xFF01); }, true,
       with(good, [](Labels& l) { l.mouse = "255.1"; }), kS3Modes, 0, 0},
      {"mouse driver answering 0000h", [] { sim::InstallMouseDriver(0x0000); }, true,
       with(good, [](Labels& l) { l.mouse = "No Microsoft Compatible Mouse Installed"; }),
       kS3Modes, 0, kWarningNoMouse},
      {"int 33h routine that only returns", [] { sim::InstallReturningMouseRoutine(); }, true,
       with(good, [](Labels& l) { l.mouse = "No Microsoft Compatible Mouse Installed"; }),
       kS3Modes, 0, kWarningNoMouse},
      {"int 7Fh routine leaving AX alone", [] { sim::InstallInt7fRoutine(std::nullopt); }, true,
       with(good, [](Labels& l) { l.vmp = "No Voyetra Driver Installed"; }), kS3Modes, 0,
       kWarningNoVmp},
      {"no VBE", [] { sim::InstallVesaBios({.info_ax = 0x014F}); }, true,
       with(good, [](Labels& l) { l.vesa = "No VESA Driver Installed"; l.vesa_version = "?.??"; }),
       {}, kCriticalNoVesa, 0},
      {"VBE with an empty mode list", [] { sim::InstallVesaBios({.version = 0x0200}); }, true,
       with(good, [](Labels& l) { l.vesa = Padded("VESA BIOS"); l.vesa_version = "2.0"; }), {},
       kCriticalNoHiColourMode, 0},
  };
  for (const MachineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this reset, bits, list rows and drivers of the previous row would still be there. It
    // must come before the machine is built, as it clears the hardware too.
    ResetMachineAndProgram();
    if (c.start_from_good_machine) machines::BuildGoodS3Machine();
    c.build();
    Run();
    ExpectLabels(c.labels);
    EXPECT_EQ(ListItems(), c.modes);
    // The masks are compared for equality, so a bit too many fails just like a missing one.
    EXPECT_EQ(CriticalBits, c.critical);
    EXPECT_EQ(WarningBits, c.warning);
    EXPECT_FALSE(NoReport);
  }
}

TEST_F(Diagnosis, AGoodMachineWritesTheWholeReport) {
  machines::BuildGoodS3Machine();
  Run();
  // The report has its own wording: the Voyetra driver is Available in the window but Installed
  // here. The mode rows stand between the VESA version and the closing rule, and the success line
  // appears because no bit is set.
  EXPECT_EQ(ReportBytes(),
            ReportOf({kRule, kTitle, kRule, "CPU Type = 80486 - Ok", "XMS Version=3.0",
                      "Extended Memory Manager Version=3.149", "Free Extended Memory=40960000",
                      "Mouse Driver Version=8.32", "Voyetra Driver=Installed",
                      "Vesa Driver=" + Padded("S3 Incorporated. Trio64"), "Vesa Driver Version=1.2",
                      kS3Modes[0], kS3Modes[1], kS3Modes[2], kRule,
                      "Success...All tests passed."}));
  // The file must be closed by the time the program waits for input.
  EXPECT_FALSE(sim::ReportIsOpen());
}

TEST_F(Diagnosis, AMachineWhereNothingAnswersWritesTheNoDriverRowsAndBothVerdicts) {
  Run();
  EXPECT_EQ(ReportBytes(),
            ReportOf({kRule, kTitle, kRule, "CPU Type = 80486 - Ok", "XMS Version=?.??",
                      "Extended Memory Manager Version=?.??", "Free Extended Memory=?.??",
                      "Mouse Driver Version=None", "Voyetra Driver=None", "Vesa Driver=None",
                      "Vesa Driver Version=?.??", kRule, "One or more warnings occured!",
                      "One or more critical errors occured!"}));
  // Nothing answered on int 7Fh, so it was never issued, and no mode was queried.
  EXPECT_EQ(sim::InterruptCount(0x7F), 0);
  EXPECT_TRUE(ModeQueries().empty());
}

TEST_F(Diagnosis, AVesaBiosWithoutHiColourModesWritesRow13AndOnlyWarnings) {
  sim::InstallXmsDriver({.free_kb = 2999});
  sim::VesaBios bios = machines::S3Trio64Bios();
  bios.mode_list = {0x100, 0x101, 0xFFFF};
  // Both modes have 8 bits per pixel, so the BIOS has a mode list but nothing in it counts as
  // hi-colour.
  bios.modes = {{0x100, 8, 640, 400}, {0x101, 8, 640, 480}};
  sim::InstallVesaBios(bios);
  Run();
  // Lacking a hi-colour mode is a critical finding, so both verdict lines are expected. The
  // Hi-Color row takes the place of the mode rows.
  EXPECT_EQ(ReportBytes(),
            ReportOf({kRule, kTitle, kRule, "CPU Type = 80486 - Ok", "XMS Version=3.0",
                      "Extended Memory Manager Version=3.149", "Free Extended Memory=3070976",
                      "Mouse Driver Version=None", "Voyetra Driver=None",
                      "Vesa Driver=" + Padded("S3 Incorporated. Trio64"), "Vesa Driver Version=1.2",
                      "Hi-Color Vesa Modes=None", kRule, "One or more warnings occured!",
                      "One or more critical errors occured!"}));
  EXPECT_EQ(CriticalBits, kCriticalNoHiColourMode);
  EXPECT_EQ(WarningBits, kWarningLowMemory | kWarningNoMouse | kWarningNoVmp);
}

TEST_F(Diagnosis, TheModeListIsReadWhereverTheBiosPutsIt) {
  machines::BuildGoodS3Machine();
  sim::VesaBios bios = machines::S3Trio64Bios();
  // The list now lies in the same buffer that the controller query fills, so it must still be
  // intact when the diagnosis walks it.
  bios.mode_list_place = sim::ModeListPlace::InInfoBlock;
  bios.mode_list = {0x10E, 0x111, 0xFFFF};
  // 320 x 200 is listed as well: the colour depth decides, not the resolution.
  bios.modes = {{0x10E, 16, 320, 200}, {0x111, 16, 640, 480}};
  sim::InstallVesaBios(bios);
  Run();
  EXPECT_EQ(ListItems(), (std::vector<std::string>{
                             "Mode  10Eh 320 x 200 65,535 Colors, 16 Bit Per Pixel",
                             "Mode  111h 640 x 480 65,535 Colors, 16 Bit Per Pixel"}));
}

TEST_F(Diagnosis, ModesAreJudgedFromTheRecordAsTheQueryLeftIt) {
  machines::BuildGoodS3Machine();
  sim::VesaBios bios = machines::S3Trio64Bios();
  // 101h is refused and writes nothing: the record still holds 111h's answer, so 101h is
  // listed with 111h's resolution. 102h is refused right after an 8-bit mode: skipped.
  bios.mode_list = {0x111, 0x101, 0x100, 0x102, 0x1234, 0xFFFF};
  // 101h and 102h have no entry, so the BIOS refuses them. 1234h has 15 bits and is accepted, and
  // its row comes without the Mode prefix.
  bios.modes = {{0x111, 16, 640, 480}, {0x100, 8, 640, 400}, {0x1234, 15, 800, 600}};
  sim::InstallVesaBios(bios);
  Run();
  EXPECT_EQ(ListItems(), (std::vector<std::string>{
                             "Mode  111h 640 x 480 65,535 Colors, 16 Bit Per Pixel",
                             "Mode  101h 640 x 480 65,535 Colors, 16 Bit Per Pixel",
                             "1234h 800 x 600 32,768 Colors, 15 Bit Per Pixel"}));
  // The end marker is never queried; every other word is.
  const std::vector<sim::InterruptRecord> queries = ModeQueries();
  for (const sim::InterruptRecord& record : queries) {
    SCOPED_TRACE(::testing::Message() << "the query of mode " << std::hex << record.in.cx << "h");
    EXPECT_NE(record.in.cx, 0xFFFF);
    // The record that the BIOS fills must lie in the program's data segment.
    EXPECT_EQ(record.in.es, sim::kDataSegment);
    // Joined by OR, the registers give 0 only if each of them is 0. DI is left out because it
    // carries the record's offset, and AX, CX and ES have their own values.
    EXPECT_EQ(record.in.bx | record.in.dx | record.in.bp | record.in.si | record.in.ds |
                  record.in.flags,
              0);
  }
  // Six words are in the list and the last is the end marker, which leaves five queries, the
  // refused modes included.
  EXPECT_EQ(queries.size(), 5u);
}

TEST_F(Diagnosis, TheOemTextIsShownAndReportedAtItsFullEightyCharacters) {
  machines::BuildGoodS3Machine();
  const std::string exactly_80(80, 'Q');
  // The ! is the 80th character, so it must be kept while everything after it is dropped.
  const std::string longer = std::string(79, 'L') + "!-past-the-end";
  struct OemCase {
    std::string bytes;
    sim::OemEnd end;
    std::string shown;
  } cases[] = {{exactly_80, sim::OemEnd::ZeroByte, exactly_80},
               {longer, sim::OemEnd::NoZeroByte, longer.substr(0, 80)},
               {"", sim::OemEnd::ZeroByte, std::string(80, ' ')}};
  for (const OemCase& c : cases) {
    SCOPED_TRACE("OEM text \"" + c.bytes + "\"" +
                 (c.end == sim::OemEnd::ZeroByte ? " and its zero byte" : " without a zero byte"));
    // Each text needs a fresh program and machine, as the window and the report are both read
    // after the run.
    ResetMachineAndProgram();
    machines::BuildGoodS3Machine();
    sim::VesaBios bios = machines::S3Trio64Bios();
    bios.oem_string = c.bytes;
    bios.oem_end = c.end;
    sim::InstallVesaBios(bios);
    Run();
    EXPECT_EQ(MainWindowText(controls::VesaDriver), c.shown);
    // The line breaks on both sides prove that the row is exactly 80 characters of text, with
    // trailing spaces neither trimmed nor added.
    EXPECT_NE(ReportBytes().find("\r\nVesa Driver=" + c.shown + "\r\n"), std::string::npos);
  }
}

TEST_F(Diagnosis, AModeListWithoutEndMarkerEndsAfterOneSegment) {
  machines::BuildGoodS3Machine();
  sim::VesaBios bios = machines::S3Trio64Bios();
  // One hi-colour mode, then the segment's zeros, all refused, with no FFFFh anywhere:
  // mode 0 is judged from 110h's record again and again until the segment has been read.
  bios.mode_list = {0x110};
  // Starting at offset 0, a segment of 65536 bytes holds 32768 two-byte entries, which is where
  // the reading has to stop.
  bios.mode_list_address = {0x3000, 0x0000};
  sim::InstallVesaBios(bios);
  Run();
  EXPECT_EQ(ModeQueries().size(), 32768u);
  // The hi-colour mode 110h was found, so a list without an end marker is not a critical finding
  // in itself.
  EXPECT_EQ(CriticalBits, 0);
  // Every mode reached the report; the list keeps the 128 items its storage holds.
  const std::string report = ReportBytes();
  size_t rows = 0;
  // The phrase occurs once in each mode row, so counting it counts the rows. The search resumes
  // one past the last hit, or it would find the same place forever.
  for (size_t at = report.find("Bit Per Pixel"); at != std::string::npos;
       at = report.find("Bit Per Pixel", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, 32768u);
  EXPECT_EQ(ListItemCount(Vovudov, controls::List1), 128);
}

TEST_F(Diagnosis, AReportThatCannotBeCreatedIsExplainedOnceAndTheRunGoesOn) {
  machines::BuildGoodS3Machine();
  // The earlier report is there to prove that a failed creation leaves its contents alone.
  sim::SetExistingReport("old report, read-only\r\n");
  sim::SetReportDisk(sim::ReportDisk::CreationFails);
  // The key has to be queued before the run, because the box is shown and closed while the program
  // is running.
  sim::QueueKey(console::Key::Enter);  // closes the failure box
  Run();
  EXPECT_TRUE(NoReport);
  EXPECT_EQ(ReportBytes(), "old report, read-only\r\n");
  // One attempt for the whole run: the rows that follow do not try to create the file again.
  EXPECT_EQ(sim::ReportCreateCalls(), 1);
  // Default labels are those of the good machine, so losing the report must change neither the
  // window nor the findings.
  ExpectLabels(Labels{});
  EXPECT_EQ(ListItems(), kS3Modes);
  EXPECT_EQ(CriticalBits, 0);
  EXPECT_EQ(WarningBits, 0);
}

}  // namespace

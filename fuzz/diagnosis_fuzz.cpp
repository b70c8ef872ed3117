// The whole program's start on a simulated PC whose every answer comes from the input:
// the processor model and its flags, the registers each interrupt hands back, the XMS
// driver's answers, memory anywhere (the OEM text, mode lists of any length and content,
// even the vector table), the mode-information records, and whether the report can be
// created. The run must end, waiting in the main window; its labels, List1, the report
// and CriticalBits and WarningBits must hold only what the diagnosis's rules allow.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/diagnosis.h"
#include "app/findings.h"
#include "app/vovudov.h"
#include "fuzz/fuzz_input.h"
#include "platform/sim/console.h"
#include "platform/sim/report_file.h"
#include "platform/sim/sim_pc.h"
#include "probes/vesa.h"
#include "screens/forms/forms.h"
#include "screens/forms/types/capacities.h"
#include "screens/vovudov_form.h"
#include "tests/support/program_run.h"

namespace {

using real_mode::FarAddress;
using real_mode::Registers;

// ---- The machine ------------------------------------------------------------------------

struct Region {
  FarAddress at;
  std::string_view bytes;
};

struct Machine {
  std::vector<Region> regions;
  FarAddress xms_entry{};
  bool xms_installed = false;
};

FarAddress Offset(FarAddress address, uint16_t by) {
  return {address.segment, static_cast<uint16_t>(address.offset + by)};
}

// A pointer a BIOS might hand out: anywhere, into memory the input filled, into the
// caller's own block, or into the program's mode-information buffer.
FarAddress PickPointer(fuzz::Input& in, const Machine& machine, FarAddress block) {
  switch (in.Choose(4)) {
    case 0: {
      const uint16_t segment = in.Word();
      return {segment, in.Word()};
    }
    case 1:
      if (!machine.regions.empty()) {
        return Offset(machine.regions[in.Choose(static_cast<unsigned>(machine.regions.size()))].at, in.Byte());
      }
      return {0, 0};
    case 2:
      return Offset(block, in.Byte());
    default:
      return real_mode::AddressOf(ModeInfoBuffer.data(), ModeInfoBuffer.size());
  }
}

void SetAll(fuzz::Input& in, Registers& r) {
  r.ax = in.Word();
  r.bx = in.Word();
  r.cx = in.Word();
  r.dx = in.Word();
  r.bp = in.Word();
  r.si = in.Word();
  r.di = in.Word();
  r.flags = in.Word();
  r.ds = in.Word();
  r.es = in.Word();
}

void PokeText(FarAddress at, std::string_view bytes) {
  sim::PokeBytes(at, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// Int 10h: for the controller and mode-information requests a block written at ES:DI in
// the shape a BIOS uses, or raw bytes, or nothing; the registers as the input says.
void VideoAnswer(fuzz::Input& in, const Machine& machine, Registers& r) {
  const FarAddress block{r.es, r.di};
  const uint16_t request = r.ax;
  switch (in.Choose(4)) {
    case 0:  // writes nothing
      break;
    case 1:  // raw bytes somewhere in the block
      PokeText(Offset(block, in.Byte()), in.Text(300));
      break;
    default:
      if (request == 0x4F00) {
        sim::PokeWord(Offset(block, 4), in.Word());  // version
        const FarAddress oem = PickPointer(in, machine, block);
        sim::PokeWord(Offset(block, 6), oem.offset);
        sim::PokeWord(Offset(block, 8), oem.segment);
        const FarAddress list = PickPointer(in, machine, block);
        sim::PokeWord(Offset(block, 14), list.offset);
        sim::PokeWord(Offset(block, 16), list.segment);
      } else {
        constexpr std::array<uint8_t, 4> kDepths = {15, 16, 8, 24};
        const uint8_t depth = in.Flag() ? kDepths[in.Choose(4)] : in.Byte();
        sim::PokeWord(Offset(block, 18), in.Word());
        sim::PokeWord(Offset(block, 20), in.Word());
        const uint8_t bytes[] = {depth};
        sim::PokeBytes(Offset(block, 25), bytes);
      }
      break;
  }
  switch (in.Choose(3)) {
    case 0: r.ax = 0x004F; break;  // success, the answer worth going deeper on
    case 1: r.ax = in.Word(); break;
    default: SetAll(in, r); break;
  }
}

// Int 2Fh: the XMS installation check and entry point as a driver gives them, or any
// registers at all.
void MultiplexAnswer(fuzz::Input& in, const Machine& machine, Registers& r) {
  if (in.Choose(4) == 0) {
    SetAll(in, r);
    return;
  }
  if (!machine.xms_installed) return;
  if (r.ax == 0x4300) r.ax = static_cast<uint16_t>((r.ax & 0xFF00) | 0x80);
  if (r.ax == 0x4310) {
    r.es = machine.xms_entry.segment;
    r.bx = machine.xms_entry.offset;
  }
}

// A routine on `number` whose answers the input gives, or nothing on the vector.
void MaybeInstall(fuzz::Input& in, uint8_t number) {
  switch (in.Choose(3)) {
    case 0: break;  // vector 0000h:0000h
    case 1: sim::InstallRoutine(number, [](Registers&) {}); break;
    default:
      sim::InstallRoutine(number, [&in](Registers& r) {
        if (in.Flag()) SetAll(in, r);
      });
      break;
  }
}

sim::CpuModel BuildMachine(fuzz::Input& in, Machine& machine) {
  constexpr std::array<sim::CpuModel, 4> kModels = {sim::CpuModel::I8086, sim::CpuModel::I80286,
                                                    sim::CpuModel::I80386, sim::CpuModel::I80486};
  const sim::CpuModel model = kModels[in.Choose(4)];
  sim::SetCpu(model);
  sim::SetCpuFlags(uint32_t{in.Word()} | (uint32_t{in.Word()} << 16));

  const unsigned region_count = in.Choose(6);
  for (unsigned i = 0; i < region_count; ++i) {
    const uint16_t segment = in.Word();
    const FarAddress at{segment, in.Word()};
    std::string_view bytes = in.Text(400);
    machine.regions.push_back({at, bytes});
    PokeText(at, bytes);
    if (in.Flag()) sim::PokeWord(Offset(at, static_cast<uint16_t>(bytes.size())), 0xFFFF);
  }

  machine.xms_installed = in.Flag();
  if (machine.xms_installed) {
    sim::XmsDriver xms;
    xms.version = in.Word();
    xms.revision = in.Word();
    xms.free_kb = in.Word();
    xms.largest_kb = in.Word();
    xms.free_error = in.Byte();
    if (in.Flag()) xms.entry = {in.Word(), in.Word()};
    machine.xms_entry = xms.entry;
    sim::InstallXmsDriver(xms);
  }
  sim::InstallRoutine(0x2F, [&in, &machine](Registers& r) { MultiplexAnswer(in, machine, r); });
  if (in.Flag()) sim::InstallRoutine(0x10, [&in, &machine](Registers& r) { VideoAnswer(in, machine, r); });
  MaybeInstall(in, 0x33);
  MaybeInstall(in, 0x7F);
  // DOS's get-vector answer may lie too.
  if (in.Choose(4) == 0) MaybeInstall(in, 0x21);
  return model;
}

// ---- What the rules allow ----------------------------------------------------------------

[[noreturn]] void Reject(const char* what, std::string_view text) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  fuzz::Fail(what);
}

bool IsDecimal(std::string_view text, unsigned long max_value) {
  if (text.empty() || text.size() > 8) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  unsigned long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value <= max_value;
}

unsigned long DecimalValue(std::string_view text) {
  unsigned long value = 0;
  for (char c : text) value = value * 10 + static_cast<unsigned long>(c - '0');
  return value;
}

// Two bytes as plain decimal numbers joined by ".".
bool IsVersion(std::string_view text) {
  const size_t dot = text.find('.');
  return dot != std::string_view::npos && IsDecimal(text.substr(0, dot), 255) &&
         IsDecimal(text.substr(dot + 1), 255);
}

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// "Mode  110h 640 x 480 32,768 Colors, 15 Bit Per Pixel" and its relatives.
bool IsModeLine(std::string_view line) {
  constexpr std::string_view k15 = " 32,768 Colors, 15 Bit Per Pixel";
  constexpr std::string_view k16 = " 65,535 Colors, 16 Bit Per Pixel";
  if (line.ends_with(k15)) {
    line.remove_suffix(k15.size());
  } else if (line.ends_with(k16)) {
    line.remove_suffix(k16.size());
  } else {
    return false;
  }
  // The mode text: "Mode " and blanks before one to three digits, or four digits alone.
  size_t mode_end;
  if (line.starts_with("Mode ")) {
    if (line.size() < 10 || line[9] != 'h') return false;
    const std::string_view field = line.substr(5, 4);
    const size_t first_digit = field.find_first_not_of(' ');
    if (first_digit == std::string_view::npos || first_digit == 0) return false;
    for (size_t i = first_digit; i < 4; ++i) {
      if (!IsUpperHex(field[i]) || (i == first_digit && field[i] == '0' && i < 3)) return false;
    }
    mode_end = 10;
  } else {
    if (line.size() < 5 || line[4] != 'h' || line[0] == '0') return false;
    for (size_t i = 0; i < 4; ++i) {
      if (!IsUpperHex(line[i])) return false;
    }
    mode_end = 5;
  }
  line.remove_prefix(mode_end);
  const size_t cross = line.find(" x ");
  if (cross == std::string_view::npos) return false;
  std::string_view x_text = line.substr(0, cross);
  const std::string_view y_text = line.substr(cross + 3);
  if (x_text.size() < 4) return false;
  while (x_text.size() > 1 && x_text[0] == ' ' && x_text.size() > 1) x_text.remove_prefix(1);
  return IsDecimal(x_text, 32768) && IsDecimal(y_text, 32768) &&
         (line.substr(0, cross).size() == 4 || x_text.size() > 4);
}

std::string Label(uint8_t control) { return scenario::MainWindowText(control); }

void CheckFindings(sim::CpuModel model, std::optional<std::string> report_before, bool disk_fails) {
  using namespace VovudovControls;
  const uint16_t critical = CriticalBits;
  const uint16_t warnings = WarningBits;
  FUZZ_CHECK((critical & ~uint16_t{1 | 2 | 4 | 8}) == 0);
  FUZZ_CHECK((critical & (4 | 8)) != (4 | 8));
  FUZZ_CHECK((warnings & ~uint16_t{1 | 2 | 4}) == 0);
  FUZZ_CHECK(NoReport == disk_fails);

  // Processor: the simulated model decides, whatever the flags held before.
  constexpr std::array<std::string_view, 4> kCpuTexts = {
      "8086 - Error, must 386+", "80286 - Error, must 386+", "80386 - Ok - Fair Performance",
      "80486 - Ok"};
  const std::string cpu = Label(CPU);
  if (cpu != kCpuTexts[static_cast<size_t>(model)]) Reject("CPU label", cpu);
  const bool below_386 = model == sim::CpuModel::I8086 || model == sim::CpuModel::I80286;
  FUZZ_CHECK(((critical & 1) != 0) == below_386);

  // Extended memory.
  const std::string xms_version = Label(XMSVersion), manager = Label(MemManVer), free = Label(FreeMem);
  if (critical & 2) {
    FUZZ_CHECK(xms_version == "?.??" && manager == "?.??" && free == "?????????");
    FUZZ_CHECK((warnings & 1) == 0);
  } else {
    if (!IsVersion(xms_version)) Reject("XMSVersion label", xms_version);
    if (!IsVersion(manager)) Reject("MemManVer label", manager);
    if (!IsDecimal(free, 67107840) || DecimalValue(free) % 1024 != 0) Reject("FreeMem label", free);
    FUZZ_CHECK(((warnings & 1) != 0) == (DecimalValue(free) < 3072000));
  }

  const std::string mouse = Label(MouseVer);
  if (warnings & 2) {
    FUZZ_CHECK(mouse == "No Microsoft Compatible Mouse Installed");
  } else if (!IsVersion(mouse) || mouse == "0.0") {
    Reject("MouseVer label", mouse);
  }

  const std::string vmp = Label(VmpDriver);
  FUZZ_CHECK(vmp == ((warnings & 4) ? "No Voyetra Driver Installed" : "Available"));

  const std::string vesa = Label(VesaDriver), vesa_version = Label(VesaVersion);
  const int items = ListItemCount(::Vovudov, List1);
  FUZZ_CHECK(items >= 0 && items <= static_cast<int>(capacity::kListItems));
  if (critical & 4) {
    FUZZ_CHECK(vesa == "No VESA Driver Installed" && vesa_version == "?.??");
    FUZZ_CHECK(items == 0);
  } else {
    // The OEM text up to its zero byte, blanks after it: never a zero byte.
    FUZZ_CHECK(vesa.size() == kOemTextLength && vesa.find('\0') == std::string::npos);
    if (!IsVersion(vesa_version)) Reject("VesaVersion label", vesa_version);
    FUZZ_CHECK(((critical & 8) != 0) == (items == 0));
  }
  for (int i = 0; i < items; ++i) {
    const std::string_view item = GetListItem(::Vovudov, List1, i);
    if (!IsModeLine(item)) Reject("List1 item", item);
  }

  // The report: exactly the rows the findings give, in order.
  const std::optional<std::string> report = sim::ReportOnDisk();
  if (disk_fails) {
    FUZZ_CHECK(report == report_before);
    return;
  }
  FUZZ_CHECK(report.has_value());
  std::vector<std::string> expected = {std::string(75, '-'),
                                       "> > > ZOR HARDWARE/SOFTWARE DIAGNOSIS UTILITY VERSION 1.00 < < <",
                                       std::string(75, '-'), "CPU Type = " + cpu};
  const bool no_xms = (critical & 2) != 0;
  expected.push_back("XMS Version=" + (no_xms ? "?.??" : xms_version));
  expected.push_back("Extended Memory Manager Version=" + (no_xms ? "?.??" : manager));
  expected.push_back("Free Extended Memory=" + (no_xms ? "?.??" : free));
  expected.push_back("Mouse Driver Version=" + ((warnings & 2) ? "None" : mouse));
  expected.push_back((warnings & 4) ? "Voyetra Driver=None" : "Voyetra Driver=Installed");
  expected.push_back("Vesa Driver=" + ((critical & 4) ? "None" : vesa));
  expected.push_back("Vesa Driver Version=" + ((critical & 4) ? "?.??" : vesa_version));
  std::vector<std::string> tail;
  if (critical & 8) tail.push_back("Hi-Color Vesa Modes=None");
  tail.push_back(std::string(75, '-'));
  if (critical == 0 && warnings == 0) tail.push_back("Success...All tests passed.");
  if (warnings != 0) tail.push_back("One or more warnings occured!");
  if (critical != 0) tail.push_back("One or more critical errors occured!");

  std::vector<std::string> rows;
  for (size_t start = 0; start < report->size();) {
    const size_t end = report->find("\r\n", start);
    if (end == std::string::npos) Reject("report does not end with CR LF", report->substr(start));
    rows.push_back(report->substr(start, end - start));
    start = end + 2;
  }
  FUZZ_CHECK(rows.size() >= expected.size() + tail.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    if (rows[i] != expected[i]) Reject("report row", rows[i]);
  }
  // The mode rows: List1's items first; a list cut at its capacity leaves further rows
  // that must still be mode lines.
  const size_t mode_rows = rows.size() - expected.size() - tail.size();
  FUZZ_CHECK(mode_rows >= static_cast<size_t>(items));
  FUZZ_CHECK(mode_rows == static_cast<size_t>(items) || items == static_cast<int>(capacity::kListItems));
  for (size_t i = 0; i < mode_rows; ++i) {
    const std::string& row = rows[expected.size() + i];
    if (i < static_cast<size_t>(items)) {
      if (row != GetListItem(::Vovudov, List1, static_cast<int>(i))) Reject("mode row", row);
    } else if (!IsModeLine(row)) {
      Reject("mode row", row);
    }
  }
  for (size_t i = 0; i < tail.size(); ++i) {
    const std::string& row = rows[expected.size() + mode_rows + i];
    if (row != tail[i]) Reject("report row", row);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  scenario::ResetMachineAndProgram();

  const bool disk_fails = in.Flag();
  if (disk_fails) {
    sim::SetReportDisk(sim::ReportDisk::CreationFails);
    // The "File I/O Error" box waits for its OK.
    sim::QueueKey(console::Key::Enter);
  } else if (in.Flag()) {
    sim::SetExistingReport(std::string(in.Text(200)));
  }
  const std::optional<std::string> report_before = sim::ReportOnDisk();

  static Machine machine;  // the routines keep pointing at it until the next reset
  machine = Machine{};
  const sim::CpuModel model = BuildMachine(in, machine);

  const scenario::RunOutcome outcome = scenario::RunProgram();
  FUZZ_CHECK(outcome.end == scenario::RunEnd::WaitingForInput);
  FUZZ_CHECK(IsLoaded(Vovudov) && IsVisible(Vovudov));
  CheckFindings(model, report_before, disk_fails);
  return 0;
}

/*
 * Probes the machine step by step and records what it finds. Control runs straight down from
 * RunDiagnosis: open the report, try the processor, extended memory, mouse, sound driver and VESA,
 * then write the verdict and close. The mouse and VESA steps share one pair of register blocks,
 * and ModeInfoBuffer carries each mode record from the video interrupt to the code that judges it.
 * The verdict rows are chosen from the bits the probes set, so they must come after the last
 * probe.
 */
#include "app/diagnosis.h"

#include <string_view>

#include "app/findings.h"
#include "app/report.h"
#include "app/texts.h"
#include "app/vovudov.h"
#include "platform/real_mode.h"
#include "probes/cpu.h"
#include "probes/register_block.h"
#include "probes/software_interrupt.h"
#include "probes/vmp.h"
#include "probes/xms.h"
#include "screens/forms/forms.h"
#include "screens/forms/message_box.h"
#include "screens/forms/types/appearance.h"
#include "screens/forms/types/capacities.h"
#include "screens/vovudov_form.h"

OemTextBuffer OemText{};
static_assert(kOemTextLength <= capacity::kControlText, "VesaDriver shows the whole OEM text");
std::array<uint8_t, kModeInfoBytes> ModeInfoBuffer{};

void ResetDiagnosisBuffers() {
  OemText.fill(0);
  ModeInfoBuffer.fill(0);
}

namespace {

using VovudovControls::CPU;
using VovudovControls::FreeMem;
using VovudovControls::List1;
using VovudovControls::MemManVer;
using VovudovControls::MouseVer;
using VovudovControls::VesaDriver;
using VovudovControls::VesaVersion;
using VovudovControls::VmpDriver;
using VovudovControls::XMSVersion;

// This is 3000 KB of 1024 bytes. Exactly 3000 KB free raises no warning, while 2999 KB (3,070,976
// bytes) does.
constexpr uint32_t kLowMemoryBytes = 3072000;

// The mouse driver's get-software-version function: the version comes back in BX, major
// in BH and minor in BL. BX goes in as 0, so a driver that does not know the function, or
// a routine that only returns, leaves 0: no mouse driver.
constexpr int16_t kGetMouseVersion = 0x0024;

// Offsets of the fields of a VESA mode-information record that the run reads.
namespace mode_info {
// Byte offsets into ModeInfoBuffer. The two resolutions are words, so the X one takes bytes 18 and
// 19; the depth is a single byte.
constexpr size_t kXResolution = 18;
constexpr size_t kYResolution = 20;
constexpr size_t kBitsPerPixel = 25;
}  // namespace mode_info

// A mode list without its end marker ends after one whole segment of words.
constexpr uint32_t kMaxModeListWords = 32768;

// Sets a result label and writes its report row with the label's text read back, so the
// row carries the whole text even where the label shows only part of it.
void SetResult(uint8_t label, std::string_view text, std::string_view row_prefix) {
  SetControlText(Vovudov, label, text);
  WriteReportRow(row_prefix, GetControlText(Vovudov, label));
}

// The caption is black only while the box is up, then returns to the light grey that VovudovLoad
// chose. Setting NoReport turns the later row writes and the close into no-ops, so the probes
// still run and fill the window.
void ReportCreationFailed() {
  SetAppearance(AppearanceIndex::ButtonCaption, TextColour::Black);
  ShowMessageBox(
      "Unable to create the output file. Copy VEDUDAV.EXE to your hard drive and then run it "
      "again.",
      MessageBoxStyle::OkOnly, "File I/O Error");
  SetAppearance(AppearanceIndex::ButtonCaption, TextColour::LightGrey);
  NoReport = true;
}

void ProbeProcessor() {
  std::string_view text;
  switch (GetCpuClass()) {
    case CpuClass::I8086:
      text = "8086 - Error, must 386+";
      CriticalBits |= kCriticalProcessor;
      break;
    case CpuClass::I80286:
      text = "80286 - Error, must 386+";
      CriticalBits |= kCriticalProcessor;
      break;
    case CpuClass::I80386:
      text = "80386 - Ok - Fair Performance";
      break;
    case CpuClass::I80486:
      text = "80486 - Ok";
      break;
    default:
      break;  // an unknown class leaves the initial text
  }
  // With no new text the label is left alone, and the row below then reports whatever the label
  // already held.
  if (!text.empty()) SetControlText(Vovudov, CPU, text);
  WriteReportRow(report_rows::kCpu, GetControlText(Vovudov, CPU));
}

void ProbeExtendedMemory() {
  // Zero means a driver was found. Without one the three labels keep their initial text, and the
  // low-memory warning stays clear because no amount was measured.
  if (DetectXmsDriver() != 0) {
    CriticalBits |= kCriticalNoXms;
    WriteReportRow(report_rows::kXmsVersion, report_rows::kUnknown);
    WriteReportRow(report_rows::kMemoryManager, report_rows::kUnknown);
    WriteReportRow(report_rows::kFreeMemory, report_rows::kUnknown);
    return;
  }
  int16_t version_major = 0, version_minor = 0, revision_major = 0, revision_minor = 0;
  GetXmsVersion(version_major, version_minor, revision_major, revision_minor);
  SetControlText(Vovudov, XMSVersion, VersionText(version_major, version_minor));
  SetControlText(Vovudov, MemManVer, VersionText(revision_major, revision_minor));

  uint16_t free_kb = 0;
  GetXmsFreeMemory(free_kb);
  // Widened to 32 bits before multiplying. The largest answer, 65535 KB, gives 67,107,840 bytes,
  // which also fits the signed value LongText takes.
  const uint32_t free_bytes = uint32_t{free_kb} * 1024u;
  if (free_bytes < kLowMemoryBytes) WarningBits |= kWarningLowMemory;
  SetControlText(Vovudov, FreeMem, LongText(static_cast<int32_t>(free_bytes)));

  WriteReportRow(report_rows::kXmsVersion, GetControlText(Vovudov, XMSVersion));
  WriteReportRow(report_rows::kMemoryManager, GetControlText(Vovudov, MemManVer));
  WriteReportRow(report_rows::kFreeMemory, GetControlText(Vovudov, FreeMem));
}

void ProbeMouse(RegisterBlock& input, RegisterBlock& output) {
  // Only AX is set here. The zero in BX comes from the fresh block made in RunDiagnosis, so no
  // earlier step may leave a value there.
  input.AX = kGetMouseVersion;
  Issue(real_mode::kMouseInterrupt, input, output);
  // Unsigned, so that a set top bit does not spread into the major number when shifted. A BX of
  // 0814h splits into 8 and 20 and is shown as "8.20".
  const auto version = static_cast<uint16_t>(output.BX);
  if (version != 0) {
    SetResult(MouseVer,
              VersionText(static_cast<int16_t>(version >> 8), static_cast<int16_t>(version & 0xFF)),
              report_rows::kMouse);
  } else {
    // Label and row differ here, a sentence on screen but "None" in the report, so SetResult,
    // which copies the label into the row, does not fit.
    SetControlText(Vovudov, MouseVer, "No Microsoft Compatible Mouse Installed");
    WriteReportRow(report_rows::kMouse, report_rows::kNone);
    WarningBits |= kWarningNoMouse;
  }
}

void ProbeSoundDriver() {
  if (DetectVmpDriver() != 0) {
    SetControlText(Vovudov, VmpDriver, "No Voyetra Driver Installed");
    WriteReportRow(report_rows::kVoyetraNone);
    WarningBits |= kWarningNoVmp;
  } else {
    SetControlText(Vovudov, VmpDriver, "Available");
    WriteReportRow(report_rows::kVoyetraInstalled);
  }
}

// Joins two bytes, low one first: 80h followed by 02h gives 0280h, which is 640. The index is not
// checked, so offset + 1 must lie inside the buffer.
uint16_t ModeInfoWord(size_t offset) {
  return static_cast<uint16_t>(ModeInfoBuffer[offset] | (ModeInfoBuffer[offset + 1] << 8));
}

// Walks the mode list to its end marker and lists every mode of 15 or 16 bits per pixel,
// judged from the mode-information record as the query left it.
void ListHiColourModes(uint16_t list_segment, uint16_t list_offset, RegisterBlock& input,
                       RegisterBlock& output) {
  const real_mode::FarAddress info = real_mode::AddressOf(ModeInfoBuffer.data(), ModeInfoBuffer.size());
  bool found = false;
  for (uint32_t words_read = 0; words_read < kMaxModeListWords; ++words_read) {
    const uint16_t mode_number = ReadFarWord(list_segment, list_offset);
    // The offset wraps within its segment, FFFEh being followed by 0000h, so a list may run across
    // the segment's end. After kMaxModeListWords steps it is back where it began.
    list_offset = static_cast<uint16_t>(list_offset + 2);
    if (mode_number == kModeListEnd) break;

    input.AX = kGetVbeModeInfo;
    input.CX = static_cast<int16_t>(mode_number);
    input.ES = static_cast<int16_t>(info.segment);
    input.DI = static_cast<int16_t>(info.offset);
    Issue(kVideoInterrupt, input, output);

    const uint8_t bits_per_pixel = ModeInfoBuffer[mode_info::kBitsPerPixel];
    if (bits_per_pixel != 15 && bits_per_pixel != 16) continue;
    found = true;
    const ModeLineText line =
        ModeLine(mode_number, ModeInfoWord(mode_info::kXResolution),
                 ModeInfoWord(mode_info::kYResolution),
                 bits_per_pixel == 15 ? HiColourDepth::Bits15 : HiColourDepth::Bits16);
    AddListItem(Vovudov, List1, line);
    // Written from the line itself, not read back from List1: the list has a limited capacity, and
    // modes beyond it still get their row.
    WriteReportRow(line);
  }
  // A list whose very first word is the end marker also arrives here.
  if (!found) {
    WriteReportRow(report_rows::kNoHiColourModes);
    CriticalBits |= kCriticalNoHiColourMode;
  }
}

void ProbeVesa(RegisterBlock& input, RegisterBlock& output) {
  // Blanks rather than zeros, because the whole buffer goes to the label: places left unwritten
  // after a short OEM text show as spaces.
  OemText.fill(' ');
  int16_t version_major = 0, version_minor = 0;
  uint16_t list_segment = 0, list_offset = 0;
  if (GetVesaInfo(OemText, version_major, version_minor, list_segment, list_offset) != 0) {
    SetControlText(Vovudov, VesaDriver, "No VESA Driver Installed");
    SetControlText(Vovudov, VesaVersion, "?.??");
    WriteReportRow(report_rows::kVesaDriver, report_rows::kNone);
    WriteReportRow(report_rows::kVesaVersion, report_rows::kUnknown);
    CriticalBits |= kCriticalNoVesa;
    return;
  }
  SetResult(VesaDriver, std::string_view(OemText.data(), OemText.size()), report_rows::kVesaDriver);
  SetResult(VesaVersion, VersionText(version_major, version_minor), report_rows::kVesaVersion);
  ListHiColourModes(list_segment, list_offset, input, output);
}

// Warnings and critical errors each get their own row, so a run with both writes two, warnings
// first. The success row needs both sets of bits to be empty.
void WriteVerdictRows() {
  WriteReportRow(report_rows::kRule);
  if (CriticalBits == 0 && WarningBits == 0) WriteReportRow(report_rows::kAllPassed);
  if (WarningBits != 0) WriteReportRow(report_rows::kWarnings);
  if (CriticalBits != 0) WriteReportRow(report_rows::kCriticalErrors);
}

}  // namespace

void RunDiagnosis() {
  RegisterBlock input{};
  RegisterBlock output{};

  // Deliberately only CriticalBits: WarningBits starts at 0 and the run happens once.
  CriticalBits = 0;
  // Opened before the first probe, since each probe writes its rows as it goes. A failure here
  // does not end the run.
  if (OpenReport() == report_file::CreateResult::Created) {
    WriteReportRow(report_rows::kRule);
    WriteReportRow(report_rows::kTitle);
    WriteReportRow(report_rows::kRule);
  } else {
    ReportCreationFailed();
  }

  ProbeProcessor();
  ProbeExtendedMemory();
  ProbeMouse(input, output);
  ProbeSoundDriver();
  ProbeVesa(input, output);
  WriteVerdictRows();
  CloseReport();
}

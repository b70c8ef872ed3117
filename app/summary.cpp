#include "app/summary.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/findings.h"
#include "app/vovudov.h"
#include "screens/forms/forms.h"
#include "screens/forms/message_box.h"
#include "screens/forms/types/appearance.h"
#include "screens/forms/types/capacities.h"

namespace {

// A problem box's text: its heading, an empty line, then its detail, joined once, when
// the program is built, so that showing the box copies nothing and needs no buffer of the
// full message capacity on the stack below it.
template <size_t N>
struct Literal {
  char chars[N];
  constexpr Literal(const char (&text)[N]) { std::copy_n(text, N, chars); }
  static constexpr size_t kLength = N - 1;  // without the closing NUL
};

template <Literal heading, Literal detail>
constexpr auto kProblemText = [] {
  constexpr std::string_view kBlankLine = "\r\n\r\n";
  std::array<char, heading.kLength + kBlankLine.size() + detail.kLength> text{};
  auto out = std::copy_n(heading.chars, heading.kLength, text.begin());
  out = std::copy(kBlankLine.begin(), kBlankLine.end(), out);
  std::copy_n(detail.chars, detail.kLength, out);
  return text;
}();

struct ProblemBox {
  uint16_t bit;
  std::string_view text;
};

template <Literal heading, Literal detail>
constexpr ProblemBox Problem(uint16_t bit) {
  return {bit, {kProblemText<heading, detail>.data(), kProblemText<heading, detail>.size()}};
}

constexpr std::string_view kErrorTitle = "ZOR Diagnostics - Error";
constexpr std::string_view kWarningTitle = "ZOR Diagnostics - Warning";
constexpr char kWillNotRunHere[] =
    "The ZOR software will NOT run in your computers current configuration!";

constexpr ProblemBox kProcessorBox = Problem<
    "The ZOR software will NOT run on your computer!",
    // Deliberately "at least on 80386": the box's wording as users and support know it.
    "Your computer must contain at least on 80386 in order to run.">(kCriticalProcessor);
constexpr ProblemBox kNoXmsBox = Problem<
    kWillNotRunHere,
    "There is no Extended Memory Manager detected. To resolve the problem, place a "
    // Deliberately "equivelant": the box's wording as users and support know it.
    "DEVICE=HIMEM.SYS (or 3rd party equivelant) in your CONFIG.SYS">(kCriticalNoXms);
constexpr ProblemBox kNoVesaBox = Problem<
    kWillNotRunHere,
    "There is no VESA driver loaded. To resolve the problem, place a line in your "
    "AUTOEXEC.BAT file to load your video cards VESA driver.">(kCriticalNoVesa);
constexpr ProblemBox kNoHiColourBox = Problem<
    "Warning - No Hi-color VESA modes are available.",
    "Although a VESA driver was detected, it does not support any hi-color 15 or 16 bit per "
    "pixel modes. Contact your video card manufacturer for the correct VESA driver.">(
    kCriticalNoHiColourMode);

constexpr ProblemBox kWarningBoxes[] = {
    Problem<"Warning - Your computer has a limited amount of free extended memory.",
            // Deliberately "higly": the box's wording as users and support know it.
            "It is higly recommended that you install a minimum of 16 megabytes of RAM. This "
            "will allow much larger animations to be played from RAM.">(kWarningLowMemory),
    Problem<"Warning - No 100% Microsoft compatible mouse was detected.",
            "The ZOR software will perform correctly without a mouse. However, it is much "
            "simpler to use with a mouse.">(kWarningNoMouse),
    Problem<"Warning - No Voyetra audio driver was detected.",
            "All ZOR animations will playback correctly without the presence of an audio "
            "driver. Voyetra's VMP drivers are shipped with most major sound boards and are "
            "used for the playback of WAV audio.">(kWarningNoVmp),
};

constexpr std::string_view kReportRequest =
    "The file VEDUDAV.TXT has been created. Please upload that file, and your VESA driver to "
    "the ZOR Support BBS. This helps us document your hardware and our software's "
    "compatibility.";
// Where the maker's support bulletin board answers, and who signs the note.
constexpr std::string_view kBbsLine = "ZOR Support BBS: (503) 555-0199, up to 14400 baud, 8-N-1";
constexpr std::string_view kSignOff = "Thank you! - The Quillmoor Animation Co. support staff";

// The report note joined once, when the program is built: kept as its own characters
// only, not as a message-text buffer of the full capacity.
constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kNoteParts[] = {kReportRequest, kLineBreak, kBbsLine,
                                           kLineBreak,     kLineBreak, kSignOff};
constexpr size_t kNoteLength = [] {
  size_t length = 0;
  for (std::string_view part : kNoteParts) length += part.size();
  return length;
}();
static_assert(kNoteLength <= capacity::kMessageText, "the report note is shown whole");
constexpr std::array<char, kNoteLength> kReportNote = [] {
  std::array<char, kNoteLength> note{};
  size_t at = 0;
  for (std::string_view part : kNoteParts) {
    for (char c : part) note[at++] = c;
  }
  return note;
}();

void ShowProblem(const ProblemBox& box, std::string_view title) {
  ShowMessageBox(box.text, MessageBoxStyle::OkOnly, title);
}

void SetStartAppearance() {
  SetAppearance(AppearanceIndex::ButtonCaption, TextColour::Black);
  SetAppearance(AppearanceIndex::FrameBackground, TextColour::LightGrey);
  SetAppearance(AppearanceIndex::FrameForeground, TextColour::Black);
}

}  // namespace

void RunClosingSummary() {
  HideWindow(Vovudov);
  SetStartAppearance();

  if (CriticalBits & kProcessorBox.bit) ShowProblem(kProcessorBox, kErrorTitle);
  if (CriticalBits & kNoXmsBox.bit) ShowProblem(kNoXmsBox, kErrorTitle);
  if (CriticalBits & kNoVesaBox.bit) {
    ShowProblem(kNoVesaBox, kErrorTitle);
  } else if (CriticalBits & kNoHiColourBox.bit) {
    ShowProblem(kNoHiColourBox, kErrorTitle);
  }

  for (const ProblemBox& box : kWarningBoxes) {
    if (WarningBits & box.bit) ShowProblem(box, kWarningTitle);
  }

  if (CriticalBits == 0) {
    ShowMessageBox(
        "All diagnostic tests were passed! Your system is properly configured to run the ZOR "
        "software.",
        MessageBoxStyle::OkOnly, "Success");
  } else {
    ShowMessageBox(
        "One or more of the tests were failed! ZOR will NOT work correctly until these "
        "problems are resolved.",
        MessageBoxStyle::OkOnly, "Critical Message");
  }

  if (!NoReport) {
    ShowMessageBox({kReportNote.data(), kReportNote.size()}, MessageBoxStyle::OkOnly,
                   "Exit to Dos");
  }

  ResetScreenMode();
}

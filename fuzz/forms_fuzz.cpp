// The forms facility driven by any sequence of events: keys with any modifiers, mouse
// presses, releases, moves and wheel turns at any cell (a terminal larger than 80x25
// reports cells beyond it), and resizes, on the main window, the About window, the system
// menu and the message boxes of the report failure and the closing summary. Nothing may
// crash; when the script runs out the program waits with the focus on a control that
// takes it, or it has ended with status 0.
#include <array>
#include <cstdint>

#include "app/findings.h"
#include "app/vovudov.h"
#include "fuzz/fuzz_input.h"
#include "platform/console.h"
#include "platform/sim/console.h"
#include "platform/sim/report_file.h"
#include "platform/sim/sim_pc.h"
#include "screens/forms/forms.h"
#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/facility_state.h"
#include "tests/support/program_run.h"

namespace {

constexpr size_t kMaxEvents = 256;

// A machine with some findings, so the closing summary shows a few boxes, and sometimes
// a report that cannot be created, so the first box comes before the main window waits.
void BuildMachine(fuzz::Input& in) {
  const uint8_t machine = in.Byte();
  if (machine & 1) sim::SetReportDisk(sim::ReportDisk::CreationFails);
  if (machine & 2) sim::SetCpu(sim::CpuModel::I80286);
  if (machine & 4) sim::InstallXmsDriver({.free_kb = static_cast<uint16_t>(machine & 8 ? 1024 : 16384)});
  if (machine & 16) sim::InstallMouseDriver(0x0820);
  if (machine & 32) sim::InstallVmpDriver();
  if (machine & 64) {
    sim::VesaBios bios;
    // Enough hi-colour modes to scroll the list.
    bios.mode_list.clear();
    for (uint16_t mode = 0x110; mode < 0x11C; ++mode) {
      bios.mode_list.push_back(mode);
      bios.modes.push_back({mode, static_cast<uint8_t>(mode & 1 ? 16 : 15), 640, 480});
    }
    bios.mode_list.push_back(0xFFFF);
    sim::InstallVesaBios(bios);
  }
}

console::InputEvent NextEvent(fuzz::Input& in) {
  constexpr std::array<console::EventKind, 7> kKinds = {
      console::EventKind::Key,       console::EventKind::MousePress, console::EventKind::MouseRelease,
      console::EventKind::MouseMove, console::EventKind::WheelUp,    console::EventKind::WheelDown,
      console::EventKind::Resize};
  console::InputEvent event{};
  const uint8_t kind = in.Byte();
  // Keys most often: they reach the most of the facility.
  event.kind = kind < 128 ? console::EventKind::Key : kKinds[kind % kKinds.size()];
  const uint8_t key = in.Byte();
  if (key < 0x40) {
    // Tab to F12, and values past them that no platform sends.
    event.key = static_cast<console::Key>(0x100 + key % 0x20);
  } else {
    event.key = console::CharacterKey(in.Byte());
  }
  event.modifiers = in.Byte();
  event.row = in.Byte();
  event.column = in.Byte();
  // Any byte, as no platform sends: the facility must take every button number.
  uint8_t button = in.Byte();
  if (event.kind != console::EventKind::Key) {
    // Mostly cells on the screen, where the controls are, and the three buttons.
    if (event.row & 0x80) event.row = static_cast<uint8_t>(event.row % console::kRows);
    if (event.column & 0x80) event.column = static_cast<uint8_t>(event.column % console::kColumns);
    if (button & 0x80) button = static_cast<uint8_t>(1 + button % 3);
  }
  event.button = static_cast<console::MouseButton>(button);
  return event;
}

void CheckFocus() {
  forms_detail::WindowInstance* window = forms_detail::InputWindow();
  FUZZ_CHECK(window != nullptr);
  FUZZ_CHECK(window->visible);
  FUZZ_CHECK(window->focus != forms_detail::kNoControl);
  FUZZ_CHECK(forms_detail::TakesFocus(*window, window->focus));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  scenario::ResetMachineAndProgram();
  BuildMachine(in);
  for (size_t i = 0; i < kMaxEvents && !in.Empty(); ++i) sim::QueueEvent(NextEvent(in));

  const scenario::RunOutcome outcome = scenario::RunProgram();
  FUZZ_CHECK(outcome.end != scenario::RunEnd::Returned);
  if (outcome.end == scenario::RunEnd::Ended) {
    FUZZ_CHECK(outcome.status == 0);
    return 0;
  }
  FUZZ_CHECK(sim::PendingEventCount() == 0);
  FUZZ_CHECK(LoadedWindowCount() > 0);
  CheckFocus();
  return 0;
}

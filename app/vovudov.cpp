/*
 * Ties the main window's events to the program's course. Loading sets the colours, shows the
 * window and runs the diagnosis into it; the window then stays up until the exit button unloads
 * it, which brings on the closing summary before the program ends.
 */
#include "app/vovudov.h"

#include "app/diagnosis.h"
#include "app/summary.h"
#include "platform/console.h"
#include "screens/about.h"
#include "screens/forms/forms.h"
#include "screens/forms/types/appearance.h"
#include "screens/vovudov_form.h"

namespace {
constexpr EventBinding kVovudovBindings[] = {
    {VovudovControls::Command2, EventNumber::Click, AboutClick},
    {VovudovControls::Command1, EventNumber::Click, ExitClick},
    {VovudovControls::Vovudov, EventNumber::Loaded, VovudovLoad},
    {VovudovControls::Vovudov, EventNumber::Unload, VovudovUnload},
};
}  // namespace

const WindowDescription Vovudov{kVovudovControls, kVovudovBindings};

void VovudovLoad(int16_t& /*cancel*/) {
  SetAppearance(AppearanceIndex::TitleBackground, TextColour::Red);
  SetAppearance(AppearanceIndex::TitleForeground, TextColour::White);
  SetAppearance(AppearanceIndex::MenuBackground, TextColour::Cyan);
  SetAppearance(AppearanceIndex::MenuForeground, TextColour::Black);
  SetAppearance(AppearanceIndex::ButtonCaption, TextColour::LightGrey);
  SetAppearance(AppearanceIndex::FrameBackground, TextColour::Blue);
  SetAppearance(AppearanceIndex::FrameForeground, TextColour::LightGrey);
  SetScreenSize(console::kColumns, console::kRows);
  SetWindowState(Vovudov, WindowState::Maximised);
  // Modeless, so that control comes back here and RunDiagnosis can fill a window already on
  // screen.
  ShowWindow(Vovudov, Modality::Modeless);
  RunDiagnosis();
}

// The unload procedure never touches the cancel flag: leaving always completes.
void VovudovUnload(int16_t& /*cancel*/) { RunClosingSummary(); }

void ExitClick(int16_t& /*cancel*/) {
  // Must precede EndProgram: unloading raises the event that shows the closing summary.
  UnloadWindow(Vovudov);
  EndProgram();
}

void AboutClick(int16_t& /*cancel*/) { ShowWindow(AppAbout, Modality::Modal); }

#include "screens/appearance.h"

#include <array>

#include "screens/facility_state.h"
#include "screens/paint.h"

namespace {

// Start values. The indexes the program never touches keep quiet greys and black so
// that nothing they might colour stands out.
constexpr std::array<uint8_t, kAppearanceSettings> kStartValues = {
    15,  // AccessKeyForeground: white
    7,   // FrameBackground: light grey
    0,   // FrameForeground: black
    7, 0,
    7, 0, 7,
    8,   // DisabledForeground: dark grey
    7,   // MenuBackground: light grey
    0,   // MenuForeground: black
    7, 0, 7, 0, 7,
    0,   // TitleBackground: black
    15,  // TitleForeground: white
};

}  // namespace

// The table lives in the facility's state, each setting as its difference from the
// start value, so that the state's zero bytes are the start values.
void SetAppearance(int16_t index, int16_t value) {
  if (index < 0 || index >= kAppearanceSettings) return;
  const auto i = static_cast<size_t>(index);
  const auto stored = static_cast<uint8_t>(value);
  uint8_t& change = forms_detail::Facility().appearance_change[i];
  if ((change ^ kStartValues[i]) == stored) return;
  change = static_cast<uint8_t>(stored ^ kStartValues[i]);
  forms_detail::Facility().damage.AddEverything();
  forms_detail::ShowChanges();
}

uint8_t Appearance(AppearanceIndex index) {
  const auto i = static_cast<size_t>(index);
  return static_cast<uint8_t>(forms_detail::Facility().appearance_change[i] ^ kStartValues[i]);
}

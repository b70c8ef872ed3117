#include "screens/forms/private/state/appearance_table.h"

#include <array>

#include "screens/forms/private/state/facility_state.h"

namespace {

// Start values; the settings nothing paints with start at 0.
constexpr std::array<uint8_t, kAppearanceSettings> kStartValues = [] {
  std::array<uint8_t, kAppearanceSettings> table{};
  const auto start = [&table](AppearanceIndex index, TextColour colour) {
    table[static_cast<size_t>(index)] = static_cast<uint8_t>(colour);
  };
  start(AppearanceIndex::AccessKeyForeground, TextColour::White);
  start(AppearanceIndex::FrameBackground, TextColour::LightGrey);
  start(AppearanceIndex::FrameForeground, TextColour::Black);
  start(AppearanceIndex::ButtonCaption, TextColour::Black);
  start(AppearanceIndex::DisabledForeground, TextColour::DarkGrey);
  start(AppearanceIndex::MenuBackground, TextColour::LightGrey);
  start(AppearanceIndex::MenuForeground, TextColour::Black);
  start(AppearanceIndex::TitleBackground, TextColour::Black);
  start(AppearanceIndex::TitleForeground, TextColour::White);
  return table;
}();

}  // namespace

// The table lives in the facility's state, each setting as its difference from the
// start value, so that the state's zero bytes are the start values.
void forms_detail::ChangeAppearance(int16_t index, int16_t value) {
  if (index < 0 || index >= kAppearanceSettings) return;
  const auto i = static_cast<size_t>(index);
  const auto stored = static_cast<uint8_t>(value);
  uint8_t& change = forms_detail::Facility().appearance_change[i];
  if ((change ^ kStartValues[i]) == stored) return;
  change = static_cast<uint8_t>(stored ^ kStartValues[i]);
  forms_detail::Facility().damage.AddEverything();
}

uint8_t Appearance(AppearanceIndex index) {
  const auto i = static_cast<size_t>(index);
  return static_cast<uint8_t>(forms_detail::Facility().appearance_change[i] ^ kStartValues[i]);
}

#include "screens/appearance.h"

#include <array>

#include "screens/paint.h"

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

std::array<uint8_t, kAppearanceSettings> AppearanceTable = kStartValues;

}  // namespace

void SetAppearance(int16_t index, int16_t value) {
  if (index < 0 || index >= kAppearanceSettings) return;
  const auto stored = static_cast<uint8_t>(value);
  uint8_t& setting = AppearanceTable[static_cast<size_t>(index)];
  if (setting == stored) return;
  setting = stored;
  RepaintScreen();
}

uint8_t Appearance(AppearanceIndex index) {
  return AppearanceTable[static_cast<size_t>(index)];
}

void ResetAppearance() { AppearanceTable = kStartValues; }

#include "screens/appearance.h"

#include <array>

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

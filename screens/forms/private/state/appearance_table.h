#pragma once
// The 18 appearance settings as the facility keeps them: read by the painter, changed
// through the facility's SetAppearance.
#include <cstdint>

#include "screens/forms/types/appearance.h"

uint8_t Appearance(AppearanceIndex index);

namespace forms_detail {
// Stores the value and marks every visible cell damaged; a value the setting already
// holds changes nothing. Indexes outside 0 to 17 are ignored. The facility's own
// SetAppearance (screens/forms/forms.h) then paints the damage.
void ChangeAppearance(int16_t index, int16_t value);
}  // namespace forms_detail

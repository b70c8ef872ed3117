#pragma once
// The texts the program sets on controls. A control shows its description's own text
// from where that stands; any other is kept in one of the facility's owned texts while
// the control shows it.
#include <cstdint>
#include <string_view>

#include "screens/forms/private/state/window_instance.h"

namespace forms_detail {

// Whether the control's text changed. A text for which no owned text is left is not kept.
bool StoreText(WindowInstance& window, uint8_t control, std::string_view text);
// Frees the owned texts of one control of the window, or of all of them (`kAllControls`).
constexpr int kAllControls = -1;
void ReleaseOwnedTexts(const WindowInstance& window, int control_or_all);

}  // namespace forms_detail

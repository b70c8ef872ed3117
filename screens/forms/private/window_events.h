#pragma once
// Events raised into the program: a window's event procedures called, and a push button
// pressed. The life cycle, the focus and the event loop raise them; none of this changes
// the facility's state itself.
#include <cstdint>

#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/types/form_description.h"

namespace forms_detail {

// Calls the procedure bound to the control's event, if the window binds one.
void RaiseEvent(const WindowDescription& window, uint8_t control, EventNumber event,
                int16_t& cancel);
// Presses a push button that is shown and enabled: raises its event 2.
void PressButton(const WindowInstance& window, int control);

}  // namespace forms_detail

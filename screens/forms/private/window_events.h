#pragma once
// What the facility's input handling does to windows beyond moving the focus: making a
// window the active one, pressing a push button, raising an event into the program.
#include <cstdint>

#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/types/form_description.h"

namespace forms_detail {

// Brings the window to the front and gives it a focus.
void Activate(WindowInstance& window);
// Presses a push button: raises its event 2.
void PressButton(const WindowInstance& window, int control);
void RaiseEvent(const WindowDescription& window, uint8_t control, EventNumber event,
                int16_t& cancel);

}  // namespace forms_detail

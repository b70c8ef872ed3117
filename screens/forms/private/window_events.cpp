/*
 * Looks up the procedures bound to a window's events and calls them in place, so a caller must
 * expect its window to be gone afterwards.
 */
#include "screens/forms/private/window_events.h"

namespace forms_detail {

void RaiseEvent(const WindowDescription& window, uint8_t control, EventNumber event,
                int16_t& cancel) {
  for (const EventBinding& binding : window.bindings) {
    // The first match with a procedure ends the search; with none, cancel keeps the caller's
    // value, so Unload's 0 lets the window go.
    if (binding.control == control && binding.event == event && binding.procedure != nullptr) {
      binding.procedure(cancel);
      return;
    }
  }
}

void PressButton(const WindowInstance& window, int control) {
  if (window.Describe(control).kind != ControlKind::PushButton) return;
  if (!IsShown(window, control) || !IsEnabled(window, control)) return;
  // The procedure may unload the window: keep what the call needs.
  const WindowDescription& description = *window.description;
  int16_t cancel = 0;
  RaiseEvent(description, static_cast<uint8_t>(control), EventNumber::Click, cancel);
}

}  // namespace forms_detail

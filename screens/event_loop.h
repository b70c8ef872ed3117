#pragma once
// The facility's event dispatching: waits for the platform's next event and hands it to
// the window that takes input, until the caller's condition no longer holds.
#include "platform/console.h"

namespace forms_detail {

using LoopCondition = bool (*)(const void* context);

void DispatchEvents(LoopCondition keep_going, const void* context);
void HandleEvent(const console::InputEvent& event);

}  // namespace forms_detail

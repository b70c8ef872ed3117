#pragma once
// The facility's event dispatching: paints what changed, waits for the platform's next
// event and hands it to the window that takes input, for as long as the loop's
// condition holds.
#include "platform/console.h"
#include "screens/forms/types/form_description.h"

namespace forms_detail {

// How long a run of the event loop lasts: while any window is loaded (the start-up
// window's loop), or while one window is (a modal window's loop).
class DispatchWhile {
 public:
  static DispatchWhile AnyWindowLoaded() { return DispatchWhile(nullptr); }
  static DispatchWhile Loaded(const WindowDescription& window) { return DispatchWhile(&window); }
  bool Holds() const;

 private:
  explicit DispatchWhile(const WindowDescription* window) : window_(window) {}
  const WindowDescription* window_;  // null: any window
};

void DispatchEvents(DispatchWhile condition);
void HandleEvent(const console::InputEvent& event);

}  // namespace forms_detail

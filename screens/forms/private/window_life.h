#pragma once
// A window's life in the facility: loaded into a free slot, shown and made active,
// hidden, unloaded and discarded. Each step marks what it changes on the screen and
// paints it; none of them waits for input, so the event loop and the system menu stand
// above this and call it.
#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/types/form_description.h"

namespace forms_detail {

// Loads the window into a free slot and raises its event 12; a window already loaded,
// or one for which no slot is left, is left as it is.
void LoadWindow(const WindowDescription& window);
// Loads first when needed, shows the window and makes it active. Null when it could not
// be loaded, or its load event unloaded it again.
WindowInstance* ShowLoaded(const WindowDescription& window);
// Brings the window to the front and gives it a focus.
void Activate(WindowInstance& window);
void Hide(const WindowDescription& window);
// Raises event 22 with the cancel flag at 0; unless the procedure set it, hides the
// window and discards its instance. A window that is not loaded: nothing happens.
void Unload(const WindowDescription& window);

}  // namespace forms_detail

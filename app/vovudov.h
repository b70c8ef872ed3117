#pragma once
// Module VOVUDOV: the main window and the procedures bound to its events.
// A circle on purpose: the load event runs the diagnosis, which fills this very window,
// and the unload event the summary, which hides it, so both need the window defined here.
#include "screens/forms/types/form_description.h"

extern const WindowDescription Vovudov;

void VovudovLoad(int16_t& cancel);
void VovudovUnload(int16_t& cancel);
void ExitClick(int16_t& cancel);
void AboutClick(int16_t& cancel);

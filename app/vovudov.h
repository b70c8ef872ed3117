#pragma once
// Module VOVUDOV: the main window and the procedures bound to its events.
#include "screens/forms/types/form_description.h"

extern const WindowDescription Vovudov;

void VovudovLoad(int16_t& cancel);
void VovudovUnload(int16_t& cancel);
void ExitClick(int16_t& cancel);
void AboutClick(int16_t& cancel);

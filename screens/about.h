#pragma once
// Module ABOUT: the About window and its one procedure.
#include "screens/forms/types/form_description.h"

extern const WindowDescription AppAbout;

// The "Ok" button: unloads the About window, nothing else.
void AboutOkClick(int16_t& cancel);

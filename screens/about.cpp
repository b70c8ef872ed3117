/*
 * Ties a click on the button to AboutOkClick, and joins that binding with the control table to
 * describe the window.
 */
#include "screens/about.h"

#include "screens/about_form.h"
#include "screens/forms/forms.h"

namespace {
constexpr EventBinding kAboutBindings[] = {
    {AppAboutControls::cmdBut, EventNumber::Click, AboutOkClick},
};
}  // namespace

const WindowDescription AppAbout{kAppAboutControls, kAboutBindings};

void AboutOkClick(int16_t& /*cancel*/) { UnloadWindow(AppAbout); }

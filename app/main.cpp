/*
 * Starts the main window; its bound events do the rest.
 */
#include "app/vovudov.h"
#include "screens/forms/forms.h"

int main() { RunStartupWindow(Vovudov); }

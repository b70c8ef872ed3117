#include "app/vovudov.h"
#include "screens/forms.h"

int main() { RunStartupWindow(Vovudov); }

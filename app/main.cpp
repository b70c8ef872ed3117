/*
 * Reads the command line, then starts the program in its main window.
 */
#include "app/vovudov.h"
#include "platform/command_line.h"
#include "screens/forms/forms.h"

int main(int argument_count, char** arguments) {
  command_line::Read(argument_count, arguments);
  RunStartupWindow(Vovudov);
}

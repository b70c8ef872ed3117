#pragma once
// Names the message box each waiting screen shows, by the words its text starts with, so a
// scenario can compare the sequence of boxes with what the findings call for.
#include <string>
#include <vector>

#include "platform/sim/console.h"

namespace scenario {

// "cpu", "no-xms", "no-vesa", "no-hicolour", "low-memory", "no-mouse", "no-voyetra",
// "success", "critical", "report-note", "file-error"; "about" for the About window,
// "main" for the main window alone, "?" for anything else.
std::string ScreenName(const sim::Screen& screen);

// The names of every screen the program waited on, in order.
std::vector<std::string> ScreensWaitedOn();

}  // namespace scenario

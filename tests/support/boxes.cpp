/*
 * Turns screens into short names by searching each for a known piece of text, and applies that to
 * every snapshot taken at a wait, giving a scenario one list to compare.
 */
#include "tests/support/boxes.h"

#include <utility>

#include "tests/support/screen_text.h"

namespace scenario {

std::string ScreenName(const sim::Screen& screen) {
  // Tried from top to bottom, and the first text found wins. "main" stands last so that a box over
  // the main window is named for the box even where the main window's heading still shows. The
  // spellings must match the displayed texts exactly, oddities included.
  static const std::pair<const char*, const char*> kMarks[] = {
      {"Your computer must contain at least on 80386", "cpu"},
      {"There is no Extended Memory Manager detected.", "no-xms"},
      {"There is no VESA driver loaded.", "no-vesa"},
      {"Although a VESA driver was detected,", "no-hicolour"},
      {"It is higly recommended that you install", "low-memory"},
      {"The ZOR software will perform correctly without a mouse.", "no-mouse"},
      {"All ZOR animations will playback correctly", "no-voyetra"},
      {"All diagnostic tests were passed!", "success"},
      {"One or more of the tests were failed!", "critical"},
      {"The file VEDUDAV.TXT has been created.", "report-note"},
      {"Unable to create the output file.", "file-error"},
      {"Use this utility to determine", "about"},
      {"Availible Hi-Color VESA Modes:", "main"},
  };
  for (const auto& [text, name] : kMarks) {
    if (screen_text::Shows(screen, text)) return name;
  }
  return "?";
}

std::vector<std::string> ScreensWaitedOn() {
  std::vector<std::string> names;
  for (const sim::Screen& screen : sim::WaitSnapshots()) names.push_back(ScreenName(screen));
  return names;
}

}  // namespace scenario

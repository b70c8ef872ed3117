#pragma once
// The controls of the main window `Vovudov`. Its event bindings belong to the main
// module's procedures and are joined to these controls there.
#include <array>

#include "screens/form_description.h"

namespace VovudovControls {
constexpr uint8_t Vovudov = 0;
constexpr uint8_t Label1 = 1;
constexpr uint8_t Label3 = 2;
constexpr uint8_t Label4 = 3;
constexpr uint8_t Label5 = 4;
constexpr uint8_t Label6 = 5;
constexpr uint8_t Label7 = 6;
constexpr uint8_t Label8 = 7;
constexpr uint8_t List1 = 8;
constexpr uint8_t Command1 = 9;
constexpr uint8_t Label10 = 10;
constexpr uint8_t Command2 = 11;
constexpr uint8_t Label9 = 12;
constexpr uint8_t CPU = 13;
constexpr uint8_t XMSVersion = 14;
constexpr uint8_t MemManVer = 15;
constexpr uint8_t FreeMem = 16;
constexpr uint8_t MouseVer = 17;
constexpr uint8_t VmpDriver = 18;
constexpr uint8_t VesaDriver = 19;
constexpr uint8_t VesaVersion = 20;
}  // namespace VovudovControls

namespace vovudov_form_detail {
constexpr uint16_t kShown = kVisible | kEnabled;

constexpr ControlDescription Label(uint8_t number, std::string_view name, uint8_t row,
                                   uint8_t column, uint8_t width, std::string_view text,
                                   uint8_t tab_position) {
  return {number, ControlKind::Label, 0, row, column, 1, width, tab_position, 1, 7,
          kShown, name, text, 0, LabelAlignment::Left};
}

constexpr ControlDescription Button(uint8_t number, std::string_view name, uint8_t row,
                                    std::string_view caption, uint8_t tab_position,
                                    uint16_t extra_flags) {
  return {number, ControlKind::PushButton, 0, row, 67, 3, 10, tab_position, 1, 0,
          static_cast<uint16_t>(kShown | kTabStop | extra_flags), name, caption, 0,
          LabelAlignment::Left};
}
}  // namespace vovudov_form_detail

inline constexpr std::array<ControlDescription, 21> kVovudovControls = [] {
  using namespace vovudov_form_detail;
  return std::array<ControlDescription, 21>{{
      {0, ControlKind::Window, 0, 11, 0, 25, 80, 0, 1, 7,
       static_cast<uint16_t>(kShown | kSystemMenuBox), "Vovudov", "ZOR System Diagnosis",
       static_cast<uint8_t>(WindowBorder::FixedDouble), LabelAlignment::Left},
      Label(1, "Label1", 1, 16, 9, "CPU Type:", 0),
      Label(2, "Label3", 4, 4, 21, "Free Extended Memory:", 1),
      Label(3, "Label4", 2, 13, 12, "XMS Version:", 2),
      Label(4, "Label5", 3, 2, 23, "Memory Manager Version:", 3),
      Label(5, "Label6", 9, 10, 15, "VESA Driver ID:", 4),
      Label(6, "Label7", 10, 5, 20, "VESA Driver Version:", 5),
      // Deliberately "Availible": screens are compared cell for cell, so the caption stays.
      Label(7, "Label8", 13, 3, 31, "Availible Hi-Color VESA Modes:", 6),
      {8, ControlKind::ListBox, 0, 14, 1, 9, 77, 7, 1, 7,
       static_cast<uint16_t>(kShown | kTabStop), "List1", "", 0, LabelAlignment::Left},
      Button(9, "Command1", 7, "E&xit", 9, kEnterButton),
      Label(10, "Label10", 6, 4, 21, "Mouse Driver Version:", 8),
      Button(11, "Command2", 10, "&About", 10, 0),
      Label(12, "Label9", 7, 4, 21, "Voyetra Audio Driver:", 11),
      Label(13, "CPU", 1, 26, 22, "unknown", 12),
      Label(14, "XMSVersion", 2, 26, 40, "?.??", 13),
      Label(15, "MemManVer", 3, 26, 34, "?.??", 14),
      Label(16, "FreeMem", 4, 26, 41, "?????????", 15),
      Label(17, "MouseVer", 6, 26, 41, "?.??", 16),
      Label(18, "VmpDriver", 7, 26, 41, "unknown", 17),
      Label(19, "VesaDriver", 9, 26, 40, "unknown", 18),
      Label(20, "VesaVersion", 10, 26, 40, "?.??", 19),
  }};
}();

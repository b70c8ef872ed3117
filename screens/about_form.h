#pragma once
// The About window `AppAbout`: the utility's name, version and maker, and one "Ok".
#include <array>

#include "screens/form_description.h"

namespace AppAboutControls {
constexpr uint8_t AppAbout = 0;
constexpr uint8_t Label4 = 1;
constexpr uint8_t Frame1 = 2;
constexpr uint8_t Label1 = 3;
constexpr uint8_t Label2 = 4;
constexpr uint8_t Label3 = 5;
constexpr uint8_t Label8 = 6;
constexpr uint8_t Label9 = 7;
constexpr uint8_t Label10 = 8;
constexpr uint8_t Label11 = 9;
constexpr uint8_t Label12 = 10;
constexpr uint8_t cmdBut = 11;
constexpr uint8_t Label5 = 12;
}  // namespace AppAboutControls

namespace about_form_detail {
constexpr uint16_t kShown = kVisible | kEnabled;

constexpr ControlDescription Label(uint8_t number, std::string_view name, uint8_t container,
                                   uint8_t row, uint8_t column, uint8_t height, uint8_t width,
                                   std::string_view text, uint8_t tab_position) {
  return {number, ControlKind::Label, container, row, column, height, width, tab_position, 1,
          7, kShown, name, text, 0, LabelAlignment::Left};
}
}  // namespace about_form_detail

inline constexpr std::array<ControlDescription, 13> kAppAboutControls = [] {
  using namespace about_form_detail;
  return std::array<ControlDescription, 13>{{
      {0, ControlKind::Window, 0, 5, 9, 14, 61, 0, 1, 7, kShown, "AppAbout", "About",
       static_cast<uint8_t>(WindowBorder::FixedDouble), LabelAlignment::Left},
      Label(1, "Label4", 0, 1, 29, 5, 29,
            "Use this utility to determine the compatibility of the ZOR animation builder "
            "and player software on your computer.",
            4),
      {2, ControlKind::Frame, 0, 0, 1, 5, 25, 0, 1, 7, kShown, "Frame1", "", 0,
       LabelAlignment::Left},
      Label(3, "Label1", 2, 0, 1, 1, 21, "ZOR System Diagnosis", 1),
      Label(4, "Label2", 2, 1, 3, 1, 17, "Copyright (C) 95", 2),
      Label(5, "Label3", 2, 2, 4, 1, 13, "Version 1.00 ", 3),
      Label(6, "Label8", 0, 6, 2, 1, 25, "Quillmoor Animation Co.", 5),
      Label(7, "Label9", 0, 7, 2, 1, 24, "1420 Lantern Mill Road", 6),
      Label(8, "Label10", 0, 8, 2, 1, 23, "Brackenford, OR 97399", 7),
      Label(9, "Label11", 0, 9, 2, 1, 22, "Sales: (503) 555-0142", 8),
      Label(10, "Label12", 0, 10, 2, 1, 22, "Fax:   (503) 555-0143", 9),
      {11, ControlKind::PushButton, 0, 8, 39, 3, 10, 10, 1, 0,
       static_cast<uint16_t>(kShown | kTabStop | kEnterButton | kEscButton), "cmdBut", "Ok",
       0, LabelAlignment::Left},
      Label(12, "Label5", 0, 11, 2, 1, 31, "BBS:   (503) 555-0199", 11),
  }};
}();

/*
 * Builds at compile time the table of control records that describes the window, and ties it to
 * the index constants used to address it. The constants come first because entries of the table
 * refer to their frame through one of them. The checks come last because they read the finished
 * table. To add, remove or reorder a control, change its entry, the constants of the entries that
 * shift, the array size and the name checks together.
 */
#pragma once
// The About window `AppAbout`: the utility's name, version and maker, and one "Ok".
#include <array>

#include "screens/forms/types/capacities.h"
#include "screens/forms/types/form_description.h"

namespace AppAboutControls {
// Here this name is an index, the window's own entry at 0. Within this namespace it hides the
// WindowDescription of the same name declared at global scope.
constexpr uint8_t AppAbout = 0;
constexpr uint8_t Label4 = 1;
// Label1, Label2 and Label3 name this index as their container, so it must follow the frame's
// entry if that moves.
constexpr uint8_t Frame1 = 2;
constexpr uint8_t Label1 = 3;
constexpr uint8_t Label2 = 4;
constexpr uint8_t Label3 = 5;
// The digits in a control's name are not its index: Label8 is entry 6 and Label5 is entry 12.
constexpr uint8_t Label8 = 6;
constexpr uint8_t Label9 = 7;
constexpr uint8_t Label10 = 8;
constexpr uint8_t Label11 = 9;
constexpr uint8_t Label12 = 10;
// The only entry with a tab stop and with the Enter and Esc button flags. Its index, 11, is not
// its tab position, which is 10; Label4 likewise has index 1 but tab position 4.
constexpr uint8_t cmdBut = 11;
constexpr uint8_t Label5 = 12;
}  // namespace AppAboutControls

// Being constexpr, the table can be read by the static_asserts below; being inline, it is one
// object however many sources include this header. A fourteenth entry would not compile until both
// sizes are raised.
inline constexpr std::array<ControlDescription, 13> kAppAboutControls = [] {
  // MarkPlainTexts receives the whole table and what it returns becomes the constant, so it has to
  // stay usable in constant evaluation. The outer braces belong to std::array and the inner ones
  // to the array it wraps; the designated initializers need both.
  return MarkPlainTexts(std::array<ControlDescription, 13>{{
      {.kind = ControlKind::Window, .row = 5, .column = 9, .height = 14, .width = 61,
       .tab_position_or_state = 0, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "AppAbout", .text = "About",
       .border_style = WindowBorder::FixedDouble},
      {.kind = ControlKind::Label, .row = 1, .column = 29, .height = 5, .width = 29,
       .tab_position_or_state = 4, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label4",
       .text = "Use this utility to determine the compatibility of the ZOR animation builder "
             "and player software on your computer."},
      {.kind = ControlKind::Frame, .row = 0, .column = 1, .height = 5, .width = 25,
       .tab_position_or_state = 0, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Frame1"},
      {.kind = ControlKind::Label, .container = AppAboutControls::Frame1, .row = 0, .column = 1,
       .height = 1, .width = 21, .tab_position_or_state = 1, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label1",
       .text = "ZOR System Diagnosis"},
      {.kind = ControlKind::Label, .container = AppAboutControls::Frame1, .row = 1, .column = 3,
       .height = 1, .width = 17, .tab_position_or_state = 2, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label2",
       .text = "Copyright (C) 95"},
      {.kind = ControlKind::Label, .container = AppAboutControls::Frame1, .row = 2, .column = 4,
       .height = 1, .width = 13, .tab_position_or_state = 3, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label3",
       .text = "Version 1.00 "},
      {.kind = ControlKind::Label, .row = 6, .column = 2, .height = 1, .width = 25,
       .tab_position_or_state = 5, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label8",
       .text = "Quillmoor Animation Co."},
      {.kind = ControlKind::Label, .row = 7, .column = 2, .height = 1, .width = 24,
       .tab_position_or_state = 6, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label9",
       .text = "1420 Lantern Mill Road"},
      {.kind = ControlKind::Label, .row = 8, .column = 2, .height = 1, .width = 23,
       .tab_position_or_state = 7, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label10",
       .text = "Brackenford, OR 97399"},
      {.kind = ControlKind::Label, .row = 9, .column = 2, .height = 1, .width = 22,
       .tab_position_or_state = 8, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label11",
       .text = "Sales: (503) 555-0142"},
      {.kind = ControlKind::Label, .row = 10, .column = 2, .height = 1, .width = 22,
       .tab_position_or_state = 9, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label12",
       .text = "Fax:   (503) 555-0143"},
      {.kind = ControlKind::PushButton, .row = 8, .column = 39, .height = 3, .width = 10,
       .tab_position_or_state = 10, .back_colour = TextColour::Blue,
       .flags = kShown | kTabStop | kEnterButton | kEscButton, .name = "cmdBut", .text = "Ok"},
      {.kind = ControlKind::Label, .row = 11, .column = 2, .height = 1, .width = 31,
       .tab_position_or_state = 11, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label5",
       .text = "BBS:   (503) 555-0199"},
  }});
}();

// The numbers the procedures use name the controls they mean.
namespace AppAboutControls {
// Swapping the entries of Label8 and Label9 alone would put the name "Label9" at index 6 and stop
// the build at the check for Label8.
static_assert(kAppAboutControls[AppAbout].name == "AppAbout");
static_assert(kAppAboutControls[Label4].name == "Label4");
static_assert(kAppAboutControls[Frame1].name == "Frame1");
static_assert(kAppAboutControls[Label1].name == "Label1");
static_assert(kAppAboutControls[Label2].name == "Label2");
static_assert(kAppAboutControls[Label3].name == "Label3");
static_assert(kAppAboutControls[Label8].name == "Label8");
static_assert(kAppAboutControls[Label9].name == "Label9");
static_assert(kAppAboutControls[Label10].name == "Label10");
static_assert(kAppAboutControls[Label11].name == "Label11");
static_assert(kAppAboutControls[Label12].name == "Label12");
static_assert(kAppAboutControls[cmdBut].name == "cmdBut");
// Also guards the table's end: with one entry too few, element 12 would be filled with defaults
// and not carry this name.
static_assert(kAppAboutControls[Label5].name == "Label5");

// The largest window shown over another: the cells it covers are what the facility keeps.
static_assert(kAppAboutControls.size() <= capacity::kControls);
// An exact match, not an upper limit: 14 rows of 61 columns make 854 cells, so resizing the window
// in either direction stops the build until the capacity is changed too.
static_assert(capacity::kCoveredCells ==
              size_t{kAppAboutControls[AppAbout].height} * kAppAboutControls[AppAbout].width);
}  // namespace AppAboutControls

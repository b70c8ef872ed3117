/*
 * Builds the main window's description at compile time, as one constant table in which a control's
 * position is its number. The constants in the namespace name those positions, so that code
 * binding events or setting texts need not write bare indexes. The table passes through
 * MarkPlainTexts once, which records for each text whether it can be drawn as it stands. The
 * namespace is then opened again below the table, because the checks there read it: they tie each
 * constant to the entry of the same name and hold the table to the facility's fixed capacities. A
 * mismatch stops the build instead of showing up on the screen.
 */
#pragma once
// The controls of the main window `Vovudov`. Its event bindings belong to the main
// module's procedures and are joined to these controls there.
#include <array>

#include "screens/forms/types/capacities.h"
#include "screens/forms/types/form_description.h"

namespace VovudovControls {
// These are indexes into kVovudovControls, held as uint8_t like EventBinding::control. Number 0
// has to be the window itself, and a control put in or taken out moves the number of each one
// after it.
constexpr uint8_t Vovudov = 0;
constexpr uint8_t Label1 = 1;
constexpr uint8_t Label3 = 2;
constexpr uint8_t Label4 = 3;
constexpr uint8_t Label5 = 4;
constexpr uint8_t Label6 = 5;
constexpr uint8_t Label7 = 6;
constexpr uint8_t Label8 = 7;
// The list box is the first of the three tab stops: its tab position is 7, then come Command1 with
// 9 and Command2 with 10.
constexpr uint8_t List1 = 8;
constexpr uint8_t Command1 = 9;
// Number order and tab order part here. Label10 is number 10 with tab position 8, while Command1
// is number 9 with tab position 9; the other controls after the window have a tab position one
// below their number.
constexpr uint8_t Label10 = 10;
constexpr uint8_t Command2 = 11;
constexpr uint8_t Label9 = 12;
// The result labels start here and run without a gap to VesaVersion. The text-capacity check below
// takes the difference of the two ends, so a control placed between them counts as a result label,
// whatever its kind.
constexpr uint8_t CPU = 13;
constexpr uint8_t XMSVersion = 14;
constexpr uint8_t MemManVer = 15;
constexpr uint8_t FreeMem = 16;
constexpr uint8_t MouseVer = 17;
constexpr uint8_t VmpDriver = 18;
constexpr uint8_t VesaDriver = 19;
constexpr uint8_t VesaVersion = 20;
}  // namespace VovudovControls

// Every control is visible and enabled; labels and the list box are light grey on blue,
// the buttons on blue.
inline constexpr std::array<ControlDescription, 21> kVovudovControls = [] {
  // The initialiser is a constant expression, so the texts are examined by the compiler and the
  // program does no work for it at start. "E&xit" and "&About" stay Marked because of their "&"; a
  // caption such as "CPU Type:" becomes Plain. Positions count from inside the window's frame,
  // which leaves 23 rows and 78 columns: the list box at row 14 with height 9 ends on row 22, the
  // last one. Captions beside results end at column 24 (16 + 9 = 25 for Label1, 2 + 23 = 25 for
  // Label5) and the results start at 26. On row 7, VmpDriver covers columns 26 to 66, right up to
  // the button at 67.
  return MarkPlainTexts(std::array<ControlDescription, 21>{{
      {.kind = ControlKind::Window, .row = 11, .column = 0, .height = 25, .width = 80,
       .tab_position_or_state = 0, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown | kSystemMenuBox, .name = "Vovudov",
       .text = "ZOR System Diagnosis", .border_style = WindowBorder::FixedDouble},
      {.kind = ControlKind::Label, .row = 1, .column = 16, .height = 1, .width = 9,
       .tab_position_or_state = 0, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label1",
       .text = "CPU Type:"},
      {.kind = ControlKind::Label, .row = 4, .column = 4, .height = 1, .width = 21,
       .tab_position_or_state = 1, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label3",
       .text = "Free Extended Memory:"},
      {.kind = ControlKind::Label, .row = 2, .column = 13, .height = 1, .width = 12,
       .tab_position_or_state = 2, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label4",
       .text = "XMS Version:"},
      {.kind = ControlKind::Label, .row = 3, .column = 2, .height = 1, .width = 23,
       .tab_position_or_state = 3, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label5",
       .text = "Memory Manager Version:"},
      {.kind = ControlKind::Label, .row = 9, .column = 10, .height = 1, .width = 15,
       .tab_position_or_state = 4, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label6",
       .text = "VESA Driver ID:"},
      {.kind = ControlKind::Label, .row = 10, .column = 5, .height = 1, .width = 20,
       .tab_position_or_state = 5, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label7",
       .text = "VESA Driver Version:"},
      // Deliberately "Availible": screens are compared cell for cell, so the caption stays.
      {.kind = ControlKind::Label, .row = 13, .column = 3, .height = 1, .width = 31,
       .tab_position_or_state = 6, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label8",
       .text = "Availible Hi-Color VESA Modes:"},
      {.kind = ControlKind::ListBox, .row = 14, .column = 1, .height = 9, .width = 77,
       .tab_position_or_state = 7, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown | kTabStop, .name = "List1"},
      {.kind = ControlKind::PushButton, .row = 7, .column = 67, .height = 3, .width = 10,
       .tab_position_or_state = 9, .back_colour = TextColour::Blue,
       .flags = kShown | kTabStop | kEnterButton, .name = "Command1", .text = "E&xit"},
      {.kind = ControlKind::Label, .row = 6, .column = 4, .height = 1, .width = 21,
       .tab_position_or_state = 8, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label10",
       .text = "Mouse Driver Version:"},
      {.kind = ControlKind::PushButton, .row = 10, .column = 67, .height = 3, .width = 10,
       .tab_position_or_state = 10, .back_colour = TextColour::Blue, .flags = kShown | kTabStop,
       .name = "Command2", .text = "&About"},
      {.kind = ControlKind::Label, .row = 7, .column = 4, .height = 1, .width = 21,
       .tab_position_or_state = 11, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "Label9",
       .text = "Voyetra Audio Driver:"},
      {.kind = ControlKind::Label, .row = 1, .column = 26, .height = 1, .width = 22,
       .tab_position_or_state = 12, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "CPU", .text = "unknown"},
      {.kind = ControlKind::Label, .row = 2, .column = 26, .height = 1, .width = 40,
       .tab_position_or_state = 13, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "XMSVersion", .text = "?.??"},
      {.kind = ControlKind::Label, .row = 3, .column = 26, .height = 1, .width = 34,
       .tab_position_or_state = 14, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "MemManVer", .text = "?.??"},
      {.kind = ControlKind::Label, .row = 4, .column = 26, .height = 1, .width = 41,
       .tab_position_or_state = 15, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "FreeMem",
       .text = "?????????"},
      {.kind = ControlKind::Label, .row = 6, .column = 26, .height = 1, .width = 41,
       .tab_position_or_state = 16, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "MouseVer", .text = "?.??"},
      {.kind = ControlKind::Label, .row = 7, .column = 26, .height = 1, .width = 41,
       .tab_position_or_state = 17, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "VmpDriver",
       .text = "unknown"},
      {.kind = ControlKind::Label, .row = 9, .column = 26, .height = 1, .width = 40,
       .tab_position_or_state = 18, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "VesaDriver",
       .text = "unknown"},
      {.kind = ControlKind::Label, .row = 10, .column = 26, .height = 1, .width = 40,
       .tab_position_or_state = 19, .back_colour = TextColour::Blue,
       .fore_colour = TextColour::LightGrey, .flags = kShown, .name = "VesaVersion",
       .text = "?.??"},
  }});
}();

// The numbers the procedures use name the controls they mean.
namespace VovudovControls {
// The table's order and the constants are written separately, so each pair is compared by name. If
// two entries were swapped, or one inserted without renumbering, a procedure would reach the wrong
// control; here the build fails instead. A new control needs its constant, its entry and a line
// here.
static_assert(kVovudovControls[Vovudov].name == "Vovudov");
static_assert(kVovudovControls[Label1].name == "Label1");
static_assert(kVovudovControls[Label3].name == "Label3");
static_assert(kVovudovControls[Label4].name == "Label4");
static_assert(kVovudovControls[Label5].name == "Label5");
static_assert(kVovudovControls[Label6].name == "Label6");
static_assert(kVovudovControls[Label7].name == "Label7");
static_assert(kVovudovControls[Label8].name == "Label8");
static_assert(kVovudovControls[List1].name == "List1");
static_assert(kVovudovControls[Command1].name == "Command1");
static_assert(kVovudovControls[Label10].name == "Label10");
static_assert(kVovudovControls[Command2].name == "Command2");
static_assert(kVovudovControls[Label9].name == "Label9");
static_assert(kVovudovControls[CPU].name == "CPU");
static_assert(kVovudovControls[XMSVersion].name == "XMSVersion");
static_assert(kVovudovControls[MemManVer].name == "MemManVer");
static_assert(kVovudovControls[FreeMem].name == "FreeMem");
static_assert(kVovudovControls[MouseVer].name == "MouseVer");
static_assert(kVovudovControls[VmpDriver].name == "VmpDriver");
static_assert(kVovudovControls[VesaDriver].name == "VesaDriver");
// This is the last entry. Were the table given fewer than 21 initialisers, the rest would be
// default descriptions with an empty name, and this comparison would fail.
static_assert(kVovudovControls[VesaVersion].name == "VesaVersion");

// What the facility holds for this window: every control, a text of its own for each
// result label (CPU to VesaVersion), and its one list box, the program's only one.
static_assert(kVovudovControls.size() <= capacity::kControls);
// With the present numbers this is 20 - 13 + 1 = 8. Equality is asked for, not just room: one more
// result label must raise kOwnedTexts too, as a text set on a label beyond that number is not
// kept.
static_assert(VesaVersion - CPU + 1 == capacity::kOwnedTexts);
// Each comparison adds 1 for a list box and 0 for another kind, so the sum is their number, now 1.
// A second list box, or none at all, fails the check until kListBoxes agrees.
static_assert([] {
  size_t lists = 0;
  for (const ControlDescription& control : kVovudovControls) lists += control.kind == ControlKind::ListBox;
  return lists;
}() == capacity::kListBoxes);
}  // namespace VovudovControls

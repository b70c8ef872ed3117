// The order the focus moves in: by tab position, the control number breaking a tie,
// passing over what cannot take the focus, and wrapping round both ways.
#include "screens/forms/private/focus.h"
#include "screens/forms/private/state/facility_state.h"
#include "tests/screens/forms_fixture.h"

namespace {

using forms_detail::FocusDirection;
using forms_detail::kNoControl;

constexpr uint16_t kFocusable = kShown | kTabStop;

// Tab positions out of control order, a tie between 2 and 5, and controls that take no
// focus: a hidden button, a disabled one, one without a tab stop, a label with one, and
// a button in a hidden frame.
constexpr ControlDescription kControls[] = {
    {.kind = ControlKind::Window, .row = 1, .column = 1, .height = 20, .width = 60,
     .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kShown, .text = "Order",
     .border_style = WindowBorder::FixedSingle},
    {.kind = ControlKind::PushButton, .row = 1, .column = 1, .height = 3, .width = 8,
     .tab_position_or_state = 6, .back_colour = TextColour::Blue, .flags = kFocusable, .text = "&One"},
    {.kind = ControlKind::PushButton, .row = 1, .column = 10, .height = 3, .width = 8,
     .tab_position_or_state = 2, .back_colour = TextColour::Blue, .flags = kFocusable, .text = "Two"},
    {.kind = ControlKind::PushButton, .row = 1, .column = 20, .height = 3, .width = 8,
     .tab_position_or_state = 1, .back_colour = TextColour::Blue, .flags = kVisible | kTabStop, .text = "Off"},
    {.kind = ControlKind::ListBox, .row = 5, .column = 1, .height = 5, .width = 20,
     .tab_position_or_state = 9, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kFocusable},
    {.kind = ControlKind::PushButton, .row = 1, .column = 30, .height = 3, .width = 8,
     .tab_position_or_state = 2, .back_colour = TextColour::Blue, .flags = kFocusable, .text = "Five"},
    {.kind = ControlKind::PushButton, .row = 1, .column = 40, .height = 3, .width = 8,
     .tab_position_or_state = 3, .back_colour = TextColour::Blue, .flags = kEnabled | kTabStop, .text = "Hid"},
    {.kind = ControlKind::PushButton, .row = 11, .column = 1, .height = 3, .width = 8,
     .tab_position_or_state = 4, .back_colour = TextColour::Blue, .flags = kShown, .text = "NoTab"},
    {.kind = ControlKind::Label, .row = 15, .column = 1, .height = 1, .width = 8,
     .tab_position_or_state = 5, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kFocusable,
     .text = "Label"},
    {.kind = ControlKind::Frame, .row = 11, .column = 30, .height = 6, .width = 20,
     .tab_position_or_state = 0, .back_colour = TextColour::Blue, .fore_colour = TextColour::LightGrey, .flags = kEnabled,
     .text = "Hidden"},
    {.kind = ControlKind::PushButton, .container = 9, .row = 1, .column = 1, .height = 3,
     .width = 8, .tab_position_or_state = 7, .back_colour = TextColour::Blue, .flags = kFocusable, .text = "In"},
};
const WindowDescription Order{kControls, {}};

class FocusOrderTest : public FormsTest {};

// The focusable controls in order: 2 and 5 (tab position 2), 1 (6), 4 (9).
TEST_F(FocusOrderTest, NextFocusableFollowsTabPositionsAndWrapsBothWays) {
  ShowWindow(Order, Modality::Modeless);
  const forms_detail::WindowInstance& window = *forms_detail::FindInstance(Order);
  struct Case {
    int from, forward, backward;
  };
  constexpr Case kCases[] = {
      {kNoControl, 2, 4}, {2, 5, 4}, {5, 1, 2}, {1, 4, 5}, {4, 2, 1},
      // From a control that takes no focus: the next one past its place in the order.
      {3, 2, 4}, {6, 1, 5}, {8, 1, 5}, {10, 4, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(::testing::Message() << "from control " << c.from);
    EXPECT_EQ(forms_detail::NextFocusable(window, c.from, FocusDirection::Forward), c.forward);
    EXPECT_EQ(forms_detail::NextFocusable(window, c.from, FocusDirection::Backward), c.backward);
  }
  EXPECT_EQ(forms_detail::FirstFocusable(window), 2);
}

TEST_F(FocusOrderTest, TheOnlyFocusableControlFollowsItselfAndAMinimisedWindowHasNone) {
  ShowWindow(Order, Modality::Modeless);
  forms_detail::WindowInstance& window = *forms_detail::FindInstance(Order);
  // Flags never change once a window is loaded: hidden here behind the facility's back,
  // the focusable controls are worked out again as the load works them out.
  for (const int control : {1, 2, 4}) window.controls[static_cast<size_t>(control)].flags &= ~kVisible;
  window.focusable = forms_detail::FocusableControls(window);
  EXPECT_EQ(forms_detail::NextFocusable(window, 5, FocusDirection::Forward), 5);
  EXPECT_EQ(forms_detail::NextFocusable(window, 5, FocusDirection::Backward), 5);
  SetWindowState(Order, WindowState::Minimised);
  EXPECT_EQ(forms_detail::NextFocusable(window, 5, FocusDirection::Forward), kNoControl);
  EXPECT_EQ(forms_detail::FirstFocusable(window), kNoControl);
}

}  // namespace

#pragma once
// The keyboard focus inside one window: which controls take it and in what order.
#include "screens/forms/private/state/window_instance.h"

namespace forms_detail {

enum class FocusDirection : uint8_t { Forward, Backward };

bool TakesFocus(const WindowInstance& window, int control);
// The controls that take the focus while the window is not minimised, a bit each: the
// visible and enabled push buttons and list boxes with a tab stop, in no hidden frame.
uint32_t FocusableControls(const WindowInstance& window);
// The focusable control with the lowest tab position, or kNoControl.
int FirstFocusable(const WindowInstance& window);
// The next focusable control after `from` in tab order, wrapping round.
int NextFocusable(const WindowInstance& window, int from, FocusDirection direction);
// Moves the focus, marking what shows it on both controls for painting.
void FocusOn(WindowInstance& window, int control);
// Gives the focus to the first focusable control when nothing has it yet.
void EnsureFocus(WindowInstance& window);
// Alt with a letter: moves the focus to the control marking it, searching in tab order
// from the focused control, and presses that control when it is the window's only
// push button with the letter. False when no control marks it.
bool HandleAccessKey(WindowInstance& window, char letter);

// The screen cell on which the text cursor shows the focus of the window taking input:
// the focused list box's current item (its first line while it is empty), the start of
// a focused push button's caption. Row -1 where no control has the focus.
CellPosition FocusCursorCell();

}  // namespace forms_detail

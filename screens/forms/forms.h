#pragma once
// The forms facility's operations: windows loaded, shown, hidden and unloaded, their
// controls' texts and list items, the screen, and the end of the program.
#include <cstdint>
#include <string_view>

#include "screens/forms/types/appearance.h"
#include "screens/forms/types/form_description.h"

enum class Modality : int16_t { Modeless = 0, Modal = 1 };

enum class FormsResult : uint8_t {
  Done,
  InvalidWhenFormsShowing,  // a screen change while a window is visible
  InvalidValue,             // a window state other than 0, 1 or 2
};

// "Invalid when forms are showing" and the like, for a refused operation.
std::string_view FormsResultText(FormsResult result);

// Loads the window (its event 12 runs to completion), shows it if its description is
// marked visible and it is not yet, dispatches events until no window is loaded, then
// ends the program with status 0.
[[noreturn]] void RunStartupWindow(const WindowDescription& window);

// Loads first when needed; shows the window and makes it active. A modal show runs a
// nested event loop and returns once the window has been unloaded.
void ShowWindow(const WindowDescription& window, Modality modality);
void HideWindow(const WindowDescription& window);
// Raises event 22 with the cancel flag at 0; unless the procedure set it, hides the
// window and discards its instance. A window that is not loaded: nothing happens.
void UnloadWindow(const WindowDescription& window);
FormsResult SetWindowState(const WindowDescription& window, WindowState state);

FormsResult SetScreenSize(int16_t columns, int16_t rows);
FormsResult ResetScreenMode();
[[noreturn]] void EndProgram();

// Control texts and list items of a loaded window; a window that is not loaded, or a
// control number it does not have, is ignored (an empty text is read back).
void SetControlText(const WindowDescription& window, uint8_t control, std::string_view text);
std::string_view GetControlText(const WindowDescription& window, uint8_t control);
void AddListItem(const WindowDescription& window, uint8_t list_box, std::string_view text);

// Stores the appearance setting and repaints every visible window at once; a value the
// setting already holds changes nothing. Indexes outside 0 to 17 are ignored.
void SetAppearance(int16_t index, int16_t value);
inline void SetAppearance(AppearanceIndex index, TextColour colour) {
  SetAppearance(static_cast<int16_t>(index), static_cast<int16_t>(colour));
}

// State the facility keeps, as the program and its tests may look at it.
int LoadedWindowCount();
int VisibleWindowCount();
bool IsLoaded(const WindowDescription& window);
bool IsVisible(const WindowDescription& window);
int ListItemCount(const WindowDescription& window, uint8_t list_box);
std::string_view GetListItem(const WindowDescription& window, uint8_t list_box, int index);
// The control that has the keyboard focus in the window, or -1 (none, or not loaded).
int FocusedControl(const WindowDescription& window);
// The first item a list box shows, or -1.
int ListTopItem(const WindowDescription& window, uint8_t list_box);

// Back to a new program start: no window loaded, no menu or box open, the appearance at
// its start values, the screen not taken. The facility's whole state, in one reset.
void ResetFormsFacility();

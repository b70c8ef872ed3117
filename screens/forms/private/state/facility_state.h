#pragma once
// The forms facility's one state: the loaded windows and their list items, the modal
// windows waiting on each other, the open system menu, the message box, the appearance
// table, the screen as last painted and what has changed on it since. All zero is a new
// program start, so the state takes no room in the program file, and one reset brings
// every part of it back there.
#include <array>
#include <cstdint>

#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/private/cells/damage.h"
#include "screens/forms/private/cells/text_wrap.h"
#include "screens/forms/private/state/menu_state.h"
#include "screens/forms/private/state/window_instance.h"
#include "screens/forms/types/appearance.h"
#include "screens/forms/types/capacities.h"
#include "screens/forms/types/fixed_text.h"

namespace forms_detail {

// The message box on the screen: the window description built for its texts at each
// call, which shows the caller's texts while the call lasts. The description lives here
// rather than in the call, so that a test that leaves a box waiting for input can still
// look at it.
struct MessageBoxState {
  std::array<ControlDescription, 3> controls{};  // the window, its text area, "OK"
  WindowDescription window;
  bool open = false;
  // The text area's lines as the box's layout broke them, so that painting the area
  // breaks nothing again.
  WrappedText text_lines;
};

// A text the program set on a control, kept while the control shows it.
struct OwnedText {
  uint8_t window = 0;  // the holding window's slot + 1; 0: free
  uint8_t control = 0;
  ControlText text;
};

// The cells under the window shown last over another, as painted just before it showed.
// When it goes, they are put back rather than painting again all that lay under it: a
// window's every control there costs a 386 far more than one block move. A change
// behind it within them lets them go.
struct CoveredCells {
  const WindowInstance* over = nullptr;  // the window covering them; null: none kept
  bool put_back = false;                 // it has gone: the next painting puts them back
  CellRect rect;
  std::array<console::Cell, capacity::kCoveredCells> cells{};
};

struct FacilityState {
  std::array<WindowInstance, capacity::kLoadedWindows> windows{};
  std::array<OwnedText, capacity::kOwnedTexts> owned_texts{};
  std::array<ListItems, capacity::kListBoxes> lists{};
  // Windows shown modally, innermost last; only the innermost takes input.
  std::array<const WindowDescription*, capacity::kLoadedWindows> modal{};
  int modal_depth = 0;
  uint32_t last_activation = 0;  // the newest activation handed out, 0 before the first
  bool screen_taken = false;
  MenuState menu;
  MessageBoxState message_box;
  // Each setting kept as its difference from its start value: zero is the start value.
  std::array<uint8_t, kAppearanceSettings> appearance_change{};
  CellScreen screen;  // as last painted
  Damage damage;
  CoveredCells covered;
};

FacilityState& Facility();

WindowInstance* FindInstance(const WindowDescription& window);
WindowInstance* FindInstance(const WindowDescription* window);
// The front visible window, or null.
WindowInstance* ActiveWindow();
// The visible windows, back to front; returns how many.
int VisibleWindowsBackToFront(std::array<const WindowInstance*, capacity::kLoadedWindows>& order);
// The window that takes keys and mouse presses now: the innermost modal one, else the
// active one.
WindowInstance* InputWindow();
int LoadedInstanceCount();
int VisibleInstanceCount();

ListItems* ListOf(WindowInstance& window, int control);
const ListItems* ListOf(const WindowInstance& window, int control);

// What a change alters on the screen, marked for the next painting: a whole window,
// one control, one line of a list box, a list box's scroll-bar column; any area of
// what a window shows.
void DamageArea(const WindowInstance& window, const CellRect& area);
void DamageWindow(const WindowInstance& window);
// What shows whether the window is the active one: its border lines, title bar included.
void DamageActiveLook(const WindowInstance& window);
enum class ControlPart : uint8_t { Whole, FocusCue /* a push button's: ButtonFocusCueRect */ };
void DamageControl(const WindowInstance& window, int control, ControlPart part = ControlPart::Whole);
void DamageListItem(const WindowInstance& window, int list_box, int item);
void DamageScrollBar(const WindowInstance& window, int list_box);

// The system menu, when one is open, closes: what lies under it shows again. Whatever
// hides or unloads its window closes it too.
void CloseSystemMenu();
bool SystemMenuIsOpen();

}  // namespace forms_detail

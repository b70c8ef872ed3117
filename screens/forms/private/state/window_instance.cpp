#include "screens/forms/private/state/window_instance.h"

namespace forms_detail {

bool HasBorder(const WindowInstance& window) {
  return window.Describe(0).border_style != WindowBorder::None;
}

bool HasSystemMenu(const WindowInstance& window) {
  return HasBorder(window) && (window.controls[0].flags & kSystemMenuBox) != 0;
}

CellRect WindowRect(const WindowInstance& window) {
  if (window.state == WindowState::Maximised) return kWholeScreen;
  const ControlDescription& d = window.Describe(0);
  if (window.state == WindowState::Minimised) return {d.row, d.column, 1, d.width};
  return {d.row, d.column, d.height, d.width};
}

CellRect WindowInside(const WindowInstance& window) { return WindowInside(window, WindowRect(window)); }

CellRect ContainerInside(const WindowInstance& window, int control) {
  const int container = window.Describe(control).container;
  if (container <= 0 || container >= window.control_count || container == control ||
      window.Describe(container).kind != ControlKind::Frame) {
    return WindowInside(window);
  }
  // The frame's own container worked out once: the frame's place and its clip both come from it.
  const CellRect outer = ContainerInside(window, container);
  return PlacedIn(outer, window.Describe(container)).Inner().Intersect(outer);
}

CellRect ControlRect(const WindowInstance& window, int control) {
  if (control == 0) return WindowRect(window);
  const ControlDescription& d = window.Describe(control);
  // Most controls stand in the window itself.
  return PlacedIn(d.container == 0 ? WindowInside(window) : ContainerInside(window, control), d);
}

CellRect SystemMenuBoxRect(const WindowInstance& window) {
  const CellRect rect = WindowRect(window);
  return {rect.row, rect.column + 1, 1, 3};
}

bool IsShownWhenRestored(const WindowInstance& window, int control) {
  if ((window.controls[static_cast<size_t>(control)].flags & kVisible) == 0) return false;
  const int container = window.Describe(control).container;
  if (container > 0 && container < window.control_count && container != control) {
    return IsShownWhenRestored(window, container);
  }
  return true;
}

bool IsShown(const WindowInstance& window, int control) {
  // A minimised window shows its title line only: none of its controls takes keys,
  // clicks or the cursor until it is restored.
  return window.state != WindowState::Minimised && IsShownWhenRestored(window, control);
}

bool IsEnabled(const WindowInstance& window, int control) {
  return (window.controls[static_cast<size_t>(control)].flags & kEnabled) != 0;
}

}  // namespace forms_detail

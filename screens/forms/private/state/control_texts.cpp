#include "screens/forms/private/state/control_texts.h"

#include <algorithm>

#include "screens/forms/private/state/facility_state.h"
#include "screens/forms/types/plain_text.h"

namespace forms_detail {

namespace {

// The window must be an element of the facility's array: slot 0 gives 1, leaving 0 to mean free.
uint8_t SlotTag(const WindowInstance& window) {
  return static_cast<uint8_t>(&window - Facility().windows.data() + 1);
}

// The owned text a control holds, or else a free one for it; null when none is left.
OwnedText* OwnedTextFor(const WindowInstance& window, uint8_t control) {
  OwnedText* free = nullptr;
  for (OwnedText& owned : Facility().owned_texts) {
    if (owned.window == SlotTag(window) && owned.control == control) return &owned;
    // The search goes on past a free entry, since the control's own may come later.
    if (owned.window == 0 && free == nullptr) free = &owned;
  }
  return free;
}

}  // namespace

void ReleaseOwnedTexts(const WindowInstance& window, int control_or_all) {
  for (OwnedText& owned : Facility().owned_texts) {
    if (owned.window == SlotTag(window) && (control_or_all < 0 || owned.control == control_or_all)) {
      // Only the tag is cleared; a control's view of the text stays until its caller replaces it.
      owned.window = 0;
    }
  }
}

bool StoreText(WindowInstance& window, uint8_t control, std::string_view text) {
  ControlState& state = window.controls[control];
  std::string_view& shown = state.text;
  // What a control keeps of the text; cut by hand, as substr names the exception it
  // cannot throw here.
  const std::string_view kept = {text.data(), std::min(text.size(), ControlText::capacity())};
  if (shown == text || shown == kept) return false;
  const ControlDescription& d = window.Describe(control);
  if (text == d.text) {
    ReleaseOwnedTexts(window, control);
    shown = d.text;
    state.text_form = d.text_form;
    return true;
  }
  OwnedText* owned = OwnedTextFor(window, control);
  if (owned == nullptr) return false;
  owned->window = SlotTag(window);
  owned->control = control;
  owned->text.Assign(text);
  shown = owned->text.View();
  state.text_form = FormOf(shown);
  return true;
}

}  // namespace forms_detail

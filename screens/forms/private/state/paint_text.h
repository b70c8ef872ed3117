#pragma once
// What every painter writes with: the colours of the appearance and of a control's
// description, and the texts as they show, each access key in its own colour. Header
// only and in line: a caption is written at every paint of a button.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "screens/forms/private/cells/cell_screen.h"
#include "screens/forms/private/cells/label_layout.h"
#include "screens/forms/private/state/appearance_table.h"
#include "screens/forms/private/state/window_instance.h"

namespace forms_detail {

inline uint8_t Colour(AppearanceIndex index) { return Appearance(index); }

inline uint8_t Background(const ControlDescription& d) { return static_cast<uint8_t>(d.back_colour); }
inline uint8_t Foreground(const ControlDescription& d) { return static_cast<uint8_t>(d.fore_colour); }

// A control's text colour as shown: its own, or the disabled one.
inline uint8_t ShownForeground(const WindowInstance& window, int control) {
  return IsEnabled(window, control) ? Foreground(window.Describe(control))
                                    : Colour(AppearanceIndex::DisabledForeground);
}

// Writes a text as it shows, its access-key letter (at `access_key_at`, or none) in the
// access-key colour on the same back. Captions, label lines and menu entries all show
// their access keys so.
[[gnu::always_inline]] inline void WriteShownText(CellScreen& screen, int row, int column,
                                                  std::string_view shown, uint8_t access_key_at,
                                                  uint8_t attribute) {
  screen.Write(row, column, shown, attribute);
  if (access_key_at == kNoAccessKey) return;
  screen.Put(row, column + access_key_at, static_cast<uint8_t>(shown[access_key_at]),
             MakeAttribute(static_cast<uint8_t>(attribute >> 4),
                           Colour(AppearanceIndex::AccessKeyForeground)));
}

// Writes a caption straight from its text: centred on the `width` cells from `column`
// (CaptionStart), its length as it shows; one clipped write, then the access key over it.
// `form`: the text's.
inline void WriteCaption(CellScreen& screen, int row, int column, std::string_view text, TextForm form,
                         uint8_t attribute, int width = 0) {
  if (form == TextForm::Plain) {
    const size_t length = std::min<size_t>(text.size(), console::kColumns);
    return WriteShownText(screen, row, CaptionStart(column, width, static_cast<int>(length)),
                          {text.data(), length}, kNoAccessKey, attribute);
  }
  const ShownCaption shown = ShowCaption(text);
  WriteShownText(screen, row, CaptionStart(column, width, shown.length), shown.Text(),
                 shown.access_key_at, attribute);
}

}  // namespace forms_detail

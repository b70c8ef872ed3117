#include "screens/forms/private/state/paint_system_menu.h"

#include "screens/forms/private/state/menu_state.h"
#include "screens/forms/private/state/paint_text.h"

namespace forms_detail {

void PaintSystemMenu(CellScreen& screen, const MenuState& menu) {
  const uint8_t back = Colour(AppearanceIndex::MenuBackground);
  const uint8_t fore = Colour(AppearanceIndex::MenuForeground);
  const uint8_t normal = MakeAttribute(back, fore);
  // Every cell is drawn once: the lines, then each entry's row across the inside (the
  // menu is as high as its entries and its two lines).
  screen.Box(menu.rect, glyph::kSingle, normal);
  const CellRect inside = menu.rect.Inner();
  for (size_t i = 0; i < kMenuEntries.size(); ++i) {
    const MenuEntry& entry = kMenuEntries[i];
    const int row = inside.row + static_cast<int>(i);
    if (entry.caption.empty()) {  // a separator
      screen.Fill({row, inside.column, 1, inside.width}, glyph::kSingle.horizontal, normal);
      screen.Put(row, menu.rect.column, glyph::kSeparatorLeft, normal);
      screen.Put(row, menu.rect.Right() - 1, glyph::kSeparatorRight, normal);
      continue;
    }
    const bool highlighted = static_cast<int>(i) == menu.highlighted;
    uint8_t attribute =
        entry.enabled ? normal : MakeAttribute(back, Colour(AppearanceIndex::DisabledForeground));
    if (highlighted) attribute = MakeAttribute(fore, back);
    screen.Fill({row, inside.column, 1, inside.width}, ' ', attribute);
    // Only an entry that can be chosen shows its access key.
    WriteShownText(screen, row, inside.column + 1, entry.caption,
                   entry.enabled ? entry.access_key_at : kNoAccessKey, attribute);
    screen.Write(row, inside.Right() - 1 - static_cast<int>(entry.shortcut.size()), entry.shortcut,
                 attribute);
  }
}

}  // namespace forms_detail

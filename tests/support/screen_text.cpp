/*
 * Renders a region of screen cells as lines of text, through one shared walk that takes a function
 * for turning a cell into characters. The glyph and colour views differ only in that function, so
 * their rows line up cell for cell. Trimming, single rows and searching are built on the glyph
 * view.
 */
#include "tests/support/screen_text.h"

#include <array>

namespace screen_text {

namespace {

// Code page 437, 0x80 to 0xFF.
constexpr std::array<const char*, 128> kHigh = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};

// Code page 437, 0x00 to 0x1F as glyphs.
constexpr std::array<const char*, 32> kLow = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};

// Cells are stored row by row: with 80 columns, row 2, column 5 is cell 165. Nothing is
// range-checked here, so callers must pass a position on the screen.
const console::Cell& CellAt(const sim::Screen& screen, int row, int column) {
  return screen[static_cast<size_t>(row * console::kColumns + column)];
}

// Clips the region at the right and bottom edges, so an oversized one gives fewer or shorter
// lines. Its row and column must not be negative.
template <typename PerCell>
std::string Lines(const sim::Screen& screen, Region region, PerCell per_cell) {
  std::string out;
  for (int r = region.row; r < region.row + region.height && r < console::kRows; ++r) {
    for (int c = region.column; c < region.column + region.width && c < console::kColumns; ++c) {
      out += per_cell(CellAt(screen, r, c));
    }
    out += '\n';
  }
  return out;
}

char HexDigit(int value) { return "0123456789ABCDEF"[value & 0x0F]; }

}  // namespace

// 0xC4 takes kHigh[68], "─". Such glyphs span several bytes, so a string's length is not its
// column count.
std::string Glyph(uint8_t character) {
  if (character < 0x20) return kLow[character];
  if (character == 0x7F) return "⌂";
  if (character >= 0x80) return kHigh[character - 0x80];
  return std::string(1, static_cast<char>(character));
}

std::string Text(const sim::Screen& screen, Region region) {
  return Lines(screen, region, [](const console::Cell& cell) { return Glyph(cell.character); });
}

std::string Row(const sim::Screen& screen, int row, int column, int width) {
  std::string text = Text(screen, {row, column, 1, width});
  // Drops the newline that Lines adds; the row must be on the screen for there to be one.
  text.pop_back();
  return text;
}

std::string TrimmedText(const sim::Screen& screen, Region region) {
  const std::string text = Text(screen, region);
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    std::string line = text.substr(start, end - start);
    // For an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is
    // erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + '\n';
    start = end + 1;
  }
  return out;
}

// Attribute 0x1F gives "1" here and "F" in Foregrounds, where HexDigit masks off the high bits.
std::string Backgrounds(const sim::Screen& screen, Region region) {
  return Lines(screen, region,
               [](const console::Cell& cell) { return std::string(1, HexDigit(cell.attribute >> 4)); });
}

std::string Foregrounds(const sim::Screen& screen, Region region) {
  return Lines(screen, region,
               [](const console::Cell& cell) { return std::string(1, HexDigit(cell.attribute)); });
}

uint8_t AttributeAt(const sim::Screen& screen, int row, int column) {
  return CellAt(screen, row, column).attribute;
}

uint8_t CharacterAt(const sim::Screen& screen, int row, int column) {
  return CellAt(screen, row, column).character;
}

// Rows are joined by newlines, so text running over a row's end matches only if it holds the "\n"
// too.
bool Shows(const sim::Screen& screen, const std::string& text) {
  return Text(screen).find(text) != std::string::npos;
}

}  // namespace screen_text

// The console on a real terminal, through the wide-character curses library: the 80x25
// cells at the top-left of the terminal, keys and mouse from the terminal's reports, the
// bell as the short tone.
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <string>

#define NCURSES_WIDECHAR 1
#include <ncursesw/curses.h>

#include "platform/console.h"
#include "platform/host/cp437_glyphs.h"
#include "platform/host/terminal_colours.h"
#include "platform/host/terminal_input.h"
#include "platform/host/terminal_restore.h"

namespace console {
namespace {

using terminal_colours::ColourDepth;
using terminal_input::CharacterSet;
using terminal_input::Item;
using terminal_input::ItemKind;

constexpr int kCells = kColumns * kRows;
// Long enough for the rest of a sequence sent in one write, short enough that Esc on its
// own is felt at once.
constexpr int kEscapeDelayMs = 25;
// Failed reads in a row after which the input is taken as gone even where the terminal
// does not say so.
constexpr int kFailedReadsBeforeGone = 20;
constexpr int kGoneStatus = 1;

bool screen_active = false;
CharacterSet character_set = CharacterSet::Utf8;
ColourDepth depth = ColourDepth::None;

// What the program asked to be shown, and what the terminal shows now; the terminal
// gets only the cells in which they differ.
std::array<Cell, kCells> wanted{};
std::array<Cell, kCells> shown{};
std::array<bool, kCells> shown_known{};
uint8_t shown_ground = 0;  // the screen's prevailing background, for the colourless look

bool fits = true;
bool resize_pending = false;
// Input taken while the terminal is too small waits here until the cells can be seen.
std::deque<InputEvent> waiting_events;

// Colour pairs are made as attributes first appear, one per attribute.
std::array<short, 256> pair_of_attribute{};
short pairs_used = 0;

bool TerminalFits() { return getmaxy(stdscr) >= kRows && getmaxx(stdscr) >= kColumns; }

short PairFor(uint8_t attribute, const terminal_colours::CellLook& look) {
  if (depth == ColourDepth::None) return 0;
  if (pair_of_attribute[attribute] != 0) return pair_of_attribute[attribute];
  if (pairs_used + 1 >= COLOR_PAIRS) return 0;
  ++pairs_used;
  init_pair(pairs_used, static_cast<short>(look.foreground), static_cast<short>(look.background));
  pair_of_attribute[attribute] = pairs_used;
  return pairs_used;
}

wchar_t GlyphOf(uint8_t character) {
  if (character_set == CharacterSet::Utf8) {
    const auto glyph = static_cast<wchar_t>(cp437::ToUnicode(character));
    // A glyph the locale would not draw in exactly one column falls back to ASCII.
    if (wcwidth(glyph) == 1) return glyph;
  }
  return static_cast<wchar_t>(cp437::AsciiFallback(character));
}

void DrawCell(int index, Cell cell) {
  const auto look = terminal_colours::LookOf(cell.attribute, depth, shown_ground);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.reverse) attributes |= A_REVERSE;
  const wchar_t text[2] = {GlyphOf(cell.character), L'\0'};
  cchar_t drawn;
  setcchar(&drawn, text, attributes, PairFor(cell.attribute, look), nullptr);
  mvwadd_wch(stdscr, index / kColumns, index % kColumns, &drawn);
}

uint8_t PrevailingBackground() {
  std::array<int, 16> count{};
  for (const Cell& cell : wanted) ++count[cell.attribute >> 4];
  return static_cast<uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

// Sends the cells that changed since the last time (all of them after a rebuild).
void UpdateCells() {
  if (depth == ColourDepth::None) {
    const uint8_t ground = PrevailingBackground();
    if (ground != shown_ground) shown_known.fill(false);
    shown_ground = ground;
  }
  for (int index = 0; index < kCells; ++index) {
    if (shown_known[index] && shown[index] == wanted[index]) continue;
    DrawCell(index, wanted[index]);
    shown[index] = wanted[index];
    shown_known[index] = true;
  }
  wrefresh(stdscr);
}

// The only thing a too small terminal shows, wrapped at blanks to its width.
void ShowTooSmallNotice() {
  werase(stdscr);
  const int width = getmaxx(stdscr);
  const int height = getmaxy(stdscr);
  const std::string notice = "Please enlarge this terminal to " + std::to_string(kColumns) + "x" +
                             std::to_string(kRows) + " (it is " + std::to_string(width) + "x" +
                             std::to_string(height) + " now).";
  int row = 0;
  size_t start = 0;
  while (start < notice.size() && row < height && width > 0) {
    size_t length = std::min(notice.size() - start, static_cast<size_t>(width));
    if (start + length < notice.size()) {
      const size_t blank = notice.rfind(' ', start + length);
      if (blank != std::string::npos && blank > start) length = blank - start;
    }
    mvwaddnstr(stdscr, row++, 0, notice.c_str() + start, static_cast<int>(length));
    start += length;
    while (start < notice.size() && notice[start] == ' ') ++start;
  }
  wrefresh(stdscr);
}

// After the terminal changed its size: the screen again, or the notice.
void Rebuild() {
  fits = TerminalFits();
  shown_known.fill(false);
  if (!fits) {
    ShowTooSmallNotice();
    return;
  }
  werase(stdscr);
  clearok(stdscr, TRUE);
  UpdateCells();
}

std::string TerminalString(const char* capability) {
  const char* value = tigetstr(capability);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string bytes;
  // Padding ($<5>) is for the library's output routine only.
  for (const char* c = value; *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      const char* end = std::strchr(c, '>');
      if (end != nullptr) {
        c = end;
        continue;
      }
    }
    bytes += *c;
  }
  return bytes;
}

void BuildUndoBytes() {
  std::string bytes;
  if (!TerminalString("kmous").empty()) bytes += "\033[?1006l\033[?1003l\033[?1002l\033[?1000l";
  bytes += TerminalString("sgr0");
  bytes += TerminalString("cnorm");
  bytes += TerminalString("rmkx");
  bytes += TerminalString("rmcup");
  terminal_restore::SetUndoBytes(bytes);
}

void LeaveScreen() {
  if (!screen_active) return;
  screen_active = false;
  mousemask(0, nullptr);
  endwin();
  terminal_restore::ScreenEnded();
}

[[noreturn]] void RefuseToStart(const char* message) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, std::strlen(message));
  std::_Exit(2);
}

Item ReadItem(int wait_ms) {
  wtimeout(stdscr, wait_ms);
  if (character_set == CharacterSet::Utf8) {
    wint_t c = 0;
    const int result = wget_wch(stdscr, &c);
    if (result == ERR) return {ItemKind::None, 0};
    if (result == KEY_CODE_YES) return {ItemKind::CursesKey, static_cast<int32_t>(c)};
    return {ItemKind::Character, static_cast<int32_t>(c)};
  }
  const int c = wgetch(stdscr);
  if (c == ERR) return {ItemKind::None, 0};
  if (c >= KEY_MIN) return {ItemKind::CursesKey, c};
  return {ItemKind::Character, c};
}

// The rest of a sequence: a resize that arrives in the middle of it is kept for later.
Item ReadFollowing() {
  const Item item = ReadItem(kEscapeDelayMs);
  if (item.kind == ItemKind::CursesKey && item.value == KEY_RESIZE) {
    resize_pending = true;
    return {ItemKind::None, 0};
  }
  return item;
}

// A blocking read that failed: a signal, or the terminal is gone.
bool InputGone(int failed_reads) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&input, 1, 0);
  if (ready < 0) return failed_reads >= kFailedReadsBeforeGone;
  if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  // Readable, yet nothing could be read: the end of the input.
  if ((input.revents & POLLIN) != 0 && failed_reads >= 2) return true;
  return failed_reads >= kFailedReadsBeforeGone;
}

void QueueMouse(const MEVENT& report) {
  if (!fits || report.y < 0 || report.y >= kRows || report.x < 0 || report.x >= kColumns) return;
  uint8_t modifiers = 0;
  if (report.bstate & BUTTON_SHIFT) modifiers |= kShift;
  if (report.bstate & BUTTON_CTRL) modifiers |= kCtrl;
  if (report.bstate & BUTTON_ALT) modifiers |= kAlt;
  const auto add = [&](EventKind kind, int button) {
    waiting_events.push_back(terminal_input::MouseEvent(kind, report.y, report.x, button, modifiers));
  };
  // The library numbers the middle button 2 and the right one 3; the console the other way.
  struct Button { mmask_t pressed, released, clicked; int button; };
  const std::array<Button, 3> buttons = {{
      {BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, 1},
      {BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, 2},
      {BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED, 3},
  }};
  for (const Button& b : buttons) {
    if (report.bstate & (b.pressed | b.clicked)) add(EventKind::MousePress, b.button);
    if (report.bstate & (b.released | b.clicked)) add(EventKind::MouseRelease, b.button);
  }
  if (report.bstate & BUTTON4_PRESSED) add(EventKind::WheelUp, 0);
  if (report.bstate & BUTTON5_PRESSED) add(EventKind::WheelDown, 0);
  if (report.bstate & REPORT_MOUSE_POSITION) add(EventKind::MouseMove, 0);
}

// Reads one piece of input and queues the events it makes.
void ReadInput() {
  static int failed_reads = 0;
  const Item item = ReadItem(-1);
  if (item.kind == ItemKind::None) {
    if (InputGone(++failed_reads)) EndProcess(kGoneStatus);
    return;
  }
  failed_reads = 0;
  if (item.kind == ItemKind::CursesKey && item.value == KEY_RESIZE) {
    resize_pending = true;
  } else if (item.kind == ItemKind::CursesKey && item.value == KEY_MOUSE) {
    MEVENT report{};
    while (getmouse(&report) == OK) QueueMouse(report);
  } else {
    const auto event = terminal_input::Decode(item, ReadFollowing, character_set);
    // A click on a screen the user cannot see means nothing; keys wait for it.
    if (event && (fits || event->kind == EventKind::Key)) waiting_events.push_back(*event);
  }
  if (resize_pending) {
    resize_pending = false;
    Rebuild();
  }
}

}  // namespace

void Open() {
  if (screen_active) return;
  const bool input_is_terminal = isatty(STDIN_FILENO) != 0;
  const bool output_is_terminal = isatty(STDOUT_FILENO) != 0;
  if (!input_is_terminal && !output_is_terminal) {
    RefuseToStart("vedudav: standard input and output are not a terminal; run it in a terminal\n");
  }
  if (!input_is_terminal) RefuseToStart("vedudav: standard input is not a terminal; run it in a terminal\n");
  if (!output_is_terminal) RefuseToStart("vedudav: standard output is not a terminal; run it in a terminal\n");

  std::setlocale(LC_ALL, "");
  character_set = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? CharacterSet::Utf8
                                                                    : CharacterSet::EightBit;
  terminal_restore::SaveModes();
  if (newterm(nullptr, stdout, stdin) == nullptr) {
    RefuseToStart("vedudav: this terminal's type (TERM) is unknown; no screen can be shown\n");
  }
  screen_active = true;
  BuildUndoBytes();
  terminal_restore::InstallSignalHandlers();
  std::atexit(LeaveScreen);

  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  leaveok(stdscr, TRUE);
  curs_set(0);
  set_escdelay(kEscapeDelayMs);
  if (has_colors()) {
    start_color();
    depth = terminal_colours::DepthFor(COLORS);
  }
  mouseinterval(0);
  mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);

  fits = TerminalFits();
  werase(stdscr);
  if (fits) {
    wrefresh(stdscr);
  } else {
    ShowTooSmallNotice();
  }
}

// The terminal has no plain text output of its own to give back to: the cells shown last
// stay until the next screen, and the terminal's own screen returns when the program ends.
void TakeScreen() {}
void ReleaseScreen() {}

void ShowScreen(const Cell* cells) {
  std::copy(cells, cells + kCells, wanted.begin());
  if (screen_active && fits) UpdateCells();
}

InputEvent WaitEvent() {
  for (;;) {
    if (fits && !waiting_events.empty()) {
      const InputEvent event = waiting_events.front();
      waiting_events.pop_front();
      return event;
    }
    ReadInput();
  }
}

void Beep() {
  if (screen_active) beep();
}

void EndProcess(int status) {
  LeaveScreen();
  std::exit(status);
}

}  // namespace console

// The console on a real terminal, through the wide-character curses library: the 80x25
// cells centred in the terminal (all but one row of them in a terminal one row short),
// keys and mouse from the terminal's reports, the text cursor on the focused control,
// the bell as the short tone.
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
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
#include "platform/host/focus_cues.h"
#include "platform/host/report_outcome.h"
#include "platform/host/terminal_colours.h"
#include "platform/host/terminal_input.h"
#include "platform/host/terminal_layout.h"
#include "platform/host/terminal_restore.h"

namespace console {
namespace {

using terminal_colours::ColourDepth;
using terminal_input::CharacterSet;
using terminal_input::Item;
using terminal_input::ItemKind;

// Long enough for the rest of a sequence sent in one write, short enough that Esc on its
// own is felt at once.
constexpr int kEscapeDelayMs = 25;
// The statuses of the two ends that are no choice of the user's: the terminal went away,
// or the program could not start on this one.
constexpr int kGoneStatus = 1;
constexpr int kRefusedStatus = 2;
// An event's row and column are bytes; a cell past this one lies outside the screen.
constexpr int kLargestEventCell = 255;
// More of an unknown TERM than this is not worth a line on standard error.
constexpr size_t kLongestShownTerm = 64;

bool screen_active = false;
CharacterSet character_set = CharacterSet::Utf8;
ColourDepth depth = ColourDepth::None;

// What the program asked to be shown, and what the terminal shows now; the terminal
// gets only the cells in which they differ.
std::array<Cell, kCells> wanted{};
std::array<Cell, kCells> shown{};
// Without colour: what is wanted, with the focus cues of windows behind the active one
// settled (focus_cues.h).
std::array<Cell, kCells> settled{};
std::array<bool, kCells> shown_known{};
bool screen_given = false;  // whether the program has shown a screen yet
// The cell the core wants the cursor on (a negative row for none), and whether the
// terminal shows the cursor now.
int cursor_row = -1;
int cursor_column = 0;
bool cursor_shown = false;
uint8_t shown_ground = 0;  // the screen's prevailing background, for the colourless look

terminal_layout::Placement placement{true, 0, 0};
bool resize_pending = false;
std::deque<InputEvent> waiting_events;

// Written by the SIGCONT handler: after a stop (Ctrl+Z) the terminal may have another
// size, and the wait for input wakes up to measure it again.
int continued_pipe[2] = {-1, -1};

// Colour pairs are made as attributes first appear, one per attribute.
std::array<short, 256> pair_of_attribute{};
short pairs_used = 0;

short PairFor(uint8_t attribute, const terminal_colours::CellLook& look) {
  if (depth == ColourDepth::None) return 0;
  if (pair_of_attribute[attribute] != 0) return pair_of_attribute[attribute];
  if (pairs_used + 1 >= COLOR_PAIRS) return 0;
  ++pairs_used;
  init_pair(pairs_used, static_cast<short>(look.foreground), static_cast<short>(look.background));
  pair_of_attribute[attribute] = pairs_used;
  return pairs_used;
}

// The letters of the line-drawing characters the terminal has: the first of each pair of
// its "acsc" capability.
std::string line_set_letters;

// The character of the terminal's line-drawing set for a code page 437 one, where the
// locale is not UTF-8 and the terminal has one alike. Where it lacks it, the library
// would send a stand-in of its own; ours keeps double lines apart (=).
const cchar_t* LineSetGlyph(uint8_t character) {
  if (character_set == CharacterSet::Utf8) return nullptr;
  const std::optional<char> letter = cp437::LineSetLetter(character);
  if (!letter || line_set_letters.find(*letter) == std::string::npos) return nullptr;
  return NCURSES_WACS(*letter);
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
  const std::optional<int> shown_row = terminal_layout::TerminalRow(placement, index / kColumns);
  if (!shown_row) return;
  const int row = *shown_row;
  const auto look = terminal_colours::LookOf(cell.attribute, depth, shown_ground);
  attr_t attributes = A_NORMAL;
  if (look.bold) attributes |= A_BOLD;
  if (look.dim) attributes |= A_DIM;
  if (look.reverse) attributes |= A_REVERSE;
  if (look.underline) attributes |= A_UNDERLINE;
  wchar_t text[CCHARW_MAX] = {GlyphOf(cell.character), L'\0'};
  if (const cchar_t* line = LineSetGlyph(cell.character)) {
    attr_t line_attributes = 0;
    short unused_pair = 0;
    getcchar(line, text, &line_attributes, &unused_pair, nullptr);
    attributes |= line_attributes & A_ALTCHARSET;
  }
  cchar_t drawn;
  setcchar(&drawn, text, attributes, PairFor(cell.attribute, look), nullptr);
  mvwadd_wch(stdscr, row, placement.column + index % kColumns, &drawn);
}

uint8_t PrevailingBackground() {
  std::array<int, 16> count{};
  for (const Cell& cell : wanted) ++count[cell.attribute >> 4];
  return static_cast<uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

// Sends the cells that changed since the last time (all of them after a rebuild, or
// when a terminal one row short scrolls its view).
void UpdateCells() {
  if (placement.shown_rows < kRows) {
    const int first_row = terminal_layout::FirstRowToShow(wanted.data());
    if (first_row != placement.first_row) shown_known.fill(false);
    placement.first_row = first_row;
  }
  const std::array<Cell, kCells>* to_show = &wanted;
  if (depth == ColourDepth::None) {
    const uint8_t ground = PrevailingBackground();
    if (ground != shown_ground) shown_known.fill(false);
    shown_ground = ground;
    settled = wanted;
    focus_cues::Settle(settled, cursor_row, cursor_column);
    to_show = &settled;
  }
  for (int index = 0; index < kCells; ++index) {
    const Cell cell = (*to_show)[index];
    if (shown_known[index] && shown[index] == cell) continue;
    DrawCell(index, cell);
    shown[index] = cell;
    shown_known[index] = true;
  }
  wrefresh(stdscr);
}

// The only thing a too small terminal shows.
void ShowTooSmallNotice() {
  werase(stdscr);
  const int height = getmaxy(stdscr);
  int row = 0;
  for (const std::string& line : terminal_layout::TooSmallNotice(height, getmaxx(stdscr))) {
    if (row == height) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), static_cast<int>(line.size()));
  }
  wrefresh(stdscr);
}

void SetCursorShown(bool visible) {
  if (visible == cursor_shown) return;
  cursor_shown = visible;
  curs_set(visible ? 1 : 0);
}

// Before the wait for input: the cursor to the focused control. Where the terminal cannot
// hide it, it rests there too, or at the screen's last cell when nothing has the focus.
void RestCursor() {
  if (!placement.fits) return;
  // Where the cursor rests decides which focus cue shows without colour.
  if (depth == ColourDepth::None && screen_given) UpdateCells();
  const bool on_control = cursor_row >= 0 && cursor_row < kRows && cursor_column >= 0 &&
                          cursor_column < kColumns;
  const std::optional<int> control_row =
      on_control ? terminal_layout::TerminalRow(placement, cursor_row) : std::nullopt;
  SetCursorShown(control_row.has_value());
  if (control_row) {
    wmove(stdscr, *control_row, placement.column + cursor_column);
  } else {
    wmove(stdscr, placement.row + placement.shown_rows - 1, placement.column + kColumns - 1);
  }
  wrefresh(stdscr);
}

// After the terminal changed its size: the screen again, centred for the new size, or
// the notice. Whatever stood around the screen is cleared to the terminal's own colours.
void Rebuild() {
  placement = terminal_layout::PlaceScreen(getmaxy(stdscr), getmaxx(stdscr));
  shown_known.fill(false);
  if (!placement.fits) {
    waiting_events.clear();
    SetCursorShown(false);
    ShowTooSmallNotice();
    return;
  }
  werase(stdscr);
  clearok(stdscr, TRUE);
  if (screen_given) {
    UpdateCells();
  } else {
    wrefresh(stdscr);
  }
}

// After a stop: the terminal measured again (it may have been resized meanwhile, and the
// library learns of that only with the next key) and everything shown anew.
void AfterContinue() {
  char drained[16];
  while (read(continued_pipe[0], drained, sizeof drained) > 0) {
  }
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  Rebuild();
}

void OnContinue(int) {
  const int saved_errno = errno;
  [[maybe_unused]] const ssize_t written = write(continued_pipe[1], "c", 1);
  errno = saved_errno;
}

void WatchForContinue() {
  if (pipe2(continued_pipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnContinue;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGCONT, &action, nullptr);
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
  bytes += TerminalString("rmm");
  bytes += TerminalString("rmkx");
  bytes += TerminalString("rmcup");
  terminal_restore::SetUndoBytes(bytes);
}

void LeaveScreen() {
  if (!screen_active) return;
  screen_active = false;
  mousemask(0, nullptr);
  meta(stdscr, FALSE);  // the library's end of the screen leaves meta mode set
  // No window is left standing: a terminal without a screen of its own for full-screen
  // programs (vt100) keeps what was last drawn after the program ends.
  erase();
  refresh();
  endwin();
  terminal_restore::ScreenEnded();
}

[[noreturn]] void RefuseToStart(const char* message) {
  terminal_restore::RestoreModes();
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, std::strlen(message));
  std::_Exit(kRefusedStatus);
}

// The value is shown as it stands, but only printable ASCII of it, so that a TERM holding
// control characters cannot drive the terminal.
[[noreturn]] void RefuseUnknownTerminal() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    RefuseToStart("vedudav: TERM is not set, so the terminal's type is unknown; no screen can be shown\n");
  }
  std::string term_text;
  for (const char* c = term; *c != '\0' && term_text.size() < kLongestShownTerm; ++c) {
    term_text += *c >= 0x20 && *c < 0x7F ? *c : '?';
  }
  const std::string message = "vedudav: the terminal type TERM=" + term_text + " is unknown; no screen can be shown\n";
  RefuseToStart(message.c_str());
}

// Bytes as the terminal sent them, and the keys the library decoded; the decoder puts a
// UTF-8 character's bytes together itself, so that bytes that are no UTF-8 are dropped
// there rather than read as the end of the input.
Item ReadItem(int wait_ms) {
  wtimeout(stdscr, wait_ms);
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


void Queue(InputEvent event) {
  if (event.kind != EventKind::Key && event.kind != EventKind::Resize) {
    const auto cell = terminal_layout::ToScreen(placement, event.row, event.column);
    if (!cell) return;
    event.row = static_cast<uint8_t>(cell->row);
    event.column = static_cast<uint8_t>(cell->column);
  }
  // Nothing acts on a screen the user cannot see.
  if (placement.fits) waiting_events.push_back(event);
}

enum class Waited : uint8_t { Input, Continued, Interrupted, Gone };

// Blocks until the terminal sends something, the program continues after a stop, or a
// signal (a resize) comes. Only a hang-up or the end of the input is the terminal gone.
Waited WaitForInput() {
  std::array<pollfd, 2> watched = {{{STDIN_FILENO, POLLIN, 0}, {continued_pipe[0], POLLIN, 0}}};
  const nfds_t count = continued_pipe[0] >= 0 ? 2 : 1;
  if (poll(watched.data(), count, -1) < 0) return Waited::Interrupted;
  if (count == 2 && (watched[1].revents & POLLIN) != 0) return Waited::Continued;
  if ((watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return Waited::Gone;
  return Waited::Input;
}

// Readable, yet the library read nothing: bytes still waiting mean a sequence it holds
// back, none the end of the input.
bool InputEnded() {
  int waiting_bytes = 0;
  return ioctl(STDIN_FILENO, FIONREAD, &waiting_bytes) == 0 && waiting_bytes == 0;
}

void QueueMouse(const MEVENT& report) {
  if (report.y < 0 || report.y > kLargestEventCell || report.x < 0 || report.x > kLargestEventCell) return;
  uint8_t modifiers = 0;
  if (report.bstate & BUTTON_SHIFT) modifiers |= kShift;
  if (report.bstate & BUTTON_CTRL) modifiers |= kCtrl;
  if (report.bstate & BUTTON_ALT) modifiers |= kAlt;
  const auto add = [&](EventKind kind, MouseButton button) {
    Queue(terminal_input::MouseEvent(kind, report.y, report.x, button, modifiers));
  };
  // The library's button 2 is the middle one, its 3 the right.
  struct Button { mmask_t pressed, released, clicked; MouseButton button; };
  const std::array<Button, 3> buttons = {{
      {BUTTON1_PRESSED, BUTTON1_RELEASED, BUTTON1_CLICKED, MouseButton::Left},
      {BUTTON3_PRESSED, BUTTON3_RELEASED, BUTTON3_CLICKED, MouseButton::Right},
      {BUTTON2_PRESSED, BUTTON2_RELEASED, BUTTON2_CLICKED, MouseButton::Middle},
  }};
  for (const Button& b : buttons) {
    if (report.bstate & (b.pressed | b.clicked)) add(EventKind::MousePress, b.button);
    if (report.bstate & (b.released | b.clicked)) add(EventKind::MouseRelease, b.button);
  }
  if (report.bstate & BUTTON4_PRESSED) add(EventKind::WheelUp, MouseButton::None);
  if (report.bstate & BUTTON5_PRESSED) add(EventKind::WheelDown, MouseButton::None);
  if (report.bstate & REPORT_MOUSE_POSITION) add(EventKind::MouseMove, MouseButton::None);
}

// Reads one piece of input and queues the events it makes.
void ReadInput() {
  Item item = ReadItem(0);
  if (item.kind == ItemKind::None) {
    RestCursor();
    switch (WaitForInput()) {
      case Waited::Continued: AfterContinue(); return;
      case Waited::Interrupted: return;  // the library has the resize for the next read
      case Waited::Gone: EndProcess(kGoneStatus);
      case Waited::Input: break;
    }
    item = ReadItem(0);
    if (item.kind == ItemKind::None) {
      if (InputEnded()) EndProcess(kGoneStatus);
      return;
    }
  }
  if (item.kind == ItemKind::CursesKey && item.value == KEY_RESIZE) {
    resize_pending = true;
  } else if (item.kind == ItemKind::CursesKey && item.value == KEY_MOUSE) {
    MEVENT report{};
    while (getmouse(&report) == OK) QueueMouse(report);
  } else {
    const auto event = terminal_input::Decode(item, ReadFollowing, character_set);
    if (event) Queue(*event);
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
  if (newterm(nullptr, stdout, stdin) == nullptr) RefuseUnknownTerminal();
  if (TerminalString("cup").empty() || TerminalString("clear").empty()) {
    // Nothing has been sent to the terminal yet: the library writes at the first refresh.
    RefuseToStart("vedudav: this terminal's type (TERM) cannot place the cursor or clear the "
                  "screen; no screen can be shown\n");
  }
  screen_active = true;
  const std::string pairs = TerminalString("acsc");
  for (size_t i = 0; i < pairs.size(); i += 2) line_set_letters += pairs[i];
  BuildUndoBytes();
  terminal_restore::InstallSignalHandlers();
  std::atexit(LeaveScreen);

  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  curs_set(0);
  set_escdelay(kEscapeDelayMs);
  if (has_colors()) {
    start_color();
    // Around the screen, and wherever nothing of it is drawn, the terminal keeps its own
    // colours.
    use_default_colors();
    depth = terminal_colours::DepthFor(COLORS);
  }
  mouseinterval(0);
  mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr);

  WatchForContinue();

  placement = terminal_layout::PlaceScreen(getmaxy(stdscr), getmaxx(stdscr));
  werase(stdscr);
  if (placement.fits) {
    wrefresh(stdscr);
    return;
  }
  // Nothing starts until the screen can be seen: the diagnosis, and the report it
  // replaces, wait for the terminal to fit; Ctrl+C meanwhile leaves an old report alone.
  ShowTooSmallNotice();
  while (!placement.fits) ReadInput();
}

// The terminal has no plain text output of its own to give back to: the cells shown last
// stay until the next screen, and the terminal's own screen returns when the program ends.
void TakeScreen() {}
void ReleaseScreen() {}

void FillCells(Cell* at, int count, Cell cell) { std::fill_n(at, std::max(count, 0), cell); }

void WriteCells(Cell* at, const char* text, int count, uint8_t attribute) {
  for (int i = 0; i < count; ++i) at[i] = {static_cast<uint8_t>(text[i]), attribute};
}

void ShowScreen(std::span<const Cell, kCells> cells, int first_row, int end_row) {
  const int first = std::clamp(first_row, 0, kRows) * kColumns;
  const int end = std::clamp(end_row, 0, kRows) * kColumns;
  if (first < end) std::copy(cells.begin() + first, cells.begin() + end, wanted.begin() + first);
  screen_given = true;
  if (screen_active && placement.fits) UpdateCells();
}

void PlaceCursor(int row, int column) {
  cursor_row = row;
  cursor_column = column;
}

InputEvent WaitEvent() {
  for (;;) {
    if (placement.fits && !waiting_events.empty()) {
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
  const bool terminal_kept = screen_active && status != kGoneStatus;
  LeaveScreen();
  if (terminal_kept) report_outcome::Tell();
  std::exit(status);
}

}  // namespace console

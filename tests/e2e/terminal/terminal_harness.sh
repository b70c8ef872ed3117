# Shared by the terminal end-to-end tests (sourced, not run): the real vedudav in a tmux
# server of the test's own, started in a fresh directory, driven with send-keys and read
# back with capture-pane. Every wait is a bounded poll.
set -u
export LC_ALL=C.UTF-8
export PYTHONDONTWRITEBYTECODE=1   # pty_vedudav.py leaves nothing in the source tree

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
VEDUDAV=$(cd "$1" && pwd)/vedudav
[ -x "$VEDUDAV" ] || { echo "FAIL: $VEDUDAV is not built" >&2; exit 1; }
command -v tmux >/dev/null || { echo "FAIL: tmux is not installed" >&2; exit 1; }

SCRATCH=$(mktemp -d)
RUN_DIR=$SCRATCH/run          # the working directory: the report lands here
mkdir "$RUN_DIR"
SOCKET=vedudav-$(basename "$0" .sh)-$$
REPORT=$RUN_DIR/VEDUDAV.TXT
POLL_S=0.05
WAIT_STEPS=200                # 10 seconds at most for anything to show

tmx() { tmux -L "$SOCKET" -f /dev/null "$@"; }
cleanup() { tmx kill-server 2>/dev/null; rm -rf "$SCRATCH"; }
trap cleanup EXIT

screen() { tmx capture-pane -p -N -t t 2>/dev/null; }

fail() {
  echo "FAIL: $*" >&2
  echo "--- screen:" >&2
  screen >&2
  exit 1
}

# Starts vedudav in a COLUMNS x ROWS terminal; the shell around it records its exit
# status and whatever it wrote to standard error (a Ctrl+C typed there ends only
# vedudav). Extra words are a redirection; RUN_ENV holds assignments for its environment
# (TERM=vt100).
RUN_ENV=""
start_vedudav() {
  local columns=$1 rows=$2
  shift 2
  printf '#!/bin/sh\ntrap : INT\n%s "%s" %s 2>"%s/stderr"\necho $? >"%s/status"\nexec sleep 600\n' \
    "$RUN_ENV" "$VEDUDAV" "$*" "$SCRATCH" "$SCRATCH" >"$SCRATCH/run.sh"
  chmod +x "$SCRATCH/run.sh"
  new_session "$columns" "$rows" "$SCRATCH/run.sh"
}

# A new tmux session COLUMNS x ROWS running COMMAND; a server still going down after
# kill-server is waited for.
new_session() {
  local attempt
  for ((attempt = 0; attempt < 20; attempt++)); do
    tmx new-session -d -s t -x "$1" -y "$2" -c "$RUN_DIR" "$3" 2>/dev/null && return 0
    sleep "$POLL_S"
  done
  fail "tmux did not start"
}

# Waits until the screen holds TEXT (fixed string).
wait_for() {
  local step
  for ((step = 0; step < WAIT_STEPS; step++)); do
    screen | grep -qF -- "$1" && return 0
    sleep "$POLL_S"
  done
  fail "waited for \"$1\""
}

wait_gone() {
  local step
  for ((step = 0; step < WAIT_STEPS; step++)); do
    screen | grep -qF -- "$1" || return 0
    sleep "$POLL_S"
  done
  fail "waited for \"$1\" to go"
}

# The exit status once vedudav has ended.
wait_exit_status() {
  local step
  for ((step = 0; step < WAIT_STEPS; step++)); do
    [ -s "$SCRATCH/status" ] && { cat "$SCRATCH/status"; return 0; }
    sleep "$POLL_S"
  done
  fail "vedudav did not end"
}

# Where the 80x25 screen stands in the terminal: the helpers below take rows and columns
# of the screen and add these (a terminal larger than 80x25 shows it centred).
ORIGIN_ROW=0
ORIGIN_COLUMN=0

# ROW and COLUMN count from 0; the text must stand exactly there.
expect_at() {
  local row=$1 column=$(($2 + ORIGIN_COLUMN)) text=$3 line
  line=$(screen | sed -n "$((row + ORIGIN_ROW + 1))p")
  [ "${line:column:${#text}}" == "$text" ] ||
    fail "row $row column $column: expected \"$text\", found \"${line:column:${#text}}\""
}

# The WIDTH cells from ROW, COLUMN hold TEXT somewhere.
expect_within() {
  local row=$1 column=$(($2 + ORIGIN_COLUMN)) width=$3 text=$4 line
  line=$(screen | sed -n "$((row + ORIGIN_ROW + 1))p")
  [[ "${line:column:width}" == *"$text"* ]] ||
    fail "row $row columns $column to $((column + width - 1)): no \"$text\" in \"${line:column:width}\""
}

# How the cell at screen ROW, COLUMN is drawn, from tmux's record of the attributes:
# words among "bold dim reverse underline", or "plain".
cell_look() {
  tmx capture-pane -p -e -t t | python3 -c '
import re, sys
row, column = int(sys.argv[1]), int(sys.argv[2])
line = sys.stdin.read().split("\n")[row]
look, cells = set(), []
for sgr, text in re.findall(r"\x1b\[([\d;]*)m|([^\x1b])", line):
    if text:
        if text not in "\x0e\x0f":
            cells.append(set(look))
        continue
    codes = [int(c) if c else 0 for c in sgr.split(";")]
    while codes:
        code = codes.pop(0)
        if code in (38, 48):
            del codes[:2 if codes[:1] == [5] else 4]
        elif code == 0:
            look.clear()
        elif code in (1, 2, 4, 7):
            look.add({1: "bold", 2: "dim", 4: "underline", 7: "reverse"}[code])
        elif code == 22:
            look -= {"bold", "dim"}
        elif code == 24:
            look.discard("underline")
        elif code == 27:
            look.discard("reverse")
found = cells[column] if column < len(cells) else set()
print(" ".join(sorted(found)) or "plain")
' "$(($1 + ORIGIN_ROW))" "$(($2 + ORIGIN_COLUMN))"
}

# The line vedudav leaves on the terminal's own screen after the run, wrapped lines joined.
expect_told() {
  local step
  for ((step = 0; step < WAIT_STEPS; step++)); do
    tmx capture-pane -p -J -t t 2>/dev/null | grep -qxF -- "$1" && return 0
    sleep "$POLL_S"
  done
  fail "the terminal does not end with \"$1\""
}

expect_on_screen() { screen | grep -qF -- "$1" || fail "\"$1\" is not on the screen"; }
expect_not_on_screen() { ! screen | grep -qF -- "$1" || fail "\"$1\" should not be on the screen"; }

keys() { tmx send-keys -t t "$@"; }

# A mouse press and release of BUTTON (0 left, 1 middle, 2 right; left if not given) at
# screen ROW, COLUMN (from 0), as the terminal reports it in SGR form.
click() {
  local row=$(($1 + ORIGIN_ROW + 1)) column=$(($2 + ORIGIN_COLUMN + 1)) button=${3:-0}
  tmx send-keys -t t -l $'\e'"[<${button};${column};${row}M"
  tmx send-keys -t t -l $'\e'"[<${button};${column};${row}m"
}

# The wheel turned down at screen ROW, COLUMN.
wheel_down() {
  tmx send-keys -t t -l $'\e'"[<65;$(($2 + ORIGIN_COLUMN + 1));$(($1 + ORIGIN_ROW + 1))M"
}

# The cursor's screen ROW and COLUMN as "ROW COLUMN", and whether tmux shows it (1 or 0).
cursor_cell() {
  local x y
  read -r x y < <(tmx display-message -p -t t '#{cursor_x} #{cursor_y}')
  echo "$((y - ORIGIN_ROW)) $((x - ORIGIN_COLUMN))"
}
cursor_shown() { tmx display-message -p -t t '#{cursor_flag}'; }

# Waits until the cursor rests at screen ROW, COLUMN and shows.
wait_cursor_at() {
  local step
  for ((step = 0; step < WAIT_STEPS; step++)); do
    [ "$(cursor_cell)" == "$1 $2" ] && [ "$(cursor_shown)" == 1 ] && return 0
    sleep "$POLL_S"
  done
  fail "the cursor is at $(cursor_cell) (shown: $(cursor_shown)), expected $1 $2"
}

# The main window with every finding of this machine filled in.
wait_main_window() {
  wait_for "No VESA Driver Installed"
  wait_for "No Voyetra Driver Installed"
}

# The report this machine gives: no DOS driver answers on the host.
expected_report() {
  local rule
  rule=$(printf '%075d' 0 | tr 0 -)
  printf '%s\r\n' "$rule" \
    "> > > ZOR HARDWARE/SOFTWARE DIAGNOSIS UTILITY VERSION 1.00 < < <" \
    "$rule" \
    "CPU Type = 80486 - Ok" \
    "XMS Version=?.??" \
    "Extended Memory Manager Version=?.??" \
    "Free Extended Memory=?.??" \
    "Mouse Driver Version=None" \
    "Voyetra Driver=None" \
    "Vesa Driver=None" \
    "Vesa Driver Version=?.??" \
    "$rule" \
    "One or more warnings occured!" \
    "One or more critical errors occured!"
}

# The closing summary of this machine, box by box: a text only that box shows. The
# report note comes last, and only when the report was written.
CLOSING_BOXES=(
  "There is no Extended Memory Manager detected."
  "There is no VESA driver loaded."
  "Warning - No 100% Microsoft compatible mouse was detected."
  "Warning - No Voyetra audio driver was detected."
  "One or more of the tests were failed!"
  "The file VEDUDAV.TXT has been created."
)

# Closes each box with Enter, checking that they come one at a time in order. The first
# argument is how many boxes to expect (5 without the report note).
close_boxes_in_order() {
  local count=$1 i j
  for ((i = 0; i < count; i++)); do
    wait_for "${CLOSING_BOXES[i]}"
    for ((j = 0; j < ${#CLOSING_BOXES[@]}; j++)); do
      [ "$j" -eq "$i" ] || expect_not_on_screen "${CLOSING_BOXES[j]}"
    done
    keys Enter
    wait_gone "${CLOSING_BOXES[i]}"
  done
}

# Shows every screen the program has and calls CHECK with a name for each: the main
# window with the focus on each control, its system menu, the About window, each closing
# box and a box's system menu. The report must be writable (the "File I/O Error" box is
# walk_file_error_box's). vedudav has ended when it returns.
walk_every_screen() {
  local check=$1 i
  wait_main_window
  wait_cursor_at 16 3
  "$check" "main window, the list focused"
  keys Tab
  wait_cursor_at 9 71
  "$check" "main window, Exit focused"
  keys Tab
  wait_cursor_at 12 70
  "$check" "main window, About focused"
  keys M-Space
  wait_for "Restore"
  "$check" "the main window's system menu"
  keys Escape
  wait_gone "Restore"
  keys M-a
  wait_for "Use this utility to determine"
  "$check" "the About window"
  keys Escape
  wait_gone "Use this utility to determine"
  keys M-x
  for ((i = 0; i < ${#CLOSING_BOXES[@]}; i++)); do
    wait_for "${CLOSING_BOXES[i]}"
    "$check" "closing box $((i + 1))"
    if [ "$i" = 0 ]; then
      keys M-Space
      wait_for "Restore"
      "$check" "a box's system menu"
      keys Escape
      wait_gone "Restore"
    fi
    keys Enter
    wait_gone "${CLOSING_BOXES[i]}"
  done
  wait_exit_status >/dev/null
}

# The "File I/O Error" box of a report that cannot be replaced, calling CHECK on it; the
# program is left at the main window.
walk_file_error_box() {
  printf 'an older report\r\n' >"$REPORT"
  chmod 444 "$REPORT"
  start_vedudav "$2" "$3"
  wait_for "Unable to create the output file."
  "$1" "the File I/O Error box"
  keys Enter
  wait_main_window
  tmx kill-server
  rm -f "$REPORT"
}

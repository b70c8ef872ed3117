# Shared by the terminal end-to-end tests (sourced, not run): the real vedudav in a tmux
# server of the test's own, started in a fresh directory, driven with send-keys and read
# back with capture-pane. Every wait is a bounded poll.
set -u
export LC_ALL=C.UTF-8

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
# status and whatever it wrote to standard error. Extra words are a redirection.
start_vedudav() {
  local columns=$1 rows=$2
  shift 2
  printf '#!/bin/sh\n"%s" %s 2>"%s/stderr"\necho $? >"%s/status"\nexec sleep 600\n' \
    "$VEDUDAV" "$*" "$SCRATCH" "$SCRATCH" >"$SCRATCH/run.sh"
  chmod +x "$SCRATCH/run.sh"
  tmx new-session -d -s t -x "$columns" -y "$rows" -c "$RUN_DIR" "$SCRATCH/run.sh"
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

# ROW and COLUMN count from 0; the text must stand exactly there.
expect_at() {
  local row=$1 column=$2 text=$3 line
  line=$(screen | sed -n "$((row + 1))p")
  [ "${line:column:${#text}}" == "$text" ] ||
    fail "row $row column $column: expected \"$text\", found \"${line:column:${#text}}\""
}

# The WIDTH cells from ROW, COLUMN hold TEXT somewhere.
expect_within() {
  local row=$1 column=$2 width=$3 text=$4 line
  line=$(screen | sed -n "$((row + 1))p")
  [[ "${line:column:width}" == *"$text"* ]] ||
    fail "row $row columns $column to $((column + width - 1)): no \"$text\" in \"${line:column:width}\""
}

expect_on_screen() { screen | grep -qF -- "$1" || fail "\"$1\" is not on the screen"; }
expect_not_on_screen() { ! screen | grep -qF -- "$1" || fail "\"$1\" should not be on the screen"; }

keys() { tmx send-keys -t t "$@"; }

# A mouse press and release at screen ROW, COLUMN (from 0), as the terminal reports it
# in SGR form.
click() {
  local row=$((${1} + 1)) column=$((${2} + 1))
  tmx send-keys -t t -l $'\e'"[<0;${column};${row}M"
  tmx send-keys -t t -l $'\e'"[<0;${column};${row}m"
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

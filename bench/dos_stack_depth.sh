#!/usr/bin/env bash
# How much of its stack VEDUDAV.EXE uses: DOSBox 0.74 headless on its default
# machine, one session per way through the program by keys and by the mouse (the clicks
# played by CLICKS.COM), each repeated N times (default 3).
#
#     bench/dos_stack_depth.sh [BUILD_DIR] [--runs N]
#
# Before the program runs, STKDEPTH.COM fills the stack area it is about to get with a
# byte pattern; DOS loads the program over it without touching the area, and the
# start-up code zeroes only the zeroed data below it. After the program has ended, the
# area still holds what the run left, so STKDEPTH.COM, loaded at the same segment, finds
# the lowest byte that is no longer the pattern. That byte is the high-water mark: the
# program's own calls and everything the BIOS and DOS push on its stack meanwhile
# (interrupt frames of the timer and keyboard included). A word pushed that happens to
# equal the pattern at the very bottom would hide a byte or two; nothing larger.
set -euo pipefail

. "$(dirname "$0")/dos_bench_setup.sh" "$@"
ELF=$BUILD_DIR/dos/vedudav.elf
[ -f "$ELF" ] || { echo "FAIL: $ELF is missing" >&2; exit 1; }

Symbol() { nm "$ELF" | awk -v name="$1" '$3 == name { print "0x" $1 }'; }
code_paragraphs=$(Symbol __code_paragraphs)
stack_bottom=$(Symbol __stack_bottom)
stack_top=$(Symbol __stack_top)
stack_bytes=$((stack_top - stack_bottom))
# The data segment's first constant data, as the file holds it: the helper recognises
# the segment the run left behind by these bytes.
signature_offset=16
signature=$(od -A n -t x1 -v -j $((32 + code_paragraphs * 16 + signature_offset)) -N 32 "$EXE" |
  tr -s ' \n' ' ' | sed 's/^ //; s/ $//; s/ /, 0x/g; s/^/0x/')
{
  echo ".set CODE_PARAGRAPHS, $code_paragraphs"
  echo ".set STACK_BOTTOM, $stack_bottom"
  echo ".set STACK_TOP, $stack_top"
  echo ".set SIGNATURE_OFFSET, $signature_offset"
  echo ".set SIGNATURE_BYTES, 32"
  echo "#include \"$BENCH/stack_depth.S\""
  echo ".text"
  echo "signature: .byte $signature"
} > "$WORK/stack_depth_layout.S"
BuildHelper STKDEPTH "$WORK/stack_depth_layout.S"
BuildHelper ALTSPACE "$BENCH/alt_space_key.S"
BuildHelper CLICKS "$BENCH/mouse_clicks.S"

KEY_ALT_A=1E00
KEY_ESC=011B
KEY_ALT_SPACE=3900   # handed out by ALTSPACE.COM as Space with Alt held

declare -A depths shifts
# Session NAME KEYS...: one DOSBox session; appends the depth it measured to NAME's list.
# CLICKS, when set, are the mouse clicks CLICKS.COM plays ("row,column ...").
Session() {
  local name=$1
  shift
  rm -f "$WORK/c/DEPTH.TXT"
  local mouse=''
  [ -z "${CLICKS:-}" ] || mouse=$'\nC:\\CLICKS.COM '$CLICKS
  # STKDEPTH.COM runs right before and right after the program: any other .COM program
  # (the key stuffer) loads at the same segment and pushes onto the top of its 64 KB,
  # where a small program's stack area may lie.
  BEFORE_RUN=$'C:\nC:\\ALTSPACE.COM'"$mouse" \
    PROGRAM=$'C:\\STKDEPTH.COM F\nVEDUDAV.EXE\nC:\\STKDEPTH.COM >C:\\DEPTH.TXT' RunDosbox "$@"
  local line
  line=$(tr -d '\r' < "$WORK/c/DEPTH.TXT")
  [[ $line =~ ^([0-9]+)\ (-?[0-9]+)$ ]] || { echo "FAIL: $name: STKDEPTH.COM said: $line" >&2; exit 1; }
  local depth=${BASH_REMATCH[1]}
  # At least half of the stack stays for what a real machine's BIOS and drivers push.
  [ $((2 * depth)) -le "$stack_bytes" ] ||
    { echo "FAIL: $name: $depth of the stack's $stack_bytes bytes used, more than half" >&2; exit 1; }
  depths[$name]+="$depth "
  shifts[${BASH_REMATCH[2]}]=1
}

boxes=("$KEY_ENTER" "$KEY_ENTER" "$KEY_ENTER")   # the three closing boxes on this machine
exit_keys=("$KEY_ALT_X" "${boxes[@]}")
tabs=()
for _ in 1 2 3 4 5 6 7 8 9; do tabs+=("$KEY_TAB"); done   # the focus goes round three times
declare -A label
order=(exit alt_f4 tabs about system_menu box_menu all mouse_about mouse_system_menu mouse_list)
label[exit]="Exit (Alt+X), 3 boxes"
label[alt_f4]="Alt+F4, 3 boxes"
label[tabs]="9 Tabs, Exit, 3 boxes"
label[about]="About (Alt+A), Ok, Exit, 3 boxes"
label[system_menu]="system menu, Esc, system menu, Close, 3 boxes"
label[box_menu]="Exit, each box closed by its system menu"
label[all]="2 Tabs, About, Ok, system menu, Esc, system menu, Close, 2 boxes by system menu"
label[mouse_about]="mouse: About, Ok, Exit, 3 boxes"
label[mouse_system_menu]="mouse: the system menu's box, Close, 3 boxes"
label[mouse_list]="mouse: a list line, the scroll bar, Exit, outside the box, 3 boxes"
# Screen cells of the default machine's controls: "&About" (rows 11-13, columns 68-77)
# and its "Ok" (rows 14-16, columns 49-58), "E&xit" (rows 8-10), the system menu's box
# at the top left and its Close on row 8, a list line and the scroll bar below its
# thumb; the closing boxes' OK on rows 15, 14 and 16.
box_clicks="15,39 14,39 16,39"
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  Session exit "${exit_keys[@]}"
  Session alt_f4 "$KEY_ALT_F4" "${boxes[@]}"
  Session tabs "${tabs[@]}" "${exit_keys[@]}"
  Session about "$KEY_ALT_A" "$KEY_ENTER" "${exit_keys[@]}"
  Session system_menu "$KEY_ALT_SPACE" "$KEY_ESC" "$KEY_ALT_SPACE" "$KEY_ENTER" "${boxes[@]}"
  Session box_menu "$KEY_ALT_X" "$KEY_ALT_SPACE" "$KEY_ENTER" "$KEY_ALT_SPACE" "$KEY_ENTER" \
    "$KEY_ALT_SPACE" "$KEY_ENTER"
  Session all "$KEY_TAB" "$KEY_TAB" "$KEY_ALT_A" "$KEY_ENTER" "$KEY_ALT_SPACE" "$KEY_ESC" \
    "$KEY_ALT_SPACE" "$KEY_ENTER" "$KEY_ALT_SPACE" "$KEY_ENTER" "$KEY_ENTER" "$KEY_ALT_SPACE" "$KEY_ENTER"
  CLICKS="12,72 15,53 9,72 $box_clicks" Session mouse_about
  CLICKS="0,2 8,5 $box_clicks" Session mouse_system_menu
  CLICKS="17,10 20,78 9,72 0,0 $box_clicks" Session mouse_list
done

Highest() { tr ' ' '\n' <<<"$1" | grep . | sort -n | tail -1; }
Lowest() { tr ' ' '\n' <<<"$1" | grep . | sort -n | head -1; }

echo "VEDUDAV.EXE's stack in $(dosbox --version 2>/dev/null | grep -o 'DOSBox version [^,]*'), default machine; $stack_bytes bytes reserved; $runs runs each"
echo
printf '%-78s %7s %7s\n' "session" "deepest" "lowest"
for name in "${order[@]}"; do
  printf '%-78s %7s %7s\n' "${label[$name]}" "$(Highest "${depths[$name]}")" "$(Lowest "${depths[$name]}")"
done
echo
echo "bytes below the stack's top that the run changed (deepest and lowest of the runs);"
echo "the data segment lay ${!shifts[*]} paragraph(s) from where STKDEPTH.COM's own segment put it"

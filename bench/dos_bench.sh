#!/usr/bin/env bash
# What VEDUDAV.EXE costs on a 386SX of 16 to 20 MHz: DOSBox 0.74 headless at a fixed
# 3000 cycles per millisecond with the normal core, the keystrokes placed in the
# keyboard buffer first, so the program never waits for a key.
#
#     bench/dos_bench.sh [BUILD_DIR]
#
# Time is read inside the emulator: CLOCK.COM (bench/timer_clock.S) reads the timer at
# 0.84 us resolution when the key stuffer ends, at every keystroke the program reads and
# when the program ends (its int 21h function 4Ch), so DOS's own work between programs,
# which DOSBox runs in whole milliseconds, stays out. DOSBox at fixed cycles gives the
# same emulated time on every run of the same session, whatever the host does, so one
# run of each kind is enough; the Exit session runs twice to show it. Each step is the
# difference of two sessions, or of two readings in one session.
set -euo pipefail

. "$(dirname "$0")/dos_bench_setup.sh" "$@"
[ "$runs" = 3 ] || echo "note: --runs is ignored, emulated time repeats exactly" >&2
BuildHelper CLOCK "$BENCH/timer_clock.S"
BuildHelper ALTSPACE "$BENCH/alt_space_key.S"

CLOCKS_PER_SECOND=1193182
KEY_ALT_A=1E00
KEY_ESC=011B
KEY_ALT_SPACE=3900   # handed out by ALTSPACE.COM as Space with Alt held

# Clocks "TTTTTTTT CCCC P": one CLOCK.COM reading as timer clocks since midnight.
Clocks() {
  local ticks=$((16#$1)) count=$((16#$2)) pending=$3
  local elapsed=$(( (65536 - count) & 0xFFFF ))
  # The count wrapped, but its tick is not counted yet.
  [ "$pending" = 1 ] && [ "$elapsed" -lt 32768 ] && ticks=$((ticks + 1))
  echo $((ticks * 65536 + elapsed))
}

declare -A readings   # session name: its readings in clocks from its first one
# Session NAME MACHINE KEYS...: one DOSBox session under CLOCK.COM; LOAD names resident
# helpers to load first.
Session() {
  local name=$1 machine=$2
  shift 2
  echo "session $name" >&2
  local before=$'C:'
  for helper in ${LOAD:-}; do before+=$'\n'"C:\\$helper"; done
  CYCLES='fixed 3000' MACHINE=$machine BEFORE_RUN="$before"$'\nC:\\CLOCK.COM I' \
    AFTER_RUN='C:\CLOCK.COM >C:\CLOCK.TXT' RunDosbox "$@"
  local line first='' list='' clocks
  while read -r line; do
    clocks=$(Clocks $line)
    [ -n "$first" ] || first=$clocks
    [ "$clocks" -ge "$first" ] || clocks=$((clocks + 0x1800B0 * 65536))   # past midnight
    list+="$((clocks - first)) "
  done < <(tr -d '\r' < "$WORK/c/CLOCK.TXT")
  local -a taken=($list)
  # Installed, the stuffer's end, a read per key, the program's end, the check's end, the last.
  [ ${#taken[@]} = $(($# + 5)) ] ||
    { echo "FAIL: $name: ${#taken[@]} timer readings for $# keys, not $(($# + 5))" >&2; exit 1; }
  readings[$name]=$list
}

# Reading NAME INDEX: one reading of a session: 0 when CLOCK.COM was installed, 1 when
# the key stuffer ended, then one per key the program read, then the program's end, the
# end of the check for keys left unread and CLOCK.COM's own last one.
Reading() {
  local -a list=(${readings[$1]})
  echo "${list[$2]}"
}
# Total NAME: from the key stuffer's end to the program's.
Total() { echo $(( $(Reading "$1" -3) - $(Reading "$1" 1) )); }
# KeyRead NAME N: the time of the Nth key read (from 1), from the key stuffer's end.
KeyRead() { echo $(( $(Reading "$1" $(($2 + 1))) - $(Reading "$1" 1) )); }
Ms() { awk -v c="$1" -v hz=$CLOCKS_PER_SECOND 'BEGIN { printf "%.2f", c * 1000 / hz }'; }

exit_keys=("$KEY_ALT_X" "$KEY_ENTER" "$KEY_ENTER" "$KEY_ENTER")   # Exit, then the three closing boxes
tabs=()
for _ in 1 2 3 4 5 6 7 8 9; do tabs+=("$KEY_TAB"); done   # the focus goes round three times

Session exit svga_s3 "${exit_keys[@]}"
Session exit_again svga_s3 "${exit_keys[@]}"
LOAD=VMPSTUB.COM Session two_boxes svga_s3 "$KEY_ALT_X" "$KEY_ENTER" "$KEY_ENTER"
Session about svga_s3 "$KEY_ALT_A" "$KEY_ENTER" "${exit_keys[@]}"
Session tabs svga_s3 "${tabs[@]}" "${exit_keys[@]}"
LOAD=ALTSPACE.COM Session exit_altspace svga_s3 "${exit_keys[@]}"
LOAD=ALTSPACE.COM Session system_menu svga_s3 "$KEY_ALT_SPACE" "$KEY_ESC" "${exit_keys[@]}"

# Row LABEL GOAL CLOCKS [DIVISOR]: a step in milliseconds against its goal (at most GOAL).
Row() {
  local ms
  ms=$(Ms $(( $3 / ${4:-1} )))
  printf '%-52s %11s %9s  %s\n' "$1" "$ms" "$2" "$(awk -v a="$ms" -v b="$2" 'BEGIN { print a <= b ? "met" : "not met" }')"
}

# The memory DOS gives the program, from the MZ header: the program segment prefix, the
# load image in whole paragraphs and the extra paragraphs asked for.
HeaderWord() { od -A n -t u2 -j "$1" -N 2 "$EXE" | tr -d ' '; }
last_page=$(HeaderWord 2) pages=$(HeaderWord 4) header_paragraphs=$(HeaderWord 8) extra=$(HeaderWord 10)
image=$(( pages * 512 - (last_page ? 512 - last_page : 0) - header_paragraphs * 16 ))
memory=$(( 256 + (image + 15) / 16 * 16 + extra * 16 ))
ELF=$BUILD_DIR/dos/vedudav.elf
Symbol() { nm "$ELF" | awk -v name="$1" '$3 == name { print "0x" $1 }'; }
zeroed=$(( $(Symbol __bss_end) - $(Symbol __bss_start) ))

exit_total=$(Total exit)
echo "VEDUDAV.EXE ($BUILD_DIR) in $(dosbox --version 2>/dev/null | grep -o 'DOSBox version [^,]*'), cycles=fixed 3000, core=normal, svga_s3"
echo
printf '%-52s %11s %9s\n' "step" "emulated ms" "goal"
Row "whole run: start, diagnosis, Exit, 3 closing boxes" 60 "$exit_total"
Row "start to the complete first window" 40 "$(KeyRead exit 1)"
Row "Exit to the first closing box" 10 $(( $(KeyRead exit 2) - $(KeyRead exit 1) ))
Row "each further closing box (3 boxes against 2)" 8 $((exit_total - $(Total two_boxes)))
Row "About opened and closed" 15 $(( $(Total about) - exit_total ))
Row "system menu opened and closed" 5 $(( $(Total system_menu) - $(Total exit_altspace) ))
Row "one Tab (9 Tabs against none)" 1.5 $(( $(Total tabs) - exit_total )) 9
echo
printf '%-52s %11s %9s\n' "memory" "bytes" "goal"
Bytes() { printf '%-52s %11s %9s  %s\n' "$1" "$3" "$2" "$( [ "$3" -le "$2" ] && echo met || echo 'not met')"; }
Bytes "conventional memory (PSP, image, zeroed data, stack)" 65536 "$memory"
Bytes "zeroed data" 16384 "$zeroed"
echo
echo "Exit session, each key read to the next and the last to the program's end (ms):"
list=(${readings[exit]})
steps=''
for ((i = 3; i < ${#list[@]} - 2; i++)); do steps+=" $(Ms $((list[i] - list[i - 1])))"; done
echo " $steps"
if [ "$exit_total" = "$(Total exit_again)" ]; then
  echo "the Exit session run twice: $exit_total timer clocks both times"
else
  echo "the Exit session run twice: $exit_total and $(Total exit_again) timer clocks"
fi

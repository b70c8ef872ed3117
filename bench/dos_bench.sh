#!/usr/bin/env bash
# What VEDUDAV.EXE costs on two machines, the keystrokes placed in the keyboard buffer
# first, so the program never waits for a key:
#   386sx  a 386SX of 16 to 20 MHz: DOSBox 0.74 headless at a fixed 3000 cycles per
#          millisecond with the normal core, on its S3 machine
#   xt     an XT-class PC, about an 8088: DOSBox-X (tests/e2e/dosx) with cputype=8086
#          at a fixed 300 cycles per millisecond with the normal core, on its S3 machine
#
#     bench/dos_bench.sh [BUILD_DIR] [--runs N] [--only 386sx|xt]
#
# Time is read inside the emulator: CLOCK.COM (bench/timer_clock.S) reads the timer at
# 0.84 us resolution when the key stuffer ends, at every keystroke the program reads and
# when the program ends (its int 21h function 4Ch), so DOS's own work between programs,
# which DOSBox runs in whole milliseconds, stays out. DOSBox at fixed cycles gives the
# same emulated time on every run of the same session, whatever the host does, so one
# run of each kind is enough there; the Exit session runs twice to show it. DOSBox-X
# does not quite: its readings move by a few timer clocks from run to run, so each of
# its sessions runs N times (default 3) and each reading is the median of those runs.
# Each step is the difference of two sessions, or of two readings in one session.
set -euo pipefail

benches='386sx xt'
setup_args=()
while [ $# -gt 0 ]; do
  case $1 in
    --only) benches=${2:?--only needs 386sx or xt}; shift 2 ;;
    *) setup_args+=("$1"); shift ;;
  esac
done
case $benches in
  '386sx xt' | 386sx | xt) ;;
  *) echo "--only wants 386sx or xt" >&2; exit 2 ;;
esac
# DOSBox-X's runner is the DOSBox one with the emulator added; only the XT bench needs it.
[[ $benches = *xt* ]] && DOS_RUNNER=$(dirname "$0")/../tests/e2e/dosx/dosx_run.sh
. "$(dirname "$0")/dos_bench_setup.sh" "${setup_args[@]}"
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

# RelativeReadings: CLOCK.COM's printed readings (standard input) in clocks from the first.
RelativeReadings() {
  local line first='' list='' clocks
  while read -r line; do
    clocks=$(Clocks $line)
    [ -n "$first" ] || first=$clocks
    [ "$clocks" -ge "$first" ] || clocks=$((clocks + 0x1800B0 * 65536))   # past midnight
    list+="$((clocks - first)) "
  done < <(tr -d '\r')
  echo "$list"
}

# The emulators. EmulatorRun KEYS...: one session of the bench's emulator with CLOCK.COM
# installed after the resident helpers of LOAD, its readings into $WORK/readings.
DosboxRun() {
  local before=$'C:'
  for helper in ${LOAD:-}; do before+=$'\n'"C:\\$helper"; done
  CYCLES='fixed 3000' MACHINE=svga_s3 BEFORE_RUN="$before"$'\nC:\\CLOCK.COM I' \
    AFTER_RUN='C:\CLOCK.COM >C:\CLOCK.TXT' RunDosbox "$@"
  RelativeReadings < "$WORK/c/CLOCK.TXT" > "$WORK/readings"
}
# DOSBox-X's output redirected to a file is unreliable: CLOCK.COM prints to the console.
DosxRun() {
  local before=''
  for helper in ${LOAD:-}; do before+="$helper"$'\n'; done
  CPUTYPE=8086 CYCLES='fixed 300' MACHINE=svga_s3 BEFORE_RUN="${before}CLOCK.COM I" \
    AFTER_RUN=$'echo CLOCK-READINGS\nCLOCK.COM' RunDosx "$@"
  ProgramOutput | sed '0,/^CLOCK-READINGS\r$/d' | RelativeReadings > "$WORK/readings"
}

declare -A readings   # session name: its readings in clocks from its first one
declare -A exit_totals   # bench: the Exit session's whole run in each of its runs
# Session NAME RUNS KEYS...: RUNS sessions of the bench's emulator; each reading is the
# median of the runs.
Session() {
  local name=$1 times=$2 run i
  shift 2
  echo "session $name" >&2
  local -a all=()
  for ((run = 0; run < times; run++)); do
    $EmulatorRun "$@"
    local -a taken=($(cat "$WORK/readings"))
    # Installed, the stuffer's end, a read per key, the program's end, the check's end, the last.
    [ ${#taken[@]} = $(($# + 5)) ] ||
      { echo "FAIL: $name: ${#taken[@]} timer readings for $# keys, not $(($# + 5))" >&2; exit 1; }
    all+=("${taken[*]}")
  done
  local list=''
  for ((i = 0; i < $# + 5; i++)); do
    list+="$(printf '%.0f' "$(Median "$(for each in "${all[@]}"; do local -a r=($each); echo "${r[i]}"; done)")") "
  done
  readings[$name]=$list
  if [ "$name" = exit ]; then
    exit_totals[$bench]=''
    for each in "${all[@]}"; do
      local -a r=($each)
      exit_totals[$bench]+="$((r[-3] - r[1])) "
    done
  fi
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

# Row LABEL GOAL CLOCKS [DIVISOR]: a step in milliseconds against its goal (at most GOAL;
# "-" where the bench sets none).
Row() {
  local ms verdict=''
  ms=$(Ms $(( $3 / ${4:-1} )))
  [ "$2" = - ] || verdict=$(awk -v a="$ms" -v b="$2" 'BEGIN { print a <= b ? "met" : "not met" }')
  printf '%-52s %11s %9s  %s\n' "$1" "$ms" "$2" "$verdict"
}

# Bench TITLE RUNS BOXES GOAL...: every session on the bench's emulator, RUNS runs each
# (the Exit session at least two), the program showing BOXES closing boxes after Exit,
# then the table of steps against the goals, in the order of the rows below.
Bench() {
  local title=$1 times=$2 boxes=$3
  shift 3
  local -a goal=("$@") exit_keys=("$KEY_ALT_X") tabs=()
  for ((i = 0; i < boxes; i++)); do exit_keys+=("$KEY_ENTER"); done   # Exit, then each box
  for _ in 1 2 3 4 5 6 7 8 9; do tabs+=("$KEY_TAB"); done   # the focus goes round three times

  Session exit $((times > 2 ? times : 2)) "${exit_keys[@]}"
  LOAD=VMPSTUB.COM Session fewer_boxes "$times" "${exit_keys[@]:0:boxes}"
  Session about "$times" "$KEY_ALT_A" "$KEY_ENTER" "${exit_keys[@]}"
  Session tabs "$times" "${tabs[@]}" "${exit_keys[@]}"
  LOAD=ALTSPACE.COM Session exit_altspace "$times" "${exit_keys[@]}"
  LOAD=ALTSPACE.COM Session system_menu "$times" "$KEY_ALT_SPACE" "$KEY_ESC" "${exit_keys[@]}"

  local exit_total
  exit_total=$(Total exit)
  echo "$title"
  echo
  printf '%-52s %11s %9s\n' "step" "emulated ms" "goal"
  Row "whole run: start, diagnosis, Exit, $boxes closing boxes" "${goal[0]}" "$exit_total"
  Row "start to the complete first window" "${goal[1]}" "$(KeyRead exit 1)"
  Row "Exit to the first closing box" "${goal[2]}" $(( $(KeyRead exit 2) - $(KeyRead exit 1) ))
  Row "each further closing box ($boxes boxes against $((boxes - 1)))" "${goal[3]}" \
    $((exit_total - $(Total fewer_boxes)))
  Row "About opened and closed" "${goal[4]}" $(( $(Total about) - exit_total ))
  Row "system menu opened and closed" "${goal[5]}" $(( $(Total system_menu) - $(Total exit_altspace) ))
  Row "one Tab (9 Tabs against none)" "${goal[6]}" $(( $(Total tabs) - exit_total )) 9
  echo
  echo "Exit session, each key read to the next and the last to the program's end (ms):"
  local -a list=(${readings[exit]})
  local steps=''
  for ((i = 3; i < ${#list[@]} - 2; i++)); do steps+=" $(Ms $((list[i] - list[i - 1])))"; done
  echo " $steps"
  local -a totals=(${exit_totals[$bench]})
  if [ "$(printf '%s\n' "${totals[@]}" | sort -u | wc -l)" = 1 ]; then
    echo "the Exit session run ${#totals[@]} times: ${totals[0]} timer clocks every time"
  else
    echo "the Exit session run ${#totals[@]} times: ${totals[*]} timer clocks (the median taken)"
  fi
  echo
}

# The memory DOS gives the program, from the MZ header: the program segment prefix, the
# load image in whole paragraphs and the extra paragraphs asked for.
Memory() {
  HeaderWord() { od -A n -t u2 -j "$1" -N 2 "$EXE" | tr -d ' '; }
  local last_page pages header_paragraphs extra
  last_page=$(HeaderWord 2) pages=$(HeaderWord 4) header_paragraphs=$(HeaderWord 8) extra=$(HeaderWord 10)
  local image=$(( pages * 512 - (last_page ? 512 - last_page : 0) - header_paragraphs * 16 ))
  local memory=$(( 256 + (image + 15) / 16 * 16 + extra * 16 ))
  local elf=$BUILD_DIR/dos/vedudav.elf
  Symbol() { nm "$elf" | awk -v name="$1" '$3 == name { print "0x" $1 }'; }
  local zeroed=$(( $(Symbol __bss_end) - $(Symbol __bss_start) ))
  Bytes() { printf '%-52s %11s %9s  %s\n' "$1" "$3" "$2" "$( [ "$3" -le "$2" ] && echo met || echo 'not met')"; }
  printf '%-52s %11s %9s\n' "memory" "bytes" "goal"
  Bytes "conventional memory (PSP, image, zeroed data, stack)" 65536 "$memory"
  Bytes "zeroed data" 16384 "$zeroed"
}

if [[ $benches = *386sx* ]]; then
  [ "$runs" = 3 ] || echo "note: DOSBox 0.74 repeats emulated time exactly; --runs is for the XT bench" >&2
  bench=386sx EmulatorRun=DosboxRun
  Bench "VEDUDAV.EXE ($build_dir) in $(dosbox --version 2>/dev/null | grep -o 'DOSBox version [^,]*'), cycles=fixed 3000, core=normal, svga_s3" \
    1 3 60 40 10 8 15 5 1.5
  Memory
  echo
fi
if [[ $benches = *xt* ]]; then
  bench=xt EmulatorRun=DosxRun
  Bench "VEDUDAV.EXE ($build_dir) in DOSBox-X (emulators $(node -p "require('$DOSX_DIR/node_modules/emulators/package.json').version")), cputype=8086, cycles=fixed 300, core=normal, svga_s3, medians of $runs runs" \
    "$runs" "${XT_BOXES:-5}" 600 400 - 80 150 50 15
fi

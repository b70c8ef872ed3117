#!/usr/bin/env bash
# What VEDUDAV.EXE costs on a 386SX of 16 to 20 MHz: DOSBox 0.74 headless at a fixed
# 3000 cycles per millisecond with the normal core, the keystrokes placed in the
# keyboard buffer first, so the program never waits for a key.
#
#     bench/dos_bench.sh [BUILD_DIR] [--runs N]
#
# At fixed cycles DOSBox runs its emulated time in step with the wall clock, so a
# session's wall time, less that of a session running only the key stuffer, is the
# program's emulated time. Each figure is the median of N runs (default 3), the sessions
# taken in turn so that a change in the host's load falls on all of them alike. As a
# check that the host kept up, the BIOS tick count (about 55 ms a tick, emulated time)
# is read just before the keys are stuffed and after the program has ended: a host that
# falls behind makes the wall time longer than the ticks.
set -euo pipefail

. "$(dirname "$0")/dos_bench_setup.sh" "$@"
BuildHelper TICKS "$BENCH/bios_ticks.S"

MS_PER_TICK=54.9254   # 65536 / 1193182 Hz
declare -A wall_ms ticks modes

# Session NAME MACHINE KEYS...: one timed DOSBox session; appends its wall time and its
# emulated ticks to the lists of NAME and keeps the number of modes its report lists.
Session() {
  local name=$1 machine=$2
  shift 2
  rm -f "$WORK/c/VEDUDAV.TXT"
  local start=$EPOCHREALTIME
  CYCLES='fixed 3000' MACHINE=$machine \
    BEFORE_RUN=$'C:\nC:\\TICKS.COM >C:\\T0.TXT' AFTER_RUN='C:\TICKS.COM >C:\T1.TXT' \
    RunDosbox "$@"
  local end=$EPOCHREALTIME
  local t0=$((16#$(tr -d '\r\n' < "$WORK/c/T0.TXT"))) t1=$((16#$(tr -d '\r\n' < "$WORK/c/T1.TXT")))
  [ "$t1" -ge "$t0" ] || t1=$((t1 + 0x1800B0))   # past midnight: the count starts again
  wall_ms[$name]+="$(( (${end//[.,]/} - ${start//[.,]/}) / 1000 )) "
  ticks[$name]+="$((t1 - t0)) "
  modes[$name]=$(grep -c 'Bit Per Pixel' "$WORK/c/VEDUDAV.TXT" 2>/dev/null || true)
}

Spread() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk 'NR == 1 { lo = $1 } { hi = $1 } END { print lo "-" hi }'; }

exit_keys=("$KEY_ALT_X" "$KEY_ENTER" "$KEY_ENTER" "$KEY_ENTER")   # Exit, then the three closing boxes
tabs=()
for _ in 1 2 3 4 5 6 7 8 9; do tabs+=("$KEY_TAB"); done   # the focus goes round three times
for ((run = 1; run <= runs; run++)); do
  echo "run $run of $runs" >&2
  PROGRAM='' Session stuffer svga_s3   # the same session without the program (and its keys)
  Session s3 svga_s3 "${exit_keys[@]}"
  Session s3_tabs svga_s3 "${tabs[@]}" "${exit_keys[@]}"
  Session old_vbe vesa_oldvbe "${exit_keys[@]}"
done

# Row LABEL NAME: one session kind, its wall time (median, lowest-highest) and emulated time.
Row() {
  printf '%-38s %7s %13s %11.0f\n' "$1" "$(Median "${wall_ms[$2]}")" "$(Spread "${wall_ms[$2]}")" \
    "$(awk -v t="$(Median "${ticks[$2]}")" -v ms=$MS_PER_TICK 'BEGIN { print t * ms }')"
}
# Figure LABEL A B DIVISOR: (A - B) / DIVISOR in wall and in emulated time.
Figure() {
  awk -v label="$1" -v divisor="$4" -v ms=$MS_PER_TICK \
    -v wa="$(Median "${wall_ms[$2]}")" -v wb="$(Median "${wall_ms[$3]}")" \
    -v ta="$(Median "${ticks[$2]}")" -v tb="$(Median "${ticks[$3]}")" \
    'BEGIN { printf "%-38s %7.0f %13s %11.0f\n", label, (wa - wb) / divisor, "", (ta - tb) * ms / divisor }'
}

list_items=$((modes[s3] - modes[old_vbe]))
[ "$list_items" -gt 0 ] || { echo "FAIL: the S3 machine lists no more modes than vesa_oldvbe" >&2; exit 1; }

echo "VEDUDAV.EXE in $(dosbox --version 2>/dev/null | grep -o 'DOSBox version [^,]*'), cycles=fixed 3000, core=normal; medians of $runs runs"
echo
printf '%-38s %7s %13s %11s\n' "session" "wall ms" "lowest-highest" "emulated ms"
Row "key stuffer alone" stuffer
Row "S3: Exit, 3 boxes (${modes[s3]} modes)" s3
Row "S3: 9 Tabs, Exit, 3 boxes" s3_tabs
Row "vesa_oldvbe: Exit, 3 boxes (${modes[old_vbe]} modes)" old_vbe
echo
printf '%-38s %7s %13s %11s\n' "figure" "wall ms" "" "emulated ms"
Figure "whole run (S3)" s3 stuffer 1
Figure "one Tab (9 Tabs against none)" s3_tabs s3 9
Figure "one list item ($list_items more modes on S3)" s3 old_vbe "$list_items"
echo
echo "emulated ms: the BIOS tick count (54.9 ms a tick) from the key stuffing until after the program's end"

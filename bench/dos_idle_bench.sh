#!/usr/bin/env bash
# Host processor time that DOSBox spends while VEDUDAV.EXE's main window waits for input:
# utime + stime of the DOSBox process over WAIT_SECONDS (default 10), counted from
# STARTUP_SECONDS after the start, once with DOSBox at full speed (cycles=max, as the
# end-to-end tests run it) and once at the fixed 3000 cycles of a 386SX.
#     bench/dos_idle_bench.sh [BUILD_DIR] [--runs N]
# Each figure is the median of N runs (default 3), in seconds of processor time.
set -euo pipefail
WAIT_SECONDS=${WAIT_SECONDS:-10}
STARTUP_SECONDS=${STARTUP_SECONDS:-4}
. "$(dirname "$0")/dos_bench_setup.sh" "$@"

ProcessorTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# One run: the processor seconds of DOSBox while the window waits.
WaitingRun() {
  CYCLES=$1 AUTOEXEC="mount c $WORK/c"$'\nC:\nVEDUDAV.EXE' WriteConfig "$WORK/dosbox.conf"
  HOME=$WORK/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    dosbox -conf "$WORK/dosbox.conf" > "$WORK/dosbox.log" 2>&1 &
  local pid=$!
  sleep "$STARTUP_SECONDS"
  local before=$(ProcessorTicks "$pid")
  sleep "$WAIT_SECONDS"
  local after=$(ProcessorTicks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v ticks=$((after - before)) -v per_second="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.2f\n", ticks / per_second }'
}

for cycles in max "fixed 3000"; do
  figures=$(for _ in $(seq "$runs"); do WaitingRun "$cycles"; done)
  echo "cycles=$cycles: $(Median "$figures") s of processor time in ${WAIT_SECONDS} s (runs: $(echo $figures))"
done

#!/usr/bin/env bash
# Runs every libFuzzer target of a VEDUDAV_FUZZ build side by side for a bounded time.
#   fuzz/run.sh <build dir> <seconds per target> [seed]
# A seed other than 0 makes a run repeat the same inputs (the test run uses one, so it
# fails only on what it failed on before); 0 lets every run try new ones.
# Each target grows its corpus in <build>/fuzz-corpus/<name> from the inputs kept in
# tests/fuzz/<name>; an input that fails is written to <build>/fuzz-artifacts/<name>/ and
# the run fails: keep it under tests/fuzz/<name>/ once the fault is fixed, where the
# replay tests run it from then on.
set -u
build=$1
seconds=$2
seed=${3:-0}
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

pids=()
names=()
for binary in "$build"/fuzz/vedudav_fuzz_*; do
  [ -x "$binary" ] || continue
  name=${binary##*/vedudav_fuzz_}
  corpus=$build/fuzz-corpus/$name
  artifacts=$build/fuzz-artifacts/$name
  mkdir -p "$corpus" "$artifacts" "tests/fuzz/$name"
  "$binary" -seed="$seed" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "tests/fuzz/$name" >"$build/fuzz-$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
[ ${#pids[@]} -gt 0 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }

status=0
for i in "${!pids[@]}"; do
  name=${names[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$name.log" | grep -o '[0-9]*$')
    echo "fuzz $name: ${seconds} s, ${runs:-?} executions, nothing found"
  else
    status=1
    echo "fuzz $name: FAILED, see $build/fuzz-$name.log and $build/fuzz-artifacts/$name/" >&2
    grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written' "$build/fuzz-$name.log" | head -5 >&2
  fi
done
exit $status

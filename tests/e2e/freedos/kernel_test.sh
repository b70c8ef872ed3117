#!/usr/bin/env bash
# VEDUDAV.EXE under a real DOS kernel: every case of cases/ (each a script taking the
# build directory, one or more QEMU sessions of freedos_run.sh), FREEDOS_JOBS at a time
# (default 4), each within CASE_SECONDS (default 90). Skipped (status 77) where the
# FreeDOS floppy is not there; fails when any case fails, with that case's output.
set -uo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
check=$(. "$HERE/freedos_run.sh" "$@" 2>&1)
status=$?
[ $status -eq 0 ] || { echo "$check"; exit $status; }

OUT=$(mktemp -d)
trap 'rm -rf "$OUT"' EXIT
JOBS=${FREEDOS_JOBS:-4}
running=0
for case_script in "$HERE"/cases/*.sh; do
  name=$(basename "$case_script" .sh)
  if [ $running -ge "$JOBS" ]; then wait -n; running=$((running - 1)); fi
  ( timeout --kill-after=5 "${CASE_SECONDS:-90}" bash "$case_script" "$1" > "$OUT/$name.log" 2>&1
    echo $? > "$OUT/$name.status" ) &
  running=$((running + 1))
done
wait

failed=0
for case_script in "$HERE"/cases/*.sh; do
  name=$(basename "$case_script" .sh)
  case_status=$(cat "$OUT/$name.status")
  if [ "$case_status" = 0 ]; then
    tail -1 "$OUT/$name.log"
  else
    [ "$case_status" = 124 ] && echo "FAIL: $name did not end within ${CASE_SECONDS:-90}s"
    echo "---- $name (status $case_status):"
    cat "$OUT/$name.log"
    failed=1
  fi
done
exit $failed

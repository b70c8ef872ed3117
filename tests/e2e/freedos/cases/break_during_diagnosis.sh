#!/usr/bin/env bash
# Ctrl+C and Ctrl+Break in the middle of the diagnosis, with BREAK=ON and the DOS prompt
# on the bottom row, where one echoed "^C" and line feed would scroll the whole text
# screen: WATCH.COM holds the program's 5th (Ctrl+C) or 20th (Ctrl+Break) write of the
# report until the key is in. -icount runs the guest at a fixed, slow instruction rate,
# so that each session does exactly the same. Every screen the program waits on must be
# byte for byte the screen of the same run without the keys, DOS must print nothing
# while the program runs, the report must be the same, and the end a normal one
# (AX=0000h) with the batch file going on.
. "$(dirname "$0")/../freedos_run.sh"

QEMU_ARGS='-cpu pentium -icount shift=7,sleep=off'
BEFORE_RUN=$(for _ in $(seq 24); do echo 'ECHO.'; done)
HIMEM=1
KEYS='alt-x ret ret ret ret'
FreeDosRun plain $KEYS &
WATCH_ARGS=P5 FreeDosRun ctrl_c pause:ctrl-c $KEYS &
WATCH_ARGS=P20 FreeDosRun ctrl_break pause:ctrl-pause $KEYS &
FreeDosWaitAll || exit 1

FreeDosFile plain VEDUDAV.TXT "$WORK/plain.txt"
for run in ctrl_c ctrl_break; do
  grep -q '^=PAUSE' "$WORK/$run/events.txt" || { echo "FAIL: $run: the write was never held"; exit 1; }
  if grep '^=TTY' "$WORK/$run/events.txt"; then echo "FAIL: $run: DOS printed over the window"; exit 1; fi
  [ "$(FreeDosEndOf $run VEDUDAV.EXE)" = 0000 ] || { echo "FAIL: $run: ended with AX=$(FreeDosEndOf $run VEDUDAV.EXE)"; exit 1; }
  for screen in "$WORK"/plain/wait-*.scr; do
    name=$(basename "$screen" .scr)
    if ! cmp -s "$screen" "$WORK/$run/$name.scr"; then
      echo "FAIL: $run: the screen at $name differs from the run without the key:"
      diff "$WORK/plain/$name.txt" "$WORK/$run/$name.txt"
      exit 1
    fi
  done
  FreeDosFile $run VEDUDAV.TXT "$WORK/$run.txt"
  cmp -s "$WORK/plain.txt" "$WORK/$run.txt" || { echo "FAIL: $run: the report differs"; exit 1; }
done
echo "PASS: Ctrl+C and Ctrl+Break during the diagnosis change no screen and no report"

#!/usr/bin/env bash
# Ctrl+Break and Ctrl+C at the main window, run from AUTOEXEC.BAT, with BREAK=ON and with
# BREAK=OFF: the BIOS keeps Ctrl+Break as bit 7 of 0040h:0071h, which the kernel acts on
# at its next call, so a break left pending would end the program as a Ctrl+C end
# (AX=0100h) and stop the batch file at "Terminate batch file (Yes/No/All)?". Expected:
# a normal end (AX=0000h), the batch file's next lines run, no "^C" on the screen it
# leaves, and DOS's break checking and the int 1Bh vector as they were found.
. "$(dirname "$0")/../freedos_run.sh"

QEMU_ARGS='-cpu 486'
HIMEM=1
BEFORE_RUN='A:\WATCH.COM V'
AFTER_RUN=$'BREAK\nA:\\WATCH.COM V'
KEYS='alt-x ret ret ret ret'
BREAK=ON FreeDosRun on ctrl-pause ctrl-c $KEYS &
BREAK=OFF FreeDosRun off ctrl-pause ctrl-c $KEYS &
FreeDosWaitAll || exit 1

for run in on off; do
  [ "$(FreeDosEndOf $run VEDUDAV.EXE)" = 0000 ] || { echo "FAIL: BREAK=$run: ended with AX=$(FreeDosEndOf $run VEDUDAV.EXE)"; exit 1; }
  if grep -q '\^C' "$WORK/$run/end.txt" || grep -q '^=TTY' "$WORK/$run/events.txt"; then
    echo "FAIL: BREAK=$run: DOS echoed the break:"; cat "$WORK/$run/end.txt"; exit 1
  fi
  grep -qi "BREAK is $run" "$WORK/$run/end.txt" || { echo "FAIL: BREAK=$run was not put back:"; cat "$WORK/$run/end.txt"; exit 1; }
  vectors=$(grep '^=INT1B' "$WORK/$run/events.txt" | sort | uniq -c | awk '{print $1}')
  [ "$vectors" = 2 ] || { echo "FAIL: BREAK=$run: int 1Bh was not put back:"; grep '^=INT1B' "$WORK/$run/events.txt"; exit 1; }
done
echo "PASS: Ctrl+Break and Ctrl+C at the main window end normally, with BREAK=ON and OFF"

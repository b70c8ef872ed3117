#!/usr/bin/env bash
# QEMU's default PC under the FreeDOS kernel, with HIMEM (XMS 2.0, revision 2.07) and
# without: the report byte for byte, a normal end (AX=0000h) and the batch file going on.
# With HIMEM the closing boxes are the mouse and Voyetra warnings, "Success" and "Exit to
# Dos"; without, the no-XMS box and "Critical Message" take the place of "Success".
. "$(dirname "$0")/../freedos_run.sh"
. "$FREEDOS_HERE/seabios_report.sh"

QEMU_ARGS='-cpu 486'
BEFORE_RUN='A:\WATCH.COM M'
HIMEM=1 FreeDosRun himem alt-x ret ret ret ret &
HIMEM=0 FreeDosRun plain alt-x ret ret ret ret ret &
FreeDosWaitAll || exit 1

for run in himem plain; do
  [ "$(FreeDosEndOf $run VEDUDAV.EXE)" = 0000 ] || { echo "FAIL: $run: ended with AX=$(FreeDosEndOf $run VEDUDAV.EXE)"; exit 1; }
  SeaBiosReport "$WORK/$run/events.txt" > "$WORK/$run/expected.txt"
  FreeDosFile $run VEDUDAV.TXT "$WORK/$run/VEDUDAV.TXT"
  CompareReport "$WORK/$run/expected.txt" "$WORK/$run/VEDUDAV.TXT"
done
echo "PASS: the default machine under FreeDOS, with and without HIMEM"

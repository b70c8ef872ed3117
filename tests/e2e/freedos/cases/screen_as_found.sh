#!/usr/bin/env bash
# Started in 80x50 under the FreeDOS kernel, on SeaVGABIOS, which saves and restores the
# video state (int 10h function 1Ch), and behind VIDMODE.COM's stand-in for a BIOS
# without that function: 80x50 again afterwards. VIDMODE.COM records the BIOS data, the
# CRT controller's registers and the glyph "A" in font memory before and after the run;
# the two records must be the same but for where the cursor stands. Expected: a normal
# end (AX=0000h), the closing boxes of the default machine with HIMEM (the mouse and
# Voyetra warnings, "Success", "Exit to Dos").
. "$(dirname "$0")/../freedos_run.sh"

FreeDosBuildCom VIDMODE ../dos/video_mode.S

QEMU_ARGS='-cpu 486'
FILES=$WORK/VIDMODE.COM
AFTER_RUN='A:\VIDMODE.COM W'
HIMEM=1 BEFORE_RUN='A:\VIDMODE.COM 50 W' FreeDosRun state alt-x ret ret ret ret &
HIMEM=1 BEFORE_RUN='A:\VIDMODE.COM 50 W N 1C' FreeDosRun no1ch alt-x ret ret ret ret &
FreeDosWaitAll || exit 1

for run in state no1ch; do
  [ "$(FreeDosEndOf $run VEDUDAV.EXE)" = 0000 ] || { echo "FAIL: $run: ended with AX=$(FreeDosEndOf $run VEDUDAV.EXE)"; exit 1; }
  FreeDosFile $run VIDEO.BIN "$WORK/$run/VIDEO.BIN"
done
python3 "$FREEDOS_HERE/../dos/video_records.py" "$WORK/state/VIDEO.BIN" "80x50" 50 80 || exit 1
python3 "$FREEDOS_HERE/../dos/video_records.py" "$WORK/no1ch/VIDEO.BIN" "80x50 without function 1Ch" 50 80 no-1ch || exit 1
echo "PASS: started in 80x50 under FreeDOS, 80x50 again afterwards"

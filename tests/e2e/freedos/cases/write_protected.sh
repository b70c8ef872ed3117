#!/usr/bin/env bash
# The report's floppy is write-protected (B:, read-only in QEMU's floppy controller): the
# kernel's create meets it and raises int 24h, which the program answers with Fail
# itself. Expected: the "File I/O Error" box (Enter), Exit, then the mouse and Voyetra
# warnings and "Success" without the report note; a normal end (AX=0000h), no report on
# B:, and DOS's "Abort, Retry, Fail?" never printed.
. "$(dirname "$0")/../freedos_run.sh"

mkdir -p "$WORK/b"
mformat -C -f 1440 -i "$WORK/b/B.IMG" ::
QEMU_ARGS="-cpu 486 -drive if=floppy,index=1,format=raw,readonly=on,file=$WORK/b/B.IMG"
HIMEM=1 BEFORE_RUN='B:' PROGRAM='A:\VEDUDAV.EXE' FreeDosRun wp ret alt-x ret ret ret || exit 1

grep -q "File I/O Error" "$WORK/wp/wait-01.txt" || { echo "FAIL: no File I/O Error box:"; cat "$WORK/wp/wait-01.txt"; exit 1; }
if grep -l "Abort" "$WORK"/wp/*.txt || grep -q '^=TTY' "$WORK/wp/events.txt"; then
  echo "FAIL: DOS's critical-error prompt reached the screen"; exit 1
fi
[ "$(FreeDosEndOf wp VEDUDAV.EXE)" = 0000 ] || { echo "FAIL: ended with AX=$(FreeDosEndOf wp VEDUDAV.EXE)"; exit 1; }
if mdir -i "$WORK/b/B.IMG" ::VEDUDAV.TXT > /dev/null 2>&1; then echo "FAIL: a report is on the write-protected floppy"; exit 1; fi
echo "PASS: a write-protected floppy gives the failure box and a normal end"

#!/usr/bin/env bash
# The colour text screen as the program leaves it in B800h, cell for cell, at every
# keystroke it reads on the default S3 machine: the main window (before Alt+A), the
# About window (before Enter), the main window again (before Alt+X) and the three
# closing boxes. The DOS console writes only the runs of cells that differ from what
# text memory holds, so a run cut short, written to the wrong place or missed shows
# here. colour_screens.txt holds each screen's characters and a digest of its
# attributes; UPDATE_FIXTURE=1 writes it anew from this run.
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
KEY_ALT_A=1E00
BEFORE_RUN='C:\SCRDUMP.COM'$'\nC:' AFTER_RUN='C:\SCRDUMP.COM W' \
  RunDosbox $KEY_ALT_A $KEY_ENTER $KEY_ALT_X $KEY_ENTER $KEY_ENTER $KEY_ENTER

python3 "$HERE/screens_fixture.py" "$HERE/colour_screens.txt" "$WORK/c/SCREENS.BIN"
echo "PASS: every screen of the colour run as expected, cell for cell"

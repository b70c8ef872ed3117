#!/usr/bin/env bash
# The program and an old VEDUDAV.TXT on a read-only medium (a directory mounted as
# DOSBox's CD-ROM drive D:, where creating a file fails). Expected: the "File I/O
# Error" box first (Enter), then Exit (Alt+X) and the closing boxes without the
# "Exit to Dos" note (the Voyetra warning, "Success"): four keys in all. The old report
# stays as it was.
. "$(dirname "$0")/dosbox_run.sh"

mkdir -p "$WORK/d"
cp "$EXE" "$WORK/d/"
printf 'an older report, longer than nothing\r\n' > "$WORK/d/VEDUDAV.TXT"
cp "$WORK/d/VEDUDAV.TXT" "$WORK/old_report.txt"
BEFORE_RUN="mount d $WORK/d -t cdrom"$'\nD:' \
  RunDosbox $KEY_ENTER $KEY_ALT_X $KEY_ENTER $KEY_ENTER

CompareReport "$WORK/old_report.txt" "$WORK/d/VEDUDAV.TXT"
[ ! -e "$WORK/c/VEDUDAV.TXT" ] || { echo "FAIL: a report appeared on C:"; exit 1; }
echo "PASS: read-only report left as it was, the failure box shown, no report note"

#!/usr/bin/env bash
# The report's disk is write-protected, as DOSTRAP.COM makes DOS answer the create: a
# critical error (int 24h) that the program must answer Fail. Expected as for any
# failed create: the "File I/O Error" box first (Enter), then Exit (Alt+X) and the
# closing boxes without the "Exit to Dos" note (the Voyetra warning, "Success"): four
# keys, exit status 0, no report, and DOS's own "Abort, Retry, Fail?" never reached.
. "$(dirname "$0")/dosbox_run.sh"

cp "$EXE" "$WORK/c/"
BEFORE_RUN='C:\DOSTRAP.COM W'$'\nC:' AFTER_RUN=$TRAP_TO_RESULT \
  RunDosbox $KEY_ENTER $KEY_ALT_X $KEY_ENTER $KEY_ENTER

[ ! -e "$WORK/c/VEDUDAV.TXT" ] || { echo "FAIL: a report was written"; exit 1; }
echo "PASS: a write-protected disk gives the failure box and the closing boxes"

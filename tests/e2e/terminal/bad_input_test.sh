#!/usr/bin/env bash
# A burst of bytes that are no UTF-8 in one write (EF, 143 times 7A, 8E 7F 7F) is input
# like any other: the bad bytes are dropped, vedudav goes on, and the keys after it work.
# Only the end of the input or a hang-up ends it.
. "$(dirname "$0")/terminal_harness.sh"

python3 - "$VEDUDAV" "$RUN_DIR" "$(dirname "$0")" <<'PY' || fail "vedudav did not survive the burst"
import sys, time
sys.path.insert(0, sys.argv[3])
from pty_vedudav import PtyVedudav

run = PtyVedudav(sys.argv[1], sys.argv[2])
if not run.read_until(b"No VESA Driver Installed"):
    sys.exit("no main window")
run.write(b"\xef" + b"\x7a" * 143 + b"\x8e\x7f\x7f")
time.sleep(0.5)
if run.process.poll() is not None:
    sys.exit(f"ended with status {run.process.returncode} after the burst")
run.write(b"\x1bx")   # Alt+X: the closing summary's first box
if not run.read_until(b"There is no Extended Memory Manager detected."):
    sys.exit("Alt+X after the burst did nothing")
run.process.kill()
run.process.wait()
PY
echo PASS

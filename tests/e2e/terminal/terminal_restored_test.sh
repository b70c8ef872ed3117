#!/usr/bin/env bash
# The terminal is given back on every way out: a signal from outside (SIGTERM, SIGINT)
# and a crash signal restore the screen and the terminal's modes before the signal ends
# the process; a terminal that goes away (its input ends, or it hangs up) ends vedudav at
# once instead of leaving it spinning.
. "$(dirname "$0")/terminal_harness.sh"

# Ends vedudav with SIGNAL and checks the status the shell saw and the terminal after it.
end_with_signal() {
  local signal=$1 expected_status=$2
  rm -f "$SCRATCH/pid" "$SCRATCH/status" "$SCRATCH/stty"
  printf '#!/bin/sh\necho $$ >"%s/pid"\nexec "%s"\n' "$SCRATCH" "$VEDUDAV" >"$SCRATCH/inner.sh"
  printf '#!/bin/sh\nstty -a >"%s/stty.before"\nsh "%s/inner.sh"\necho $? >"%s/status"\nstty -a >"%s/stty"\nexec sleep 600\n' \
    "$SCRATCH" "$SCRATCH" "$SCRATCH" "$SCRATCH" >"$SCRATCH/run.sh"
  chmod +x "$SCRATCH/run.sh"
  new_session 80 25 "$SCRATCH/run.sh"
  wait_main_window
  kill "-$signal" "$(cat "$SCRATCH/pid")"
  local status
  status=$(wait_exit_status)
  [ "$status" = "$expected_status" ] || fail "status $status after SIG$signal, expected $expected_status"
  wait_gone "CPU Type:"   # the terminal's own screen is back
  cmp -s "$SCRATCH/stty.before" "$SCRATCH/stty" ||
    fail "terminal modes differ after SIG$signal: $(diff "$SCRATCH/stty.before" "$SCRATCH/stty")"
  tmx kill-server
}

end_with_signal TERM 143
end_with_signal INT 130
end_with_signal SEGV 139

# The terminal going away, in a pseudo-terminal of our own: its input ends (no
# controlling terminal, so no hang-up signal either) and then a hang-up.
python3 - "$VEDUDAV" "$RUN_DIR" "$(dirname "$0")" <<'PY' || fail "vedudav did not end when its terminal went away"
import os, signal, subprocess, sys
sys.path.insert(0, sys.argv[3])
from pty_vedudav import PtyVedudav

def run(controlling):
    run = PtyVedudav(sys.argv[1], sys.argv[2], controlling)
    run.read_until(b"Installed")
    run.close()
    try:
        status = run.process.wait(timeout=3)
    except subprocess.TimeoutExpired:
        run.process.kill()
        sys.exit("still running 3 s after its terminal went away")
    usage_s = os.times().children_user + os.times().children_system
    return status, usage_s

status, cpu_s = run(controlling=False)
if status != 1 or cpu_s > 1.0:
    sys.exit(f"end of input: status {status}, {cpu_s:.2f} s of processor time")
status, _ = run(controlling=True)
if status != -signal.SIGHUP:
    sys.exit(f"hang-up: status {status}, expected death by SIGHUP")
PY
# Every private mode vedudav sets (the alternate screen, keypad, mouse reporting, meta
# mode, ...) it resets, and the cursor it hides it shows again, on the normal way out
# (Alt+X, then Enter on each closing box) and on SIGTERM.
python3 - "$VEDUDAV" "$RUN_DIR" "$(dirname "$0")" <<'PY' || fail "a terminal mode is left set"
import re, signal, subprocess, sys
sys.path.insert(0, sys.argv[3])
from pty_vedudav import PtyVedudav

def by_keys(run):
    run.write(b"\x1bx")
    for _ in range(6):
        run.read_for(0.3)
        run.write(b"\r")

def by_sigterm(run):
    run.process.send_signal(signal.SIGTERM)

for leave in (by_keys, by_sigterm):
    run = PtyVedudav(sys.argv[1], sys.argv[2])
    run.read_until(b"No VESA Driver Installed")
    leave(run)
    try:
        run.process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        run.process.kill()
        sys.exit(f"still running after {leave.__name__}")
    run.read_for(0.2)
    run.close()
    states = {}
    for numbers, state in re.findall(rb"\x1b\[\?([\d;]+)([hl])", run.output):
        for number in numbers.split(b";"):
            states.setdefault(int(number), []).append(state.decode())
    for number, seen in states.items():
        # Each ends as a terminal starts: auto-wrap (7) on and the cursor (25) shown,
        # everything else off.
        if seen[-1] != ("h" if number in (7, 25) else "l"):
            sys.exit(f"{leave.__name__}: mode ?{number} went {''.join(seen)}")
PY
echo PASS

#!/usr/bin/env bash
# The terminal's modes (`stty -g`) are the same after vedudav as before, on every way
# out: each refusal to start (a TERM that cannot place the cursor, an unknown or unset
# TERM, standard output no terminal), Ctrl+C and SIGTERM at the too-small notice, SIGTERM
# at the main window and the normal end. A refusal after the curses library has read the
# terminal's description must still put back the modes the library changed on its way in.
. "$(dirname "$0")/terminal_harness.sh"

export TERMINFO=$SCRATCH/terminfo
infocmp -x screen | sed -e 's/^screen|[^,]*,/nocup|screen without cup,/' -e 's/\bcup=\([^,\\]\|\\.\)*,//g' \
  >"$SCRATCH/nocup.src" || fail "no terminal description of screen"
tic -x -o "$TERMINFO" "$SCRATCH/nocup.src" 2>/dev/null || fail "tic nocup"

python3 - "$VEDUDAV" "$RUN_DIR" "$(dirname "$0")" <<'PY' || fail "the terminal's modes changed"
import signal, subprocess, sys
sys.path.insert(0, sys.argv[3])
from pty_vedudav import PtyVedudav

vedudav, run_dir = sys.argv[1], sys.argv[2]
faults = []

def check(name, run, expected_status, leave=None):
    if leave is not None:
        leave(run)
    try:
        status = run.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        run.process.kill()
        faults.append(f"{name}: still running")
        return
    run.read_for(0.1)
    after = run.modes()
    run.close()
    if status != expected_status:
        faults.append(f"{name}: status {status}, expected {expected_status}")
    if after != run.modes_before:
        faults.append(f"{name}: stty -g was {run.modes_before.decode().strip()}, "
                      f"is {after.decode().strip()}")

def refused(name, **options):
    check(name, PtyVedudav(vedudav, run_dir, **options), 2)

refused("TERM=dumb", env={"TERM": "dumb"})
refused("TERM=nocup", env={"TERM": "nocup"})
refused("an unknown TERM", env={"TERM": "no-such-terminal"})
refused("TERM unset", env={"TERM": None})
with open("/dev/null", "wb") as nowhere:
    refused("standard output no terminal", stdout=nowhere)

def at_notice(run):
    if not run.read_until(b"Ctrl+C ends vedudav."):
        faults.append("the too-small notice did not show")

def ctrl_c_at_notice(run):
    at_notice(run)
    run.write(b"\x03")

def sigterm_at_notice(run):
    at_notice(run)
    run.process.send_signal(signal.SIGTERM)

check("Ctrl+C at the notice", PtyVedudav(vedudav, run_dir, controlling=True, rows=20),
      -signal.SIGINT, ctrl_c_at_notice)
check("SIGTERM at the notice", PtyVedudav(vedudav, run_dir, rows=20), -signal.SIGTERM,
      sigterm_at_notice)

def sigterm_at_main_window(run):
    run.read_until(b"No VESA Driver Installed")
    run.process.send_signal(signal.SIGTERM)

def by_keys(run):
    run.read_until(b"No VESA Driver Installed")
    run.write(b"\x1bx")
    for _ in range(6):
        run.read_for(0.3)
        run.write(b"\r")

check("SIGTERM at the main window", PtyVedudav(vedudav, run_dir), -signal.SIGTERM,
      sigterm_at_main_window)
check("Alt+X and the closing boxes", PtyVedudav(vedudav, run_dir), 0, by_keys)

if faults:
    sys.exit("\n".join(faults))
PY
echo PASS

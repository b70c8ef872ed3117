#!/usr/bin/env bash
# A burst of bytes that are no UTF-8 in one write (EF, 143 times 7A, 8E 7F 7F) is input
# like any other: the bad bytes are dropped, vedudav goes on, and the keys after it work.
# Only the end of the input or a hang-up ends it.
. "$(dirname "$0")/terminal_harness.sh"

python3 - "$VEDUDAV" "$RUN_DIR" <<'PY' || fail "vedudav did not survive the burst"
import fcntl, os, select, struct, subprocess, sys, termios, time
vedudav, run_dir = sys.argv[1], sys.argv[2]
master, slave = os.openpty()
fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
process = subprocess.Popen([vedudav], stdin=slave, stdout=slave, stderr=slave, cwd=run_dir,
                           start_new_session=True,
                           env=dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8"))
os.close(slave)

def read_until(text, seconds=10):
    shown = b""
    deadline = time.monotonic() + seconds
    while text not in shown and time.monotonic() < deadline:
        if select.select([master], [], [], 0.1)[0]:
            shown += os.read(master, 65536)
    return text in shown

if not read_until(b"No VESA Driver Installed"):
    sys.exit("no main window")
os.write(master, b"\xef" + b"\x7a" * 143 + b"\x8e\x7f\x7f")
time.sleep(0.5)
if process.poll() is not None:
    sys.exit(f"ended with status {process.returncode} after the burst")
os.write(master, b"\x1bx")   # Alt+X: the closing summary's first box
if not read_until(b"There is no Extended Memory Manager detected."):
    sys.exit("Alt+X after the burst did nothing")
process.kill()
process.wait()
PY
echo PASS

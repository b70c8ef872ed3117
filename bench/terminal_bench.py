#!/usr/bin/env python3
"""First-frame time, bytes written and peak memory of vedudav in an 80x25 pseudo-terminal,
next to Debian's dialog doing the nearest thing a terminal user knows: a full-screen
message box with a back title, and a Tab in a yes/no box.

    python3 bench/terminal_bench.py [build-dir] [--runs N]

Each figure is the median of N runs (default 5). A frame counts as written once its last
expected text has arrived and the program has then stayed silent for a while; the time is
that of the frame's last byte, from just before the program was started.
"""
import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import struct
import sys
import tempfile
import termios
import fcntl
import time

ROWS, COLUMNS = 25, 80
QUIET_S = 0.3       # silence that ends a frame
TIMEOUT_S = 10.0
TERM = "xterm-256color"


class Run:
    def __init__(self, argv, cwd):
        # The terminal is made before the clock starts; the program is spawned without
        # forking this interpreter, so the start costs what a shell's would.
        fd, terminal = os.openpty()
        fcntl.ioctl(terminal, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLUMNS, 0, 0))
        env = dict(os.environ, TERM=TERM, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.start = time.monotonic()
        self.process = subprocess.Popen(argv, stdin=terminal, stdout=terminal, stderr=terminal,
                                        cwd=cwd, env=env, start_new_session=True)
        os.close(terminal)
        self.pid, self.fd = self.process.pid, fd
        self.output = b""
        self.last_byte_at = self.start

    def read_frame(self, marker):
        """Reads until `marker` has been seen and QUIET_S passed without output; returns
        (seconds from start to the frame's last byte, bytes of the frame)."""
        begin = len(self.output)
        seen = False
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            ready, _, _ = select.select([self.fd], [], [], QUIET_S)
            if not ready:
                if seen:
                    return self.last_byte_at - self.start, len(self.output) - begin
                continue
            try:
                chunk = os.read(self.fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            self.last_byte_at = time.monotonic()
            self.output += chunk
            seen = seen or marker in self.output[begin:]
        raise RuntimeError(f"no frame with {marker!r}; got {self.output[begin:][-400:]!r}")

    def send(self, data):
        os.write(self.fd, data)

    def finish(self):
        """Ends the program and returns its peak resident memory in KB (the high-water
        mark of the program itself; the rusage of the child would count the Python
        process it was forked from)."""
        with open(f"/proc/{self.pid}/status") as status:
            peak_kb = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
        os.kill(self.pid, signal.SIGTERM)
        while True:
            try:
                ready, _, _ = select.select([self.fd], [], [], 0.5)
                if not ready or not os.read(self.fd, 65536):
                    break
            except OSError:
                break
        self.process.wait()
        os.close(self.fd)
        return peak_kb


def measure(first_argv, first_marker, tab_argv, tab_marker, tab_key, runs):
    figures = {"first_frame_ms": [], "first_frame_bytes": [], "tab_bytes": [], "peak_kb": []}
    for _ in range(runs):
        with tempfile.TemporaryDirectory() as cwd:
            run = Run(first_argv, cwd)
            seconds, size = run.read_frame(first_marker)
            figures["first_frame_ms"].append(seconds * 1000)
            figures["first_frame_bytes"].append(size)
            if tab_argv is None:
                run.send(tab_key)
                figures["tab_bytes"].append(run.read_frame(b"")[1])
                figures["peak_kb"].append(run.finish())
            else:
                figures["peak_kb"].append(run.finish())
                run = Run(tab_argv, cwd)
                run.read_frame(tab_marker)
                run.send(tab_key)
                figures["tab_bytes"].append(run.read_frame(b"")[1])
                run.finish()
    return {name: statistics.median(values) for name, values in figures.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    vedudav = os.path.abspath(os.path.join(args.build, "vedudav"))
    dialog = shutil.which("dialog")
    if not os.access(vedudav, os.X_OK):
        sys.exit(f"{vedudav} is missing: build it first (make build)")
    if dialog is None:
        sys.exit("dialog is missing: apt-get install dialog")

    # vedudav's first complete frame ends with the last finding shown; a Tab moves the focus.
    ours = measure([vedudav], b"Installed", None, None, b"\t", args.runs)
    text = "The ZOR software will NOT run in your computers current configuration!"
    theirs = measure([dialog, "--backtitle", "ZOR System Diagnosis", "--msgbox", text, "23", "78"],
                     b"configuration!", [dialog, "--yesno", text, "10", "60"], b"configuration!", b"\t", args.runs)

    print(f"{'':24}{'vedudav':>12}{'dialog':>12}{'ratio':>8}")
    for name, unit in (("first_frame_ms", "ms"), ("first_frame_bytes", "B"), ("tab_bytes", "B"), ("peak_kb", "KB")):
        ratio = ours[name] / theirs[name] if theirs[name] else float("inf")
        label = f"{name} ({unit})"
        print(f"{label:24}{ours[name]:>12.1f}{theirs[name]:>12.1f}{ratio:>8.2f}")


if __name__ == "__main__":
    main()

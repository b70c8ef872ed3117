"""vedudav in an 80x25 pseudo-terminal of the test's own, for the terminal tests that
need the exact bytes both ways (tmux would decode and re-encode them)."""
import fcntl
import os
import select
import struct
import subprocess
import termios
import time


class PtyVedudav:
    def __init__(self, vedudav, run_dir, controlling=False, rows=25, columns=80, env=None,
                 args=(), stdout=None):
        """ENV is laid over the environment (a value of None removes the variable); STDOUT,
        where given, takes the place of the terminal as standard output."""
        self.master, slave = os.openpty()
        self.terminal = os.ttyname(slave)
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        # With a controlling terminal its end is a hang-up; without one only the input ends.
        take_terminal = (lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0)) if controlling else None
        environment = dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8")
        for name, value in (env or {}).items():
            if value is None:
                environment.pop(name, None)
            else:
                environment[name] = value
        self.modes_before = self.modes()
        self.process = subprocess.Popen(
            [vedudav, *args], stdin=slave, stdout=slave if stdout is None else stdout,
            stderr=slave, cwd=run_dir, start_new_session=True, preexec_fn=take_terminal,
            env=environment)
        os.close(slave)
        self.output = b""

    def read_for(self, seconds):
        """Collects what vedudav writes for SECONDS, or until its terminal closes."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if select.select([self.master], [], [], 0.05)[0]:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                self.output += chunk

    def read_until(self, text, seconds=10):
        """True once TEXT has been written, within SECONDS."""
        deadline = time.monotonic() + seconds
        while text not in self.output and time.monotonic() < deadline:
            self.read_for(0.05)
        return text in self.output

    def write(self, data):
        os.write(self.master, data)

    def modes(self):
        """The terminal's modes as `stty -g` prints them."""
        terminal = os.open(self.terminal, os.O_RDWR | os.O_NOCTTY)
        try:
            return subprocess.run(["stty", "-g"], stdin=terminal, capture_output=True,
                                  check=True).stdout
        finally:
            os.close(terminal)

    def close(self):
        os.close(self.master)

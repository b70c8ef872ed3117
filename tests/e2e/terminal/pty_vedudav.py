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
    def __init__(self, vedudav, run_dir, controlling=False):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        # With a controlling terminal its end is a hang-up; without one only the input ends.
        take_terminal = (lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0)) if controlling else None
        self.process = subprocess.Popen(
            [vedudav], stdin=slave, stdout=slave, stderr=slave, cwd=run_dir,
            start_new_session=True, preexec_fn=take_terminal,
            env=dict(os.environ, TERM="xterm-256color", LC_ALL="C.UTF-8"))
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

    def close(self):
        os.close(self.master)

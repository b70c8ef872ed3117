#!/usr/bin/env python3
"""The host half of the FreeDOS runner: boots a prepared floppy in QEMU, reads what
WATCH.COM reports on the debug console, types the key script through QEMU's monitor (the
emulated keyboard controller and the BIOS's int 09h, as real keys go), and writes what it
saw into an output directory:
  events.txt         every line WATCH.COM sent, in order (screens as "=WAIT n" / "=END")
  wait-NN.scr/.txt   the screen at the program's NNth wait for a key (raw cells; text lines)
  end.scr/.txt       the screen WATCH Q found at the end
  exit.txt           "NAME AX" for each child's end (=EXIT): the program of the =EXEC
                     before it (? for none) and AX as function 4Dh gave it
Keys: each word is a QEMU sendkey name, typed when the program next waits for a key;
"pause:NAME" is typed when WATCH.COM holds the program's write instead (WATCH P<n>).
Exit status 0 when QEMU was ended by WATCH Q, 1 on a timeout or any other end."""
import argparse
import os
import socket
import subprocess
import sys
import threading
import time

CP437 = (
    "\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0")
assert len(CP437) == 256


def screen_text(cells, columns):
    chars = "".join(CP437[cells[i]] if cells[i] else " " for i in range(0, len(cells), 2))
    return "\n".join(chars[i:i + columns].rstrip() for i in range(0, len(chars), columns)) + "\n"


class Watch:
    """Parses the debug console stream: text lines, and after =WAIT or =END the screen."""

    def __init__(self, stream, out_dir):
        self.stream = stream
        self.out_dir = out_dir
        self.lines = []
        self.cond = threading.Condition()
        self.waits = 0
        self.pauses = 0
        self.ended = False
        self.blocked = False

    def run(self):
        events = open(os.path.join(self.out_dir, "events.txt"), "w")
        while True:
            line = self.stream.readline()
            if not line:
                break
            text = line.decode("latin-1").rstrip("\n")
            kind = text.split(" ")[0]
            if kind in ("=WAIT", "=END"):
                _, mode, columns, rows, cursor, shape = text.split(" ")
                columns, rows = int(columns, 16), int(rows, 16)
                cells = self.stream.read(columns * rows * 2)
                name = "end" if kind == "=END" else "wait-%02d" % (self.waits + 1)
                with open(os.path.join(self.out_dir, name + ".scr"), "wb") as f:
                    f.write(cells)
                with open(os.path.join(self.out_dir, name + ".txt"), "w", encoding="utf-8") as f:
                    f.write(screen_text(cells, columns))
                number = " %d" % (self.waits + 1) if kind == "=WAIT" else ""
                text = "%s%s mode=%s cursor=%s shape=%s" % (kind, number, mode, cursor, shape)
            events.write(text + "\n")
            events.flush()
            with self.cond:
                self.lines.append(text)
                if kind == "=WAIT":
                    self.waits += 1
                elif kind == "=PAUSE":
                    self.pauses += 1
                elif kind == "=END":
                    self.ended = True
                elif kind == "=BLOCK":
                    self.blocked = True
                self.cond.notify_all()
        events.close()
        with self.cond:
            self.cond.notify_all()

    def stopped(self):
        return self.ended or self.blocked

    def stop_reason(self):
        if self.blocked:
            return "DOS waits for a key (a prompt?)"
        return "the batch file ended"

    def wait_for(self, predicate, deadline):
        with self.cond:
            while not predicate():
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self.cond.wait(left)
            return True


def monitor_connect(path, deadline):
    while True:
        try:
            sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            sock.connect(path)
            return sock
        except OSError:
            sock.close()
            if time.monotonic() > deadline:
                raise
            time.sleep(0.02)


def save_screen_now(monitor, path):
    """The colour text screen as it is, read through the monitor (for a failed run)."""
    monitor.settimeout(2)
    monitor.sendall(b"xp /2000hx 0xb8000\n")
    reply = b""
    try:
        while reply.count(b": 0x") < 250:  # eight words a line
            chunk = monitor.recv(65536)
            if not chunk:
                break
            reply += chunk
    except OSError:
        pass
    words = []
    for line in reply.decode("latin-1").splitlines():
        if line.startswith("00000000000b8") or line.startswith("000b8"):
            words += [int(w, 16) for w in line.split(":", 1)[1].split()]
    cells = bytes(b for w in words for b in (w & 0xFF, w >> 8))
    with open(path, "w", encoding="utf-8") as f:
        f.write(screen_text(cells, 80))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--floppy", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--keys", default="")
    parser.add_argument("--timeout", type=float, default=30)
    parser.add_argument("qemu_args", nargs="*")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    sock_path = os.path.join(args.out, "monitor.sock")
    if os.path.exists(sock_path):
        os.unlink(sock_path)
    command = ["qemu-system-i386", "-M", "pc", "-m", "16", "-vga", "std", "-display", "none",
               "-nic", "none", "-serial", "none", "-parallel", "none", "-no-reboot",
               "-drive", "if=floppy,index=0,format=raw,file=" + args.floppy, "-boot", "a",
               "-monitor", "unix:%s,server,nowait" % sock_path, "-debugcon", "stdio",
               "-device", "isa-debug-exit,iobase=0xf4,iosize=0x04"] + args.qemu_args
    deadline = time.monotonic() + args.timeout
    qemu = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                            stderr=open(os.path.join(args.out, "qemu.log"), "w"))
    watch = Watch(qemu.stdout, args.out)
    reader = threading.Thread(target=watch.run, daemon=True)
    reader.start()
    failure = None
    try:
        monitor = monitor_connect(sock_path, deadline)
        waits_used = 0
        pauses_used = 0
        for key in args.keys.split():
            if key.startswith("pause:"):
                pauses_used += 1
                ok = watch.wait_for(lambda: watch.pauses >= pauses_used or watch.stopped(), deadline)
                key = key[len("pause:"):]
            else:
                waits_used += 1
                ok = watch.wait_for(lambda: watch.waits >= waits_used or watch.stopped(), deadline)
            if not ok:
                failure = "timed out before typing %s (waits seen: %d)" % (key, watch.waits)
                break
            if watch.stopped():
                failure = "%s before %s was typed" % (watch.stop_reason(), key)
                break
            monitor.sendall(("sendkey %s\n" % key).encode())
        # A wait beyond the script is a key the program wants and was not given.
        if failure is None and not watch.wait_for(
                lambda: watch.stopped() or watch.waits > waits_used, deadline):
            failure = "timed out: the guest never reached WATCH Q (waits seen: %d)" % watch.waits
        if failure is None and watch.blocked:
            failure = watch.stop_reason()
        if failure is None and not watch.ended:
            failure = "the program waits for a key after the last of: %s" % args.keys
        if failure is None:
            qemu.wait(max(1.0, deadline - time.monotonic()))
        if failure and qemu.poll() is None:
            save_screen_now(monitor, os.path.join(args.out, "failed.txt"))
    except (OSError, subprocess.TimeoutExpired) as error:
        failure = "QEMU: %s" % error
    finally:
        if qemu.poll() is None:
            qemu.kill()  # only the QEMU this run started
            qemu.wait()
        reader.join(5)
    with open(os.path.join(args.out, "exit.txt"), "w") as f:
        child = "?"
        for line in watch.lines:
            if line.startswith("=EXEC "):
                child = line.split(" ", 1)[1]
            elif line.startswith("=EXIT "):
                f.write("%s %s\n" % (child, line.split(" ")[1]))
                child = "?"
    if failure:
        print(failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

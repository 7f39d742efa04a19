"""A program on a terminal of its own: a pty of a given size whose slave is
the program's controlling terminal, as a shell with job control needs.

    with PtySession(["bash", "--norc", "-i"], env, cwd, cols=80, rows=25) as s:
        s.send(b"stty -a\\r")
        before = s.expect(b"$ ")      # what came before the marker, or None
        flags = s.modes()             # the terminal's flags as `stty -a` lists them

Everything the program writes is kept in s.out; expect() reads on from
where the last expect() stopped. `typed_before` is typed into the terminal
before the program starts: keys waiting for it when it begins."""

import fcntl
import os
import select
import struct
import subprocess
import termios
import time


def stty_flags(text):
    """The flags of `stty -a` output: {"icanon": True, "echo": False, ...}."""
    flags = {}
    for line in text.splitlines():
        if ";" in line:
            continue  # speed, rows and columns, the control characters
        for word in line.split():
            if word.startswith("-"):
                flags[word[1:]] = False
            else:
                flags[word] = True
    return flags


def cooked(flags):
    """The terminal as a shell leaves it: lines, echo and CR read as NL."""
    return all(flags.get(f) is True for f in ("icanon", "echo", "icrnl", "isig"))


def raw(flags):
    """The terminal as the program sets it up: keys one by one, no echo."""
    return all(flags.get(f) is False for f in ("icanon", "echo", "icrnl"))


class PtySession:
    def __init__(self, argv, env, cwd, cols=80, rows=25, typed_before=b""):
        self.argv = argv
        self.env = env
        self.cwd = cwd
        self.cols = cols
        self.rows = rows
        self.typed_before = typed_before
        self.out = b""
        self.seen = 0

    def __enter__(self):
        self.master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", self.rows, self.cols, 0, 0))
        self.slave_path = os.ttyname(slave)
        os.write(self.master, self.typed_before)

        def controlling_terminal():
            fcntl.ioctl(0, termios.TIOCSCTTY, 0)

        self.proc = subprocess.Popen(self.argv, stdin=slave, stdout=slave, stderr=slave,
                                     cwd=self.cwd, env=self.env, start_new_session=True,
                                     preexec_fn=controlling_terminal)
        # The slave stays open here too, so that the terminal's modes can be
        # read after the program has ended.
        self.slave = slave
        return self

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait(timeout=10)
        os.close(self.master)
        os.close(self.slave)
        return False

    def send(self, data):
        os.write(self.master, data)

    def _read(self, seconds):
        r, _, _ = select.select([self.master], [], [], seconds)
        if not r:
            return False
        try:
            chunk = os.read(self.master, 65536)
        except OSError:
            return False
        self.out += chunk
        return bool(chunk)

    def expect(self, marker, seconds=10.0):
        """What came since the last expect() up to `marker` (which is consumed
        with it); None when it did not come in time."""
        deadline = time.time() + seconds
        while True:
            i = self.out.find(marker, self.seen)
            if i >= 0:
                got = self.out[self.seen:i]
                self.seen = i + len(marker)
                return got
            if time.time() >= deadline:
                return None
            self._read(min(0.1, max(0.0, deadline - time.time())))

    def settle(self, seconds=0.3):
        """Reads whatever comes within `seconds`; gives what came since the
        last expect() and consumes it."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            self._read(max(0.0, deadline - time.time()))
        got = self.out[self.seen:]
        self.seen = len(self.out)
        return got

    def modes(self):
        """The terminal's flags now, read from outside with `stty -a -F`."""
        r = subprocess.run(["stty", "-a", "-F", self.slave_path], capture_output=True,
                           text=True, timeout=10)
        return stty_flags(r.stdout)

    def wait(self, seconds=10.0):
        """The program's exit status (negative: the signal that ended it);
        None when it is still running after `seconds`."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.proc.poll() is not None:
                return self.proc.returncode
            self._read(0.05)
        return None

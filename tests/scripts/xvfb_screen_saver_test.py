#!/usr/bin/env python3
"""The screen saver's built-in demo under Xvfb (TARNEL88_SAVER_SLOT=0 forces
it): `sc` opens the graphics window and draws; a key typed into the window
ends it; the console is back in text mode (the window closed) and the key is
still waiting, so the line editor reads it as the first key of the next
line. Stdin stays an open, silent pipe meanwhile."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

WAIT_SECONDS = 15.0


def xdo(display, *args):
    return subprocess.run(["xdotool", *args], capture_output=True, timeout=20,
                          env=dict(os.environ, DISPLAY=display))


def windows(display):
    return xdo(display, "search", "--name", "^TARNEL88$").stdout.split()


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check

    with FreshRoot() as fresh:
        work, root = fresh.work, fresh.root
        with xvfb.Xvfb() as display:
            env = dict(os.environ, DISPLAY=display, TARNEL88_ROOT=root, TARNEL88_SEED="5",
                       TARNEL88_SAVER_SLOT="0")
            proc = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, cwd=work, env=env)
            proc.stdin.write(b"sc\n")
            proc.stdin.flush()
            check(xvfb.wait_for(lambda: len(windows(display)) == 1, WAIT_SECONDS),
                  "sc opens the graphics window")
            time.sleep(1.0)  # the demo draws a while
            check(proc.poll() is None and len(windows(display)) == 1,
                  "the demo runs on while no key is pressed")
            wid = (windows(display) or [b""])[0].decode()
            xdo(display, "windowfocus", "--sync", wid)
            xdo(display, "mousemove", "--window", wid, "100", "100")
            time.sleep(0.3)
            xdo(display, "key", "--window", wid, "1")
            check(xvfb.wait_for(lambda: len(windows(display)) == 0, WAIT_SECONDS),
                  "a key ends the demo and the console returns to text mode")
            # The key pressed in the window is still waiting: it begins the
            # next line, so "2 pop" becomes "12 pop".
            out, err = proc.communicate(b"2 pop\n", timeout=30)
            check(proc.returncode == 0 and out == b"HI 12\n",
                  "the key that ended the demo is left for the line editor",
                  f"status {proc.returncode} {out!r} {err[-300:]!r}")
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

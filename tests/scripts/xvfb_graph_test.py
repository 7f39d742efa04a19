#!/usr/bin/env python3
"""Graphics mode under Xvfb: `graph` opens the TARNEL88 window and `txt`
closes it, twice in a row; with no display `graph` prints its message and
the program goes on in text mode."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

WAIT_SECONDS = 40.0


def window_count(display):
    r = subprocess.run(["xdotool", "search", "--name", "^TARNEL88$"], capture_output=True,
                       env=dict(os.environ, DISPLAY=display))
    return len(r.stdout.split())


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check

    with FreshRoot() as fresh:
        work, root = fresh.work, fresh.root
        with xvfb.Xvfb() as display:
            env = dict(os.environ, DISPLAY=display, TARNEL88_ROOT=root)
            proc = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, cwd=work, env=env)
            for round_ in (1, 2):
                proc.stdin.write(b"graph\n")
                proc.stdin.flush()
                check(xvfb.wait_for(lambda: window_count(display) == 1, WAIT_SECONDS),
                      f"graph opens the window (round {round_})")
                proc.stdin.write(b"txt\n")
                proc.stdin.flush()
                check(xvfb.wait_for(lambda: window_count(display) == 0, WAIT_SECONDS),
                      f"txt closes the window (round {round_})")
            out, err = proc.communicate(b"bye\n", timeout=60)
            check(proc.returncode == 0 and out == b"HI  \n \nSEE YOU SOON!\n \n",
                  f"the run ends normally after two rounds (status {proc.returncode}, {out!r})")
            if tally.failed:
                print("stderr of the run:", err.decode(errors="replace"))

        env = fresh.env
        r = subprocess.run([binary], input=b"graph\ngraph\nbye\n", capture_output=True, cwd=work,
                           env=env, timeout=30)
        msg = b"Is your PC standard with a Vesa1-compatible videocard?"
        check(r.returncode == 0 and r.stdout == b"HI " + msg + msg + b" \n \nSEE YOU SOON!\n \n",
              f"without a display graph reports and text mode goes on ({r.stdout!r})")
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

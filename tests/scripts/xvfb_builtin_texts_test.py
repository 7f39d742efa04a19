#!/usr/bin/env python3
"""The essays around their text: `orlen` and `opendoors` enter graphics mode
and leave it on (a `screenbmp` afterwards writes its file), `eight` after
`graph` takes one key and leaves graphics mode (a `screenbmp` writes
nothing); without a display `orlen` reports the mode and prints in text
mode."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

MSG = b"Is your PC standard with a Vesa1-compatible videocard?"


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check
    with FreshRoot() as fresh:
        work, root = fresh.work, fresh.root
        folder = os.path.join(root, "KELDO", "KELDOVAN")
        with xvfb.Xvfb() as display:
            env = dict(os.environ, DISPLAY=display, TARNEL88_ROOT=root)
            script = (b"orlen\n:shot1 screenbmp\ntxt\nopendoors\n:shot2 screenbmp\ntxt\n"
                      b"graph eight\nK:none screenbmp\n:after pop\n")
            r = subprocess.run([binary], input=script, capture_output=True, cwd=work, env=env,
                               timeout=60)
            check(r.returncode == 0, f"the run ends normally ({r.returncode})")
            for name in ("shot1.BMP", "shot2.BMP"):
                check(os.path.exists(os.path.join(folder, name)),
                      f"graphics mode is still on after the essay: {name} written")
            check(not os.path.exists(os.path.join(folder, "none.BMP")),
                  "eight leaves graphics mode after its key: no none.BMP")
            check(b"TARNEL88\n" in r.stdout and r.stdout.endswith(b"after\n"),
                  "the essays print and the line after the key runs", r.stdout[-40:])
            check(MSG not in r.stdout, "the mode sets succeed under Xvfb")

        env = fresh.env
        r = subprocess.run([binary], input=b"orlen\n", capture_output=True, cwd=work, env=env,
                           timeout=30)
        check(r.returncode == 0 and r.stdout.startswith(b"HI " + MSG + b"ON A TEACHER"),
              "without a display orlen reports and prints in text mode", r.stdout[:80])
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

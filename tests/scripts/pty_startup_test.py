#!/usr/bin/env python3
"""Start-up on a terminal: a 'q' typed before the start ends the run
silently with status 0; any other key typed before the start is swallowed."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import FreshRoot  # noqa: E402
from pty_session import PtySession  # noqa: E402


def run_on_pty(binary, typed_before, typed_after=b"", wait=10.0):
    """Runs the program on a fresh root and a terminal of its own, with
    `typed_before` waiting in the terminal and `typed_after` typed once the
    prompt shows: its status ("timeout" when it did not end) and all it
    wrote."""
    with FreshRoot() as r, PtySession([binary], dict(r.env, TERM="xterm"), r.work,
                                      typed_before=typed_before) as s:
        if typed_after and s.expect(b"HI ", wait) is not None:
            s.send(typed_after)
        status = s.wait(wait)
        s.settle(0.1)
        return ("timeout" if status is None else status), s.out


def main():
    binary = sys.argv[1]
    failures = 0
    passed = 0
    for key in (b"q", b"Q"):
        status, out = run_on_pty(binary, key)
        # The terminal itself echoes the key typed before the start.
        if status != 0 or out not in (b"", key):
            print(f"FAIL a waiting {key!r}: status {status}, output {out!r}")
            failures += 1
        else:
            print(f"ok   a waiting {key!r} ends the run silently")
            passed += 1
    status, out = run_on_pty(binary, b"x", typed_after=b"bye\r")
    if status != 0 or b"SEE YOU SOON!" not in out or b"xbye" in out.replace(b"\xe2\x96\x93\x08", b""):
        print(f"FAIL another waiting key is swallowed: status {status}, output {out!r}")
        failures += 1
    else:
        print("ok   another waiting key is swallowed and the prompt works")
        passed += 1
    print(f"{passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

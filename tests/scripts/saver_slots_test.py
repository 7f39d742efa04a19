#!/usr/bin/env python3
"""The screen saver's outside demos. TARNEL88_SAVER_SLOT forces the
cascade's outcome; the slot's stand-in program in the test root runs
through the command runner and the console returns to text mode. A slot
whose program is missing runs nothing, reports nothing and does not fall
back to the built-in demo. The line editor starts the saver by itself after
more than 23 idle seconds on a terminal when `activesc` switched it on, and
never after `latentsc`.

Stdin stays an open pipe while `sc` runs: pending input (or its end) is a
waiting key, which keeps the saver from starting."""

import os
import pty
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import copy_skeleton  # noqa: E402
from tally import Tally  # noqa: E402

# A stand-in demo: notes how it was started.
STAND_IN = b"#!/bin/sh\necho \"$0 $*\" > \"$TARNEL88_ROOT/ran\"\n"


def make_root(work):
    root = os.path.join(work, "root")
    copy_skeleton(root)
    folder = os.path.join(root, "KELDO", "KELDOVAN")
    os.makedirs(os.path.join(folder, "SCDEMOS"), exist_ok=True)
    for rel in ("scdemo1.bat", os.path.join("SCDEMOS", "scdemo7")):
        p = os.path.join(folder, rel)
        with open(p, "wb") as f:
            f.write(STAND_IN)
        os.chmod(p, 0o755)
    return root


def env_for(root, slot, seed=7):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
    env.update({"TARNEL88_ROOT": root, "TARNEL88_SEED": str(seed), "TARNEL88_SAVER_SLOT": str(slot),
                "TERM": "xterm"})
    return env


def run_piped(binary, root, slot, first, then, seed=7):
    """Sends `first`, waits a moment with stdin open, sends `then` and ends."""
    proc = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, cwd=root, env=env_for(root, slot, seed))
    proc.stdin.write(first)
    proc.stdin.flush()
    time.sleep(1.5)
    out, err = proc.communicate(then, timeout=30)
    return proc.returncode, out, err


def ran(root):
    p = os.path.join(root, "ran")
    if not os.path.exists(p):
        return None
    with open(p) as f:
        return f.read().strip()


def on_pty(binary, root, slot):
    """Starts the program on a terminal; returns the process and the master."""
    master, slave = pty.openpty()
    proc = subprocess.Popen([binary], stdin=slave, stdout=slave, stderr=slave, cwd=root,
                            env=env_for(root, slot), close_fds=True)
    os.close(slave)
    return proc, master


def drain(master, until, send=None):
    out = b""
    sent = False
    while time.time() < until:
        if send and not sent and b"HI " in out:
            os.write(master, send)
            sent = True
        r, _, _ = select.select([master], [], [], 0.2)
        if r:
            try:
                chunk = os.read(master, 4096)
            except OSError:
                break
            if not chunk:
                break
            out += chunk
    return out


def main():
    binary = sys.argv[1]
    tally = Tally()
    report = tally.check

    work = tempfile.mkdtemp(prefix="t88s-")
    try:
        # Idle on a terminal: after activesc the line editor starts the saver
        # (slot 1) once more than 23 seconds pass without a key; after
        # latentsc nothing starts. Both wait at the same time, while the
        # piped cases run.
        on_root = make_root(os.path.join(work, "e"))
        off_root = make_root(os.path.join(work, "f"))
        p_on, m_on = on_pty(binary, on_root, 1)
        p_off, m_off = on_pty(binary, off_root, 1)
        until = time.time() + 29
        out_on = drain(m_on, time.time() + 2, send=b"activesc\r")
        out_off = drain(m_off, time.time() + 2, send=b"activesc latentsc\r")
        # Slot 1, saver disabled (the start-up state): the stand-in runs, the
        # end restores the flag and neither clears again nor prints credits.
        root = make_root(os.path.join(work, "a"))
        status, out, err = run_piped(binary, root, 1, b"sc\n", b"3 pop\n")
        got = ran(root)
        report(got is not None and got.endswith("scdemo1.bat"),
               "slot 1 runs its program in \\KELDO\\KELDOVAN through the runner", repr(got))
        report(status == 0 and out == b"HI 3\n", "then the prompt goes on in text mode",
               f"{status} {out!r} {err[-200:]!r}")

        # Slot 7 lives in the demo folder below the platform folder.
        root = make_root(os.path.join(work, "b"))
        status, out, _ = run_piped(binary, root, 7, b"sc\n", b"4 pop\n")
        got = ran(root)
        report(got is not None and got.endswith(os.path.join("SCDEMOS", "scdemo7")),
               "slot 7 runs its program in the demo folder", repr(got))
        report(status == 0 and out == b"HI 4\n", "slot 7 returns to the prompt", repr(out))

        # A missing slot program: nothing runs, nothing is reported, and the
        # built-in demo (which would report the missing display) is not run.
        root = make_root(os.path.join(work, "c"))
        status, out, _ = run_piped(binary, root, 6, b"sc\n", b"5 pop\n")
        report(status == 0 and out == b"HI 5\n", "a missing slot program is skipped silently",
               repr(out))

        # With the saver enabled the end clears the console and, when a draw
        # of rand() % 8 gives 1, prints the nine lines of the credit text.
        for seed in (3, 7):
            root = make_root(os.path.join(work, f"d{seed}"))
            status, out, _ = run_piped(binary, root, 1, b"activesc sc\n", b"6 pop\n", seed)
            body = out[3:-2]
            credit = (body.startswith(b"\n\n\nSC is a hopefully mind-activating screensaver "
                                      b"for VOLK programmers\n")
                      and b"\nby calling the word LATENTSC, whereas ACTIVESC re-activates.\n\n"
                      in body and body.count(b"\n") == 3 + 9 + 2 and body.endswith(b"\n\n"))
            report(status == 0 and out.startswith(b"HI ") and out.endswith(b"6\n")
                   and (body == b"" or credit),
                   f"saver enabled (seed {seed}): text mode again, credits whole or none",
                   repr(out))

        while time.time() < until and ran(on_root) is None:
            drain(m_on, time.time() + 0.5)
            drain(m_off, time.time() + 0.1)
        report(ran(on_root) is not None,
               "activesc: the idle line editor starts the saver after 24 s", repr(out_on[-200:]))
        drain(m_off, time.time() + 1)
        report(ran(off_root) is None, "latentsc: the idle line editor starts nothing",
               repr(out_off[-200:]))
        for p, m in ((p_on, m_on), (p_off, m_off)):
            try:
                os.write(m, b"bye\r")
            except OSError:
                pass
            drain(m, time.time() + 3)
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
            os.close(m)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

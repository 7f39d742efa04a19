#!/usr/bin/env python3
"""Start-up on a terminal: a 'q' typed before the start ends the run
silently with status 0; any other key typed before the start is swallowed."""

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


def run_on_pty(binary, typed_before, typed_after=b"", wait=10.0):
    work = tempfile.mkdtemp(prefix="t88pty-")
    try:
        copy_skeleton(os.path.join(work, "root"))
        master, slave = pty.openpty()
        os.write(master, typed_before)  # waiting in the terminal before the start
        env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
        env.update({"TARNEL88_ROOT": os.path.join(work, "root"), "TERM": "xterm"})
        proc = subprocess.Popen([binary], stdin=slave, stdout=slave, stderr=slave,
                                cwd=work, env=env, close_fds=True)
        os.close(slave)
        out = b""
        deadline = time.time() + wait
        sent = False
        while time.time() < deadline:
            if not sent and typed_after and b"HI " in out:
                os.write(master, typed_after)
                sent = True
            r, _, _ = select.select([master], [], [], 0.1)
            if r:
                try:
                    chunk = os.read(master, 4096)
                except OSError:
                    break
                if not chunk:
                    break
                out += chunk
            if proc.poll() is not None and not r:
                break
        try:
            status = proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()
            status = "timeout"
        os.close(master)
        return status, out
    finally:
        shutil.rmtree(work, ignore_errors=True)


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

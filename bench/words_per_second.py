#!/usr/bin/env python3
"""Words per second of TARNEL88 beside gforth.

Compiles a program file of N lines "3 4 add rm" (and feeds the same lines
through stdin), and runs gforth on the same number of lines "3 4 + drop",
all in one run, and prints words per second for each.

    bench/words_per_second.py BUILD/tarnel88 [lines]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def timed(cmd, **kw):
    start = time.perf_counter()
    r = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, **kw)
    took = time.perf_counter() - start
    if r.returncode != 0:
        raise SystemExit(f"{cmd[0]} failed ({r.returncode}): {r.stderr.decode(errors='replace')}")
    return took


def main():
    binary = os.path.abspath(sys.argv[1])
    lines = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    words = 4 * lines
    work = tempfile.mkdtemp(prefix="t88bench-")
    try:
        root = os.path.join(work, "root")
        shutil.copytree(os.path.join(HERE, "..", "root"), root)
        program = os.path.join(root, "KELDO", "KELDOVAN", "BENCH.TXT")
        with open(program, "w") as f:
            f.write("3 4 add rm\n" * lines)
        env = dict(os.environ, TARNEL88_ROOT=root)
        env.pop("DISPLAY", None)
        results = []
        t = timed([binary, "BENCH"], input=b"xo\n", env=env, cwd=work)
        results.append(("tarnel88, program file", t))
        t = timed([binary], input=b"3 4 add rm\n" * lines + b"xo\n", env=env, cwd=work)
        results.append(("tarnel88, stdin", t))
        gforth = shutil.which("gforth")
        if gforth:
            fs = os.path.join(work, "bench.fs")
            with open(fs, "w") as f:
                f.write("3 4 + drop\n" * lines + "bye\n")
            t = timed([gforth, fs], cwd=work)
            results.append(("gforth, source file", t))
        for name, t in results:
            print(f"{name:24s} {t:7.2f} s  {words / t / 1e6:6.2f} million words/s")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

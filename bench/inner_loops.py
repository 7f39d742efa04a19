#!/usr/bin/env python3
"""Threaded-code speed of TARNEL88 beside gforth and gforth-fast.

Four loops, each written as a user of either language would write it, run
side by side in one run: a loop that steps a number slot, a loop that
computes on number texts, a loop that calls a defined word, and Fibonacci
of 27 by self-reference. Each program's CPU time is taken with and without the
work (the same definitions, no run), best of several runs taken in turns
with the other programs, so that start-up is subtracted and a change in the
machine's speed weighs on all alike; the figures are nanoseconds per iteration (per call for the
Fibonacci word) and the ratio of TARNEL88 to each gforth. The last line is
the peak memory of TARNEL88 at its plain prompt.

    bench/inner_loops.py BUILD/tarnel88 [runs]
"""

import os
import resource
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

FIB_N = 27
FIB_CALLS = 635621  # calls of fib made by fib(27)

# name, iterations, TARNEL88 definitions, TARNEL88 run, gforth definitions,
# gforth run, the output line the run must print (None: not checked)
CASES = [
    ("slot loop", 10_000_000,
     "//sublime bench1 10000000 for// incn3 |next super|", "bench1",
     ": t 0 10000000 0 do i + loop drop ;", "t", None),
    ("text loop", 2_000_000,
     "//sublime bench2 2000000 for// n1 n1 add rm |next super|", "bench2",
     ": t 2000000 0 do i i + drop loop ;", "t", None),
    ("call loop", 10_000_000,
     "//sublime leaf1 incn2 super|\n//sublime bench3 10000000 for// leaf1 |next super|", "bench3",
     ": leaf1 1+ ; : t 0 10000000 0 do leaf1 loop drop ;", "t", None),
    ("recursive word", FIB_CALLS,
     "//sublime fib # 2 intlessthan maybe// |or| onev decv1 fib switchv decv1 decv1 fib addv"
     " |on super|", f"^{FIB_N} fib # pop",
     ": fib dup 2 < if else dup 1- recurse swap 2 - recurse + then ;", f"{FIB_N} fib .",
     "196418"),
]

TARGETS = {"slot loop": 2, "text loop": 10, "call loop": 3, "recursive word": 3}


def run(cmd, stdin, env, cwd):
    """CPU time (user + system) of one run, and its output. CPU time rather
    than the wall clock, so that other work on the machine and start-up's
    waits for nothing count as little as they can."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err, \
            tempfile.TemporaryFile() as inp:
        inp.write(stdin)
        inp.seek(0)
        p = subprocess.Popen(cmd, stdin=inp, stdout=out, stderr=err, env=env, cwd=cwd)
        _, status, usage = os.wait4(p.pid, 0)
        p.returncode = os.waitstatus_to_exitcode(status)
        out.seek(0)
        err.seek(0)
        if p.returncode != 0:
            raise SystemExit(f"{cmd[0]} failed ({p.returncode}): {err.read().decode(errors='replace')}")
        return usage.ru_utime + usage.ru_stime, out.read().decode(errors="replace")


def check(cmd, out, expect):
    if expect is not None and expect not in out:
        raise SystemExit(f"{cmd[0]}: expected {expect!r} in its output, got {out!r}")


def per_iteration(programs, env, cwd, runs, iterations, expect):
    """Nanoseconds per iteration of each program, given as (command and
    stdin with the work, command and stdin without it). The programs take
    turns, run after run, so that a change in the machine's speed while the
    benchmark runs weighs on all of them alike; each keeps its best time
    with and without the work."""
    full = [float("inf")] * len(programs)
    empty = [float("inf")] * len(programs)
    for _ in range(runs):
        for i, ((cmd, stdin), (empty_cmd, empty_stdin)) in enumerate(programs):
            t, out = run(cmd, stdin, env, cwd)
            check(cmd, out, expect)
            full[i] = min(full[i], t)
            t, _ = run(empty_cmd, empty_stdin, env, cwd)
            empty[i] = min(empty[i], t)
    return [max(f - e, 0.0) / iterations * 1e9 for f, e in zip(full, empty)]


def peak_prompt_kib(binary, env, cwd):
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    subprocess.run([binary], input=b"xo\n", stdout=subprocess.DEVNULL, env=env, cwd=cwd,
                   check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    return max(before, after)


def main():
    binary = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    forths = [(n, shutil.which(n)) for n in ("gforth", "gforth-fast")]
    for n, p in forths:
        if not p:
            print(f"{n} not found (the set-up installs the package gforth): left out")
    forths = [(n, p) for n, p in forths if p]
    work = tempfile.mkdtemp(prefix="t88loops-")
    try:
        root = os.path.join(work, "root")
        shutil.copytree(os.path.join(HERE, "..", "root"), root)
        env = dict(os.environ, TARNEL88_ROOT=root)
        env.pop("DISPLAY", None)
        peak = peak_prompt_kib(binary, env, work)
        head = f"{'loop':16s} {'tarnel88':>10s}"
        for n, _ in forths:
            head += f" {n:>12s} {'ratio':>7s}"
        print(head + f" {'target':>7s}")
        for name, iters, tdefs, trun, fdefs, frun, expect in CASES:
            programs = [(([binary], f"{tdefs}\n{trun}\nxo\n".encode()),
                         ([binary], f"{tdefs}\nxo\n".encode()))]
            for _, path in forths:
                programs.append((([path, "-e", f"{fdefs} {frun} cr bye"], b""),
                                 ([path, "-e", f"{fdefs} bye"], b"")))
            ours, *others = per_iteration(programs, env, work, runs, iters, expect)
            line = f"{name:16s} {ours:8.1f}ns"
            for theirs in others:
                ratio = ours / theirs if theirs > 0 else float("inf")
                line += f" {theirs:10.1f}ns {ratio:6.1f}x"
            print(line + f" {'<' + str(TARGETS[name]) + 'x':>7s}")
        print(f"peak memory of the plain prompt: {peak / 1024:.1f} MiB")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()

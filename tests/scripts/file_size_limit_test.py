#!/usr/bin/env python3
"""Every kind of writer at the file-size limit (RLIMIT_FSIZE of 4 KiB, as
after `ulimit -f 4`), each over an old file: the old file stays byte for
byte, the failure is reported, no temporary file is left and the run goes
on. Without a display: a text-file word (`appendix`, "FILE NOT WRITTEN" on
stderr) and COPY (the first copy of `wordstar`, "Unable to create
destination"). Under Xvfb: `screenbmp` and `xyscreenbmp`; then in the
modeller "&Save" of a 300-triangle mesh over an existing file ("Couldn't
save"), the undo file (Ctrl-W) and "dump.pcx" (Ctrl-Z)."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import FreshRoot, file_size_limit  # noqa: E402
from modeller import ModellerRun  # noqa: E402
from tally import Tally  # noqa: E402

LIMIT = 4096
BIG = b"".join(b"line %04d of a text past the size limit\n" % i for i in range(200))


def grid_mesh(columns=16, rows=11):
    """(columns - 1) x (rows - 1) squares of two triangles: 300 triangles."""
    lines = ["vertices:"]
    lines += [f"{x * 10} {y * 10} 0" for y in range(rows) for x in range(columns)]
    lines.append("triangles:")
    for y in range(rows - 1):
        for x in range(columns - 1):
            v = y * columns + x
            lines += [f"{v} {v + 1} {v + columns}", f"{v + 1} {v + columns + 1} {v + columns}"]
    return "\n".join(lines) + "\n"


def temporary_files(top):
    return [os.path.join(d, f) for d, _, files in os.walk(top) for f in files
            if f.startswith(".tarnel88-")]


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def without_display(binary, check):
    with FreshRoot() as r:
        here = r.path("KELDO/KELDOVAN")
        write(os.path.join(here, "big.txt"), BIG)
        write(os.path.join(here, "out.txt"), b"old out\r\n")
        write(r.path("YOURTEXT/hi.txt"), BIG)
        write(r.path("PENNOR24/QIL-TXT/hi.txt"), b"old copy\n")
        r.stand_in("PENNOR24/pennor24.sh", "true\n")
        p = subprocess.run([binary], input=b":big.txt :big.txt :out.txt appendix\n"
                           b":hi wordstar\nyn:where pop\n", capture_output=True, cwd=r.work,
                           env=r.env, timeout=60, preexec_fn=file_size_limit(LIMIT))
        out = p.stdout.decode("latin-1")
        check(p.returncode == 0 and out.endswith("where\n"), "the run lives to its last line",
              (p.returncode, out[-200:]))
        check(p.stderr == b"    FILE NOT WRITTEN: out.txt\n" and
              read(os.path.join(here, "out.txt")) == b"old out\r\n",
              "appendix keeps the old file and says so", p.stderr)
        check("Unable to create destination" in out and "0 file(s) copied" in out and
              read(r.path("PENNOR24/QIL-TXT/hi.txt")) == b"old copy\n",
              "COPY keeps the old file and says so", out[-600:])
        check(temporary_files(r.work) == [], "no temporary file is left",
              temporary_files(r.work))


def screen_dumps(binary, check):
    with ModellerRun(binary, file_size_limit=LIMIT) as m:
        dumps = {name: os.path.join(m.folder, name) for name in ("shot.BMP", "shot2.BMP")}
        for name, path in dumps.items():
            write(path, b"old " + name.encode())
        m.send("graph :shot screenbmp :shot2 1 1 100 50 xyscreenbmp :drawn pop")
        check(m.wait_out(b"drawn\n", 30) is not None, "graph mode lives past the dumps")
        check(m.session.wait("err", b"    FILE NOT WRITTEN: shot.BMP\n"
                             b"    FILE NOT WRITTEN: shot2.BMP\n", 10) == b"",
              "screenbmp and xyscreenbmp say so", m.session.err)
        check(all(read(p) == b"old " + n.encode() for n, p in dumps.items()),
              "the screen dumps keep the old files")


def modeller(binary, check):
    with ModellerRun(binary, file_size_limit=LIMIT) as m:
        try:
            modeller_writers(m, check)
        finally:
            check(temporary_files(m.root) == [], "no temporary file is left",
                  temporary_files(m.root))


def modeller_writers(m, check):
    m.send("triang")
    check(m.ready(), "the modeller is ready")
    m.write_mesh(grid_mesh())
    m.alt("m")
    m.keys("g", pause=1.0)

    saved = os.path.join(m.root, "YOURTEXT", "old.tri")
    write(saved, b"old tri\n")
    m.alt("m")
    m.keys("s", pause=0.2)
    check(m.session.wait("err", b"DISK VIEW READY\n", 20) is not None,
          "&Save shows the disk view")
    m.session.send_bytes(b"old.tri\r")
    check(m.session.wait("err", b"ALERT: ", 20) is not None, "saving over old.tri asks first")
    m.session.send_bytes(b"y")
    check(m.session.wait("err", b"ALERT: Couldn't save\n", 20) is not None,
          "&Save over the old file shows Couldn't save", m.session.err)
    check(read(saved) == b"old tri\n", "the saved file keeps its old contents")
    # The alert's ON, then Ctrl-W and Enter on the meld dialog, typed on
    # stdin so that they are taken in that order.
    write(m.undo, b"old undo\n")
    m.session.send_bytes(b"\r\x17\r")
    check(m.session.wait("err", b"    FILE NOT WRITTEN: undotri.txt\n", 10) is not None
          and read(m.undo) == b"old undo\n",
          "the undo save keeps the old file and says so", m.session.err)

    write(m.dump, b"old dump\n")
    m.ctrl("z")
    check(m.session.wait("err", b"    FILE NOT WRITTEN: dump.pcx\n", 10) is not None
          and read(m.dump) == b"old dump\n",
          "Ctrl-Z keeps the old dump.pcx and says so", m.session.err)

    # Esc out of the modeller, then a line at the prompt.
    m.session.send_bytes(b"\x1b")
    m.send(":alive pop")
    check(m.wait_out(b"alive\n", 20) is not None and m.session.proc.poll() is None,
          "the modeller lives and hands back the prompt", m.session.proc.poll())


def main():
    binary = os.path.abspath(sys.argv[1])
    tally = Tally()
    for part in (without_display, screen_dumps, modeller):
        try:
            part(binary, tally.check)
        except BrokenPipeError:
            tally.check(False, f"{part.__name__}: the run lives")
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

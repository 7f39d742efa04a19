#!/usr/bin/env python3
"""`wordstar` lists the user text and its copy in the editor's folder, asks
before copying it there, runs the editor, and asks before copying it back
(y, n, Esc for n, piped after the line). The editor's stand-in appends a
line to the copy it finds. A name with blanks and ">" stays one path: no
stray file appears and the run goes on."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

EDITOR = 'f="$TARNEL88_ROOT/PENNOR24/QIL-TXT/hi.txt"; [ -f "$f" ] && echo edited >> "$f"; ' \
         'echo "editor in ${PWD##*/}"\n'


def all_files(top):
    return sorted(os.path.relpath(os.path.join(d, f), top)
                  for d, _, files in os.walk(top) for f in files)


def run(binary, script):
    with FreshRoot() as r:
        with open(r.path("YOURTEXT/hi.txt"), "wb") as f:
            f.write(b"mine\n")
        r.stand_in("PENNOR24/pennor24.sh", EDITOR)
        before = all_files(r.work)
        result = r.run(binary, script)
        new = [f for f in all_files(r.work) if f not in before]
        return result, r.read("YOURTEXT/hi.txt"), r.read("PENNOR24/QIL-TXT/hi.txt"), new


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check

    r, yours, edited, _ = run(binary, b":hi wordstar\nyy:where pop\n")
    out = r.stdout.decode("latin-1")
    check(edited == b"mine\nedited\n" and yours == b"mine\nedited\n",
          "y and y: copied to the editor's folder, edited and copied back", (yours, edited))
    check("COPY \\YOURTEXT\\hi.txt \\PENNOR24\\QIL-TXT (y/n)? y" in out
          and "COPY \\PENNOR24\\QIL-TXT\\hi.txt \\YOURTEXT (y/n)? y" in out
          and "editor in KELDOVAN" in out and out.endswith("where\n"),
          "both copies are asked for, the editor runs, the line after goes on", out[-200:])

    for answers, what in ((b"nn", "n and n"), (b"\x1b\x1b", "Esc and Esc")):
        r, yours, edited, _ = run(binary, b":hi wordstar\n" + answers + b":where pop\n")
        check(edited is None and yours == b"mine\n" and r.stdout.endswith(b"where\n"),
              f"{what}: nothing is copied", (yours, edited))

    r, yours, edited, new = run(binary, b"}hi > b} wordstar\nyy:where pop\n")
    check(new == [] and yours == b"mine\n" and r.stdout.endswith(b"where\n"),
          "a name with blanks and > makes no file", new)
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""`scrolltext` on a real terminal (tmux, read back with capture-pane): every
row but the first moves up by one with its characters and colours, the last
row keeps what it held and the cursor stays; the terminal is drawn no further
than its own columns and rows, so a 40x12 terminal is not wrapped or
scrolled, and at 80x25 a magenta row stays magenta."""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

SIZES = ((40, 12), (80, 25))
# The PC colours the rows are written in, by turns: magenta, green, yellow,
# blue, light red, grey.
COLOURS = (5, 2, 14, 1, 12, 7)
ANSI_OF = (0, 4, 2, 6, 1, 5, 3, 7)
CURSOR = (20, 6)
SGR = re.compile(r"\x1b\[([0-9;]*)m")


def ansi(pc):
    """The terminal's colour index of a PC text colour."""
    return ANSI_OF[pc & 7] + (8 if pc & 8 else 0)


def row_text(k, cols):
    label = f"ROW{k}"
    # Row 3 fills the whole width: a redraw wider than the terminal would
    # show past it.
    return label + "=" * (cols - len(label)) if k == 3 else label


def program(cols, rows):
    lines = ["cls"]
    for k in range(1, rows + 1):
        lines.append(f"{COLOURS[k % len(COLOURS)]} textcolor 1 {k} gotoxy :{row_text(k, cols)} pops")
    lines.append(f"{CURSOR[0]} {CURSOR[1]} gotoxy key rm scrolltext key rm")
    return "\n".join(lines) + "\n"


def coloured_rows(capture):
    """capture-pane -e lines as (text, [(column, colour index or None) of each
    "ROW" label]). A colour holds on from line to line until changed."""
    result = []
    fg = None
    for line in capture.split("\n"):
        text, labels = "", []
        pos = 0
        for m in list(SGR.finditer(line)) + [None]:
            chunk = line[pos:m.start() if m else len(line)]
            for i in range(len(chunk)):
                if chunk.startswith("ROW", i):
                    labels.append((len(text) + i, fg))
            text += chunk
            if m is None:
                break
            pos = m.end()
            codes = [int(c) if c else 0 for c in m.group(1).split(";")]
            i = 0
            while i < len(codes):
                c = codes[i]
                if c in (0, 39):
                    fg = None
                elif 30 <= c <= 37:
                    fg = c - 30
                elif 90 <= c <= 97:
                    fg = c - 90 + 8
                elif c == 38 and i + 2 < len(codes) and codes[i + 1] == 5:
                    fg = codes[i + 2]
                    i += 2
                i += 1
        result.append((text.rstrip(), labels))
    return result


class Tmux:
    def __init__(self, work, cols, rows):
        self.conf = os.path.join(work, "tmux.conf")
        with open(self.conf, "w") as f:
            f.write("set -g status off\nset -g history-limit 1000\n")
        self.base = ["tmux", "-L", f"t88-{os.getpid()}-{cols}", "-f", self.conf]
        self.cols, self.rows = cols, rows

    def run(self, *args):
        return subprocess.run(self.base + list(args), capture_output=True, text=True,
                              timeout=20).stdout

    def start(self, command, cwd):
        subprocess.run(self.base + ["new-session", "-d", "-x", str(self.cols), "-y",
                                    str(self.rows), "-c", cwd, command], check=True, timeout=20)

    def screen(self):
        return coloured_rows(self.run("capture-pane", "-p", "-e"))[:self.rows]

    def value(self, fmt):
        return self.run("display-message", "-p", fmt).strip()

    def wait_screen(self, predicate, seconds=10.0):
        deadline = time.time() + seconds
        while time.time() < deadline:
            rows = self.screen()
            if predicate([t for t, _ in rows]):
                return rows
            time.sleep(0.1)
        return self.screen()

    def stop(self):
        subprocess.run(self.base + ["kill-server"], capture_output=True, timeout=20)


def one_size(check, binary, work, root, cols, rows):
    size = f"{cols}x{rows}"
    with open(os.path.join(root, "KELDO", "KELDOVAN", "scr.TXT"), "w") as f:
        f.write(program(cols, rows))
    before = [row_text(k, cols) for k in range(1, rows + 1)]
    after = before[1:] + before[-1:]
    tmux = Tmux(work, cols, rows)
    try:
        tmux.start(f"env TARNEL88_ROOT={root} TERM=xterm {binary} scr", work)
        got = tmux.wait_screen(lambda t: t == before)
        check([t for t, _ in got] == before, f"{size}: the rows are written", got)
        history = tmux.value("#{history_size}")
        tmux.run("send-keys", "x")
        got = tmux.wait_screen(lambda t: t == after)
        texts = [t for t, _ in got]
        check(texts == after, f"{size}: rows 2..{rows} move up by one, the last row stays",
              f"\n got  {texts}\n want {after}")
        check(tmux.value("#{history_size}") == history,
              f"{size}: the terminal is not scrolled",
              (history, tmux.value("#{history_size}")))
        check(tmux.value("#{cursor_x} #{cursor_y}") == f"{CURSOR[0] - 1} {CURSOR[1] - 1}",
              f"{size}: the cursor stays where it was", tmux.value("#{cursor_x} #{cursor_y}"))
        wrong = []
        for r, (text, labels) in enumerate(got, start=1):
            k = r + 1 if r < rows else rows
            want = ansi(COLOURS[k % len(COLOURS)])
            if [fg for _, fg in labels] != [want]:
                wrong.append((r, text[:8], labels, want))
        check(not wrong, f"{size}: every moved row keeps its colour", wrong[:4])
    finally:
        tmux.stop()


def main():
    binary = os.path.abspath(sys.argv[1])
    tally = Tally()
    if not tally.check(shutil.which("tmux") is not None, "tmux is installed"):
        return tally.finish()
    with FreshRoot() as r:
        for cols, rows in SIZES:
            one_size(tally.check, binary, r.work, r.root, cols, rows)
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

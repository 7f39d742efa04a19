#!/usr/bin/env python3
"""Every drawing word at the screen's four edges and corners, with negative,
zero and huge sizes and with operands at the ends of the 32-bit range, in
the 1024x768 mode of `graph` and the 320x200 mode of `txt2`, under Xvfb:
the run draws them all, lives and prints its last line. Which pixels the
words set is checked in xvfb_drawing_words_test.py."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

INT_MIN, INT_MAX = -2 ** 31, 2 ** 31 - 1


def i32(v):
    """v wrapped to a 32-bit integer, as the program's sums wrap."""
    return (v - INT_MIN) % 2 ** 32 + INT_MIN


def line_of(template, x, y, s, walked):
    """The word's line from the point (x, y) with the size s: its operands
    are the point itself, the point s further on both axes (xs, ys), the
    point one column on (x1), the size and the text words' 0-based corner
    (tx, ty), each wrapped to 32 bits. None when one of the walked points
    (those along which the word walks a line's points or a triangle's rows)
    wraps or is -2147483648, whose reduction by 1 wraps: the walk would
    take 2^32 steps."""
    exact = dict(x=x, y=y, xs=x + s, ys=y + s, x1=x + 1, tx=x - 1, ty=y - 1)
    if any(not INT_MIN < exact[k] <= INT_MAX for k in walked.split()):
        return None
    return template.format(s=s, **{k: i32(v) for k, v in exact.items()})


# Each drawing word as the template of its line (see line_of), the sizes it
# is swept with, and its walked points (the triangle brush of paintline
# style 3 walks the rows from y to y+s). Sizes at the ends of the 32-bit
# range go only to the words whose work does not grow with the size (a
# line's points, a triangle's rows, an arc's points would take 2^31 steps);
# 10000 is ten times the screen's width. A word without a size runs once
# at each point.
SIZES = [-3, -2, -1, 0, 1, 10000]
WIDE = SIZES + [INT_MIN, INT_MAX]
WORDS = [
    ("{x} {y} 5 putpixel", None, ""),
    ("{x} {y} {xs} {ys} 5 line", SIZES, "x y xs ys"),
    ("{x} {y} {xs} {ys} 5 broadline", SIZES, "x y xs ys"),
    ("{x} {y} {ys} 5 vline", WIDE, ""),
    ("{x} {y} {xs} 5 hline", WIDE, ""),
    ("{x} {y} {xs} {ys} 5 rect", WIDE, ""),
    ("{x} {y} {xs} {ys} 5 rectfill", WIDE, ""),
    ("{x} {y} {xs} {ys} 5 6 dotted_rect", WIDE, ""),
    ("{x} {y} {s} 5 circle", WIDE, ""),
    ("{x} {y} {s} 5 circlefill", WIDE, ""),
    ("^{x} ^{y} ^{x} ^{ys} ^{xs} ^{y} ^5 triangle", SIZES, "x y xs ys"),
    ("^{x} ^{y} ^0 ^8388608 ^{s} ^5 arc", SIZES, ""),
    ("^{x} ^{y} ^-4194304 ^4194304 ^{s} ^5 arc", SIZES, ""),
    ("{x} {y} {x1} {y} {s} 1 5 paintline", WIDE, "x y x1"),
    ("{x} {y} {x1} {y} {s} 2 5 paintline", WIDE, "x y x1"),
    ("{x} {y} {x1} {y} {s} 3 5 paintline", SIZES, "x y x1 xs ys"),
    ("{x} {y} {x1} {y} {s} 7 5 paintline", SIZES, "x y x1"),
    ("^5 ^1 ^{s} ^{y} ^{x1} ^{y} ^{x} paintlinev", WIDE, "x y x1"),
    (":AB {tx} {ty} writetext", None, ""),
    (":AB {tx} {ty} 5 writetextcol", None, ""),
]


def points(w, h):
    """1-based points on, near and beyond the four edges and the corners,
    and the ends of the 32-bit range beside the middle of an edge."""
    def axis(n):
        return [-2, -1, 0, 1, 2, 3, 4, n // 2, n - 3, n - 2, n - 1, n, n + 1, n + 2, n + 3]
    near = [(x, y) for x in axis(w) for y in axis(h) if (x, y) != (w // 2, h // 2)]
    ends = [INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX]
    far = ([(x, y) for x in ends for y in ends] + [(x, h // 2) for x in ends]
           + [(w // 2, y) for y in ends])
    return near + far


def sweep(w, h):
    lines = []
    for x, y in points(w, h):
        for template, sizes, walked in WORDS:
            for s in sizes or [0]:
                line = line_of(template, x, y, s, walked)
                if line:
                    lines.append(line)
    return lines


REPRODUCER = b"graph\n500 768 -1 5 circle\n3 pop\n"


def run(binary, program, r, display):
    return subprocess.run([binary], input=program, capture_output=True, cwd=r.work,
                          env=dict(r.env, DISPLAY=display), timeout=240)


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check

    with FreshRoot() as r, xvfb.Xvfb() as display:
        p = run(binary, REPRODUCER, r, display)
        check(p.returncode == 0 and p.stdout.endswith(b"3\n"),
              "a circle of radius -1 on the bottom row: the run goes on and prints 3",
              f"status {p.returncode} stdout {p.stdout[-100:]!r} stderr {p.stderr[-300:]!r}")

        lines = ["graph"] + sweep(1024, 768) + ["txt2"] + sweep(320, 200)
        lines.append("stk varstk :the-end pop")
        p = run(binary, ("\n".join(lines) + "\n").encode(), r, display)
        check(p.returncode == 0 and p.stdout.endswith(b" \n \nthe-end\n"),
              f"{len(lines)} lines of drawing words at the edges: the run prints its last line"
              " with both stacks empty",
              f"status {p.returncode} stdout {p.stdout[-100:]!r} stderr {p.stderr[-300:]!r}")
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

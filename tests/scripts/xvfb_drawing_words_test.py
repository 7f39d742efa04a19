#!/usr/bin/env python3
"""The drawing and text words under Xvfb, checked by palette index in the
screen dumps that `screenbmp` and `xyscreenbmp` write. Each case clears the
screen, draws, and dumps the whole screen; the lit pixels (index non-zero)
must be exactly the expected ones, or, for the shapes whose rasterisation
is the library's own (circles, arcs, triangles), lie inside the shape's
region and hold its defining points."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import bmp8  # noqa: E402
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402


def lit(b):
    """{(x, y): index} of every pixel whose index is not 0."""
    zero = bytes(b.width)
    out = {}
    for y, row in enumerate(b.rows):
        if row == zero:
            continue
        for x, v in enumerate(row):
            if v:
                out[(x, y)] = v
    return out


def exact(expected):
    def check(b):
        got = lit(b)
        if got == expected:
            return None
        missing = sorted(set(expected) - set(got))[:6]
        extra = sorted(set(got) - set(expected))[:6]
        wrong = sorted(p for p in expected if p in got and got[p] != expected[p])[:6]
        return f"missing {missing} extra {extra} wrong colour {wrong}"
    return check


def shape(colour, inside, must):
    """Every lit pixel has `colour` and satisfies inside(x, y); every point
    of `must` is lit."""
    def check(b):
        got = lit(b)
        if not got:
            return "nothing drawn"
        bad_colour = sorted(p for p, v in got.items() if v != colour)[:6]
        outside = sorted(p for p in got if not inside(*p))[:6]
        missing = sorted(p for p in must if p not in got)[:6]
        if bad_colour or outside or missing:
            return f"colour {bad_colour} outside {outside} missing {missing}"
        return None
    return check


def square(p, s):
    return {(x, y) for x in range(p[0], p[0] + s + 1) for y in range(p[1], p[1] + s + 1)}


DIAGONAL = [(i, i) for i in range(4, 12)]  # 5 5 12 12 after the reduction by 1

# Checks of several dumps together (the text cases compare two dumps).
LATER = []

CASES = []


def case(name, program, check):
    CASES.append((name, program, check))
    return len(CASES) - 1


case("putpixel 1 1 5 sets the top-left pixel", "1 1 5 putpixel", exact({(0, 0): 5}))
case("line 10 20 10 30 7 sets rows 20..30 of column 10", "10 20 10 30 7 line",
     exact({(9, y): 7 for y in range(19, 30)}))
case("vline 10 20 30 7 sets the same eleven pixels", "10 20 30 7 vline",
     exact({(9, y): 7 for y in range(19, 30)}))
case("hline 20 10 30 7 sets columns 20..30 of row 10", "20 10 30 7 hline",
     exact({(x, 9): 7 for x in range(19, 30)}))
case("line on the diagonal", "5 5 12 12 3 line", exact({p: 3 for p in DIAGONAL}))
case("rect outline, corners inclusive", "3 4 10 8 6 rect",
     exact({(x, y): 6 for x in range(2, 10) for y in range(3, 8)
            if x in (2, 9) or y in (3, 7)}))
case("rectfill, corners inclusive", "3 4 10 8 6 rectfill",
     exact({(x, y): 6 for x in range(2, 10) for y in range(3, 8)}))
case("dotted_rect 1 1 4 3 10 20 alternates from the first corner", "1 1 4 3 10 20 dotted_rect",
     exact({(0, 0): 10, (1, 0): 20, (2, 0): 10, (3, 0): 20,
            (0, 2): 10, (1, 2): 20, (2, 2): 10, (3, 2): 20,
            (0, 1): 20, (3, 1): 10}))
case("dotted_rect with a corner left of and above the screen keeps the parity",
     "-2 -1 3 3 10 20 dotted_rect",
     exact({(0, 2): 20, (1, 2): 10, (2, 2): 20, (2, 0): 20, (2, 1): 10}))
case("dotted_rect with x1 > x2 draws only the sides", "5 1 2 4 10 20 dotted_rect",
     exact({(4, 1): 20, (1, 1): 10, (4, 2): 10, (1, 2): 20}))
case("dotted_rect with y2 = y1 + 1 draws no side pixels", "1 1 3 2 10 20 dotted_rect",
     exact({(0, 0): 10, (1, 0): 20, (2, 0): 10, (0, 1): 20, (1, 1): 10, (2, 1): 20}))

C = (100, 100)  # 101 101 after the reduction by 1


def dist2(x, y, c=C):
    return (x - c[0]) ** 2 + (y - c[1]) ** 2


case("circle outline of radius 10 around 101 101", "101 101 10 12 circle",
     shape(12, lambda x, y: 9 ** 2 <= dist2(x, y) <= 11 ** 2,
           [(110, 100), (90, 100), (100, 110), (100, 90)]))
case("circlefill of radius 10 around 101 101", "101 101 10 12 circlefill",
     shape(12, lambda x, y: dist2(x, y) <= 10.5 ** 2,
           [(x, y) for x in range(85, 116) for y in range(85, 116) if dist2(x, y) <= 9.5 ** 2]
           + [(110, 100), (90, 100), (100, 110), (100, 90)]))
def negative_radius(x, y, d, fill):
    """What the library draws for the radius -d around the 1-based centre
    (x, y), cut to the screen: the four points d away on the axes; filled,
    the centre row from d left to d right and the points d above and below."""
    cx, cy = x - 1, y - 1
    points = {(cx, cy - d), (cx, cy + d)}
    points |= {(cx + i, cy) for i in range(-d, d + 1)} if fill else {(cx - d, cy), (cx + d, cy)}
    return {p: 12 for p in points if 0 <= p[0] < 1024 and 0 <= p[1] < 768}


# A negative radius inside the screen, and where its points reach past an
# edge: those points are left out, and none lands on a neighbouring row.
for where, x, y in [("inside the screen", 101, 101), ("at the left edge", 2, 101),
                    ("at the right edge", 1023, 101), ("at the top edge", 501, 2),
                    ("at the bottom edge", 501, 767)]:
    for word in ("circle", "circlefill"):
        case(f"{word} of radius -2 {where}", f"{x} {y} -2 12 {word}",
             exact(negative_radius(x, y, 2, word == "circlefill")))
case("paintline style 1 with size -1 at the left edge stamps the same as circlefill",
     "1 101 1 101 -1 1 12 paintline", exact(negative_radius(1, 101, 1, True)))
case("triangle from the variable stack", "^11 ^11 ^31 ^11 ^11 ^31 ^13 triangle",
     shape(13, lambda x, y: x >= 10 and y >= 10 and x + y <= 41,
           [(x, y) for x in range(11, 29) for y in range(11, 29) if x + y <= 38]))
case("arc from angle 0 to 128: the upper half circle", "^101 ^101 ^0 ^8388608 ^10 ^14 arc",
     shape(14, lambda x, y: y <= 100 and 9 ** 2 <= dist2(x, y) <= 11 ** 2,
           [(110, 100), (90, 100), (100, 90)]))

SQUARES = set().union(*(square(p, 3) for p in DIAGONAL))
case("paintline style 2 stamps a 4x4 square at every point", "5 5 12 12 3 2 9 paintline",
     exact({p: 9 for p in SQUARES}))
case("paintlinev takes the same from the variable stack, x1 on top",
     "^9 ^2 ^3 ^12 ^12 ^5 ^5 paintlinev", exact({p: 9 for p in SQUARES}))
case("paintline style 1 stamps discs of the size",
     "5 5 12 12 3 1 9 paintline",
     shape(9, lambda x, y: any(dist2(x, y, p) <= 3.5 ** 2 for p in DIAGONAL),
           [q for p in DIAGONAL for q in ((p[0] + 3, p[1]), (p[0], p[1] - 3))]))
case("paintline style 3 stamps right-angled triangles with legs of the size",
     "5 5 12 12 3 3 9 paintline",
     shape(9, lambda x, y: any(x >= p[0] and y >= p[1] and (x - p[0]) + (y - p[1]) <= 3
                               for p in DIAGONAL),
           [q for p in DIAGONAL for q in (p, (p[0] + 1, p[1] + 1))]))
case("paintline of another style stamps upper half circles", "5 5 12 12 3 7 9 paintline",
     shape(9, lambda x, y: any(y <= p[1] and 2 ** 2 <= dist2(x, y, p) <= 4 ** 2
                               for p in DIAGONAL),
           [q for p in DIAGONAL for q in ((p[0] + 3, p[1]), (p[0] - 3, p[1]),
                                          (p[0], p[1] - 3))]))
case("broadline stamps discs of radius 2", "5 5 12 12 9 broadline",
     shape(9, lambda x, y: any(dist2(x, y, p) <= 2.5 ** 2 for p in DIAGONAL),
           [q for p in DIAGONAL for q in ((p[0] + 2, p[1]), (p[0], p[1] + 2),
                                          (p[0] - 2, p[1]), (p[0], p[1] - 2))]))


def text_cell_check(colour, x0, y0, cells, background=None):
    """Glyph pixels of `colour` only inside the cells from (x0, y0); with a
    background colour, every cell pixel is `colour` or 0 (opaque) and the
    rest of a 40x8 background block stays that colour."""
    def check(b):
        got = lit(b)
        box = {(x, y) for x in range(x0, x0 + 8 * cells) for y in range(y0, y0 + 8)}
        for p, v in got.items():
            if p in box:
                if v != colour:
                    return f"cell pixel {p} has {v}"
            elif background is None or v != background:
                return f"pixel {p} outside the cells has {v}"
        for k in range(cells):
            if not any((x, y) in got for x in range(x0 + 8 * k, x0 + 8 * k + 8)
                       for y in range(y0, y0 + 8)):
                return f"character {k + 1} drew nothing"
        if background is not None:
            if not all(p in box or got.get(p) == background
                       for p in ((x, y) for x in range(40) for y in range(8))):
                return "the background block beside the text changed"
            if all(p in got for p in box):
                return "no cell pixel was made 0: the text is not opaque"
        return None
    return check


TOGETHER = case("writetext of %d at 0 0: both glyphs, opaque over colour 9",
     "1 1 40 8 9 rectfill :%d 0 0 writetext", text_cell_check(1, 0, 0, 2, background=9))
APART = case("the same glyphs written one by one", ":% 0 0 writetext :d 8 0 writetext",
     text_cell_check(1, 0, 0, 2))
LATER.append(("writetext of %d draws the glyphs of % and d", TOGETHER, APART,
              lambda a, b: all(a.pixel(x, y) == (1 if b.pixel(x, y) == 1 else 0)
                                for x in range(16) for y in range(8))))
case("writetextcol draws in its colour", ":A 5 6 3 writetextcol", text_cell_check(3, 5, 6, 1))
case("writetextcol with colour 300 pops and draws nothing", ":B 5 6 300 writetextcol", exact({}))
LONG = "X" * 253
case("a text longer than 250 characters draws its first 250",
     f"1017 1 1024 8 9 rectfill\n:{LONG}\n-984 0 writetext",
     lambda b: (None if all(b.pixel(x, y) == 9 for x in range(1016, 1024) for y in range(8))
                and any(b.pixel(x, y) == 1 for x in range(1008, 1016) for y in range(8))
                else "character 250 missing or character 251 drawn"))
case("lucidwrite after setpal3 writes in entry 255", "setpal3 :W 0 0 lucidwrite",
     text_cell_check(255, 0, 0, 1))
case("deepwrite after setbw writes in entry 64", "setbw :W 0 0 deepwrite",
     text_cell_check(64, 0, 0, 1))


def main():
    binary = sys.argv[1]
    tally = Tally()
    report = tally.check

    with FreshRoot() as fresh:
        work, root = fresh.work, fresh.root
        folder = os.path.join(root, "KELDO", "KELDOVAN")
        lines = ["graph"]
        for i, (_, program, _) in enumerate(CASES):
            lines.append(f"cls {program} :c{i} screenbmp")
        lines.append("1 1 200 100 7 rectfill :xa 1 1 100 50 xyscreenbmp "
                     ":xb 1000 1 100 50 xyscreenbmp :xc 2000 1 5 5 xyscreenbmp")
        lines.append("stk varstk")
        program = ("\n".join(lines) + "\n").encode()
        with xvfb.Xvfb() as display:
            env = dict(os.environ, DISPLAY=display, TARNEL88_ROOT=root)
            r = subprocess.run([binary], input=program, capture_output=True, cwd=work, env=env,
                               timeout=120)
        report(r.returncode == 0 and r.stdout == b"HI  \n \n \n",
               "the run ends with both stacks empty",
               f"status {r.returncode} stdout {r.stdout!r} stderr {r.stderr[-300:]!r}")
        dumps = {}
        for i, (name, _, check) in enumerate(CASES):
            path = os.path.join(folder, f"c{i}.BMP")
            if not os.path.exists(path):
                report(False, name, "no dump written")
                continue
            b = dumps[i] = bmp8.Bmp8(path)
            if (b.width, b.height) != (1024, 768):
                report(False, name, f"dump is {b.width}x{b.height}")
                continue
            problem = check(b)
            report(problem is None, name, problem)
        for name, i, j, check in LATER:
            report(i in dumps and j in dumps and check(dumps[i], dumps[j]), name)

        def dump(n):
            p = os.path.join(folder, f"{n}.BMP")
            return bmp8.Bmp8(p) if os.path.exists(p) else None
        xa, xb = dump("xa"), dump("xb")
        report(xa is not None and (xa.width, xa.height) == (100, 50)
               and all(v == 7 for row in xa.rows for v in row),
               "xyscreenbmp 1 1 100 50 writes the 100x50 top-left rectangle")
        report(xb is not None and (xb.width, xb.height) == (25, 50),
               "xyscreenbmp at x 1000 is clipped to 25 columns",
               xb and f"{xb.width}x{xb.height}")
        report(dump("xc") is None, "xyscreenbmp wholly off the screen writes no file")
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

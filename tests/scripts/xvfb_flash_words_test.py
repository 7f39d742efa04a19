#!/usr/bin/env python3
"""The flash words under Xvfb, read back by palette index from `screenbmp`
dumps: a centred 4x3 picture and its palette, 1-based corners (inside, at
0 0 and at the far corner), a picture wider than the screen, a true-colour
picture, the negative blink of `flashflash`, the channel cycle of
`rainbowflash`, and pictures that cannot be read."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import bmp8  # noqa: E402
import bmp_writer  # noqa: E402
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

PIC = [[1, 2, 3, 4], [5, 6, 7, 8], [9, 10, 11, 12]]
# Components are multiples of 4, so the 6-bit palette is exact.
PAL = [((4 * i) & 255, (8 * i + 4) & 255, (252 - 4 * i) & 255) for i in range(256)]
PAL6 = [tuple(v >> 2 for v in c) for c in PAL]
WIDE = [[1 + x % 200 for x in range(1024)] + [250] for _ in range(3)]
TRUE = [[(248, 0, 0), (0, 248, 0)], [(0, 0, 248), (248, 248, 248)]]

# Each flashsec that shows its picture reads and drops one key: the next
# byte of the input, here the empty line after it.
PROGRAM = """0 :pic flashsec getpal :s screenbmp

graph 0 :pic 1 1 xyflash getpal :x11 screenbmp
graph 0 :pic 0 0 xyflash getpal :x00 screenbmp
graph 0 :pic 1024 768 xyflash getpal :xend screenbmp
graph 0 :wide flashsec getpal :w screenbmp

graph 0 :true 1 1 xyflash getpal :t screenbmp
graph 0 :pic 1 1 flashflash getpal :ff0 screenbmp
graph 1 :pic 1 1 flashflash getpal :ff1 screenbmp
graph 2 :pic 1 1 rainbowflash getpal :rb screenbmp
graph 0 :nothere flashsec :m1 screenbmp
:nothere flash :m2 screenbmp pop
graph 0 :nothere 5 5 xyflash :m3 screenbmp
bye
"""


def pal6(bmp):
    return [tuple(v >> 2 for v in c) for c in bmp.palette]


def only(bmp, spots):
    """True when the dump holds exactly spots ({(x, y): index}) and 0 elsewhere."""
    for y, row in enumerate(bmp.rows):
        for x, v in enumerate(row):
            if v != spots.get((x, y), 0):
                return False
    return True


def main():
    binary = sys.argv[1]
    tally = Tally()
    report = tally.check
    with FreshRoot() as fresh:
        work, root = fresh.work, fresh.root
        folder = os.path.join(root, "KELDO", "KELDOVAN")
        bmp_writer.write_bmp8(os.path.join(folder, "pic.bmp"), PIC, PAL)
        bmp_writer.write_bmp8(os.path.join(folder, "WIDE.BMP"), WIDE, PAL)
        bmp_writer.write_bmp24(os.path.join(folder, "true.BMP"), TRUE)
        with xvfb.Xvfb() as display:
            env = dict(os.environ, DISPLAY=display, TARNEL88_ROOT=root)
            r = subprocess.run([binary], input=PROGRAM.encode(), capture_output=True, cwd=work,
                               env=env, timeout=120)
        out, err = r.stdout.decode("latin-1"), r.stderr.decode("latin-1")
        report(r.returncode == 0, "the run ends normally", f"status {r.returncode} {err[-300:]!r}")

        def dump(name):
            path = os.path.join(folder, f"{name}.BMP")
            return bmp8.Bmp8(path) if os.path.exists(path) else None

        s = dump("s")
        centred = {(510 + x, 382 + y): PIC[y][x] for y in range(3) for x in range(4)}
        report(s is not None and only(s, centred),
               "flashsec centres the 4x3 picture at 510..513, 382..384, 0 elsewhere")
        report(s is not None and pal6(s) == PAL6, "its palette is the picture's at 6 bits")
        x11 = dump("x11")
        report(x11 is not None and only(x11, {(x, y): PIC[y][x] for y in range(3)
                                              for x in range(4)}),
               "xyflash at 1 1 shows the whole picture from the top-left pixel")
        x00 = dump("x00")
        report(x00 is not None and only(x00, {(x - 1, y - 1): PIC[y][x] for y in range(1, 3)
                                              for x in range(1, 4)}),
               "xyflash at 0 0 loses the first row and column")
        xend = dump("xend")
        report(xend is not None and only(xend, {(1023, 767): 1}),
               "xyflash at 1024 768 shows only the first pixel in the far corner")
        w = dump("w")
        report(w is not None and only(w, {(x, 382 + y): WIDE[y][x] for y in range(3)
                                          for x in range(1024)}),
               "a 1025-wide picture starts at column 0 and loses its last column")
        t = dump("t")
        ok = t is not None
        if ok:
            for y in range(2):
                for x in range(2):
                    got = pal6(t)[t.pixel(x, y)]
                    want = tuple(v >> 2 for v in TRUE[y][x])
                    ok = ok and all(abs(a - b) <= 3 for a, b in zip(got, want))
            ok = ok and only(t, {(x, y): t.pixel(x, y) for y in range(2) for x in range(2)})
        report(ok, "a true-colour picture shows in 8 bits with the palette made for it")
        ff0 = dump("ff0")
        report(ff0 is not None and pal6(ff0) == PAL6, "flashflash with 0 secs keeps the palette")
        ff1 = dump("ff1")
        negative = [tuple(63 - v for v in c) for c in PAL6]
        report(ff1 is not None and pal6(ff1) in (PAL6, negative),
               "flashflash with 1 sec ends with the picture's palette or all of its negative")
        rb = dump("rb")
        states = [[(0, 0, g) for (r_, g, b) in PAL6], [(g, 0, 0) for (r_, g, b) in PAL6],
                  [(0, g, 0) for (r_, g, b) in PAL6]]
        # With 1 sec the wait ends at the next whole second and may run no
        # pass at all; 2 secs run passes for at least a second.
        report(rb is not None and pal6(rb) in states,
               "rainbowflash with 2 secs ends in one state of its cycle")
        report(dump("m1") is not None and dump("m3") is not None,
               "flashsec and xyflash stay in graphics mode when the picture is missing")
        report(dump("m2") is None and "m2\n" in out,
               "flash ends in text mode when the picture is missing")
        report("PICTURE" not in out, "stdout says nothing of the missing pictures")
        report(err.count("    PICTURE NOT READ: nothere.BMP\n") == 3,
               "one stderr line names each picture that was not read", repr(err))
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

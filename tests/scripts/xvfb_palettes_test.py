#!/usr/bin/env python3
"""The palette words under Xvfb: each builder's entries read back through
`getpal` and `readpal`, the recolourings, the scans `findlucid` and
`finddeep`, the palettes of BMP pictures (`setpal`, `loadpal`), and the
palette of a `screenbmp` dump, which carries every component masked to 6
bits."""

import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import bmp8  # noqa: E402
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

# Each query prints lines; each expectation names what it checks.
PROGRAM = []
EXPECT = []  # (what, [expected lines])


def entries(what, setup, table):
    """After `setup` and getpal, entry i of the user palette is table[i]."""
    PROGRAM.append(setup + " getpal")
    for i, rgb in table.items():
        PROGRAM.append(f"^{i} readpal (lnv (lnv (lnv")
        EXPECT.append((f"{what}: entry {i} is {rgb}", [str(rgb[2]), str(rgb[1]), str(rgb[0])]))


def number(what, program, value):
    PROGRAM.append(program + " pop")
    EXPECT.append((what, [str(value)]))


# Allegro's default palette, entries 0 and 1, after every mode entry.
entries("graph sets the library's default palette, not setpal3's", "setpal3 graph",
        {0: (0, 0, 0), 1: (0, 0, 42)})
entries("setpal3", "setpal3", {0: (3, 2, 7), 63: (3, 2, 7), 64: (0, 2, 3), 65: (0, 2, 4),
                               95: (0, 2, 14), 96: (0, 2, 3), 128: (0, 2, 3),
                               255: (0, 2, 46)})
number("findlucid after setpal3 stops at once at 255", "findlucid", 255)
number("finddeep after setpal3 stops at once at 0", "finddeep", 0)
entries("setpal1", "setpal1", {10: (3, 2, 10), 64: (0, 64, 3), 95: (0, 95, 14),
                               96: (0, 2, 3), 200: (0, 2, 27)})
entries("setbw", "setbw", {0: (255, 255, 255), 64: (0, 0, 0), 76: (0, 0, 0), 77: (1, 1, 1),
                           89: (1, 1, 1), 90: (255, 255, 255), 128: (0, 0, 0),
                           140: (0, 0, 0), 141: (1, 1, 1), 153: (1, 1, 1),
                           154: (255, 255, 255), 255: (255, 255, 255)})
number("finddeep after setbw finds 64", "finddeep", 64)
entries("setpal2", "setpal2", {0: (0, 0, 0), 25: (0, 0, 250), 26: (0, 0, 26),
                               255: (0, 0, 255)})
number("findlucid reads stored 255 as 63 (brightness 255)", "findlucid", 255)
entries("reversepal complements", "setpal1 reversepal", {10: (252, 253, 245)})
entries("reversepal twice restores", "setpal1 reversepal reversepal", {10: (3, 2, 10),
                                                                      64: (0, 64, 3)})
entries("palrenew1 twice", "setpal1 palrenew1 palrenew1", {10: (3, 3, 10)})
entries("palrenew2", "setpal1 palrenew2", {10: (245, 245, 3)})
entries("palrenew3", "setpal1 palrenew3", {10: (2, 2, 245)})
entries("intobnwpal", "setpal1 intobnwpal", {10: (10, 10, 10)})
entries("intogpal", "setpal1 intogpal", {10: (0, 10, 0)})
entries("intorpal", "setpal1 intorpal", {10: (10, 0, 0)})
entries("intoypal", "setpal1 intoypal", {10: (10, 10, 0)})
entries("intobpal: 63 becomes 68, 250 becomes 14", "setpal2 intobpal",
        {63: (0, 0, 68), 25: (0, 0, 14)})
entries("abnwpal: the ramp made grey", "abnwpal", {10: (100, 100, 100), 30: (30, 30, 30)})
entries("agpal", "agpal", {10: (0, 100, 0)})
entries("abpal", "abpal", {25: (0, 0, 14), 63: (0, 0, 68)})
entries("arpal", "arpal", {10: (100, 0, 0)})
entries("aypal", "aypal", {10: (100, 100, 0)})
# The user palette: writepal keeps the low 8 bits; putpal sets it live.
PROGRAM.append("setpal3 getpal ^1 ^2 ^300 ^7 writepal ^0 ^0 ^0 ^-1 writepal "
               "^0 ^0 ^0 ^256 writepal putpal")
entries("writepal stores the low 8 bits and putpal sets the palette", "",
        {7: (1, 2, 44), 8: (3, 2, 7), 0: (3, 2, 7), 255: (0, 2, 46)})
PROGRAM.append("^300 readpal (lnv (lnv (lnv varstk")
EXPECT.append(("readpal outside 0..255 pushes 0 0 0, writepal outside touched nothing",
               ["0", "0", "0", " ", " "]))


def write_bmp(path, pal, width=2, height=2):
    """A 2x2 8-bit BMP with the palette pal (256 (r, g, b) triples); other
    sizes go into the header only."""
    pixels = bytes([0, 1, 0, 0, 2, 3, 0, 0])
    palbytes = b"".join(bytes((b, g, r, 0)) for (r, g, b) in pal)
    off = 14 + 40 + len(palbytes)
    hdr = struct.pack("<2sIHHI", b"BM", off + len(pixels), 0, 0, off)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256,
                       256)
    with open(path, "wb") as f:
        f.write(hdr + info + palbytes + pixels)


def main():
    binary = sys.argv[1]
    tally = Tally()
    report = tally.check

    with FreshRoot() as fresh:
        work, root = fresh.work, fresh.root
        folder = os.path.join(root, "KELDO", "KELDOVAN")
        thepal = bmp8.Bmp8(os.path.join(folder, "THEPAL.BMP")).palette
        report(len(thepal) == 256 and len(set(thepal)) > 200,
               "the shipped THEPAL.BMP is an 8-bit BMP with a palette of its own")
        picked = [1, 100, 200, 255]
        entries("setpal sets the palette of THEPAL.BMP", "setpal",
                {i: tuple(v >> 2 for v in thepal[i]) for i in picked})
        mine = [((i * 3) % 256, (255 - i), (i * 7) % 256) for i in range(256)]
        write_bmp(os.path.join(folder, "mine.bmp"), mine)
        entries("loadpal sets the palette of NAME.BMP", ":mine loadpal",
                {i: tuple(v >> 2 for v in mine[i]) for i in picked})
        entries("a picture that cannot be read leaves the palette", "setpal3 :missing loadpal",
                {0: (3, 2, 7)})
        # Sizes whose product overflows the library's reader, which then
        # cleared far past the bitmap it had allocated.
        write_bmp(os.path.join(folder, "huge.bmp"), mine, 0x130000, 0x0B13)
        entries("a picture whose sizes overflow the reader is not read", "setpal3 :huge loadpal",
                {0: (3, 2, 7)})
        PROGRAM.append("setpal2 getpal :pd screenbmp :pd2 1 1 4 4 xyscreenbmp")
        program = ("graph\n" + "\n".join(PROGRAM) + "\n").encode()
        with xvfb.Xvfb() as display:
            env = dict(os.environ, DISPLAY=display, TARNEL88_ROOT=root)
            r = subprocess.run([binary], input=program, capture_output=True, cwd=work, env=env,
                               timeout=120)
        out = r.stdout.decode("latin-1")
        report(r.returncode == 0 and out.startswith("HI "), "the run ends normally",
               f"status {r.returncode} {r.stderr[-300:]!r}")
        lines = out[3:].split("\n")
        at = 0
        for what, want in EXPECT:
            got = lines[at:at + len(want)]
            at += len(want)
            report(got == want, what, f"got {got} wanted {want}")
        # The library's writer widens a 6-bit component v to (v << 2) | (v >> 4).
        scale6 = lambda v: ((v & 63) << 2) | ((v & 63) >> 4)  # noqa: E731
        for name in ("pd", "pd2"):
            path = os.path.join(folder, f"{name}.BMP")
            if not os.path.exists(path):
                report(False, f"dump {name} written")
                continue
            pal = bmp8.Bmp8(path).palette
            want = [(0, 0, scale6(10 * i if i < 26 else i)) for i in range(256)]
            report(pal == want, f"the palette of dump {name} is the stored one masked to 6 bits",
                   f"entries 24..27 {pal[24:28]} wanted {want[24:28]}")
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

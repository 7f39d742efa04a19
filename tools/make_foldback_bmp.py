#!/usr/bin/env python3
"""Draws the disk view's backdrop, an 8-bit BMP of 160x120 pixels: bands of
a blue-to-amber palette that is unlike Allegro's default one, so that the
return of the old palette after the disk view shows.
Usage: tools/make_foldback_bmp.py OUTPUT.BMP"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "harness"))
import bmp_writer  # noqa: E402

W, H = 160, 120
# Components are multiples of 4, so the 6-bit palette shows them exactly.
PALETTE = [(min(252, 4 * (i // 4)), min(252, 2 * i // 4 * 4), max(0, 252 - 4 * (i // 4)))
           for i in range(256)]
ROWS = [[(x + 2 * y) % 256 for x in range(W)] for y in range(H)]

if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    bmp_writer.write_bmp8(sys.argv[1], ROWS, PALETTE)

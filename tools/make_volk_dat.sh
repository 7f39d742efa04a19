#!/bin/sh
# Builds the modeller's datafile "volk.dat" with Allegro's `dat` tool
# (Debian package: liballegro4-dev).
# The pictures are drawn here as 8-bit BMP files; the objects keep the order
# in which they are added (-n0), so their indexes are the ones the modeller
# reads:
#   0, 1     spare pictures
#   2        status icon: not three vertices selected
#   3        palette
#   4        status icon: three vertices, no triangle (also the transform icon)
#   5        status icon: three vertices forming a triangle
#   6 .. 10  pointer pictures (loaded, never shown)
#   11 .. 13 the pane marks of the front, top and side views (index 0 is
#            transparent; they are drawn behind the mesh)
# Usage: tools/make_volk_dat.sh OUTPUT.dat
set -e
out=${1:?usage: make_volk_dat.sh OUTPUT.dat}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work" <<'PY'
import struct, sys, os
work = sys.argv[1]

# A grey ramp with a few colours: 0 black, 1 grey, 2 red, 4 green, 11 cyan,
# 14 yellow, 255 white. The pane marks use 11 and 14, which the modeller's
# live palette (set after this one) shows as light cyan and yellow.
pal = [(i, i, i) for i in range(256)]
pal[1] = (192, 192, 192); pal[2] = (255, 0, 0); pal[4] = (0, 200, 0)
pal[11] = (85, 255, 255); pal[14] = (255, 255, 85); pal[255] = (255, 255, 255)

def bmp(name, w, h, px):
    row = (w + 3) & ~3
    data = b"".join(bytes(px[y][x] for x in range(w)) + b"\0" * (row - w)
                    for y in reversed(range(h)))
    cmap = b"".join(bytes((b, g, r, 0)) for r, g, b in pal)
    off = 14 + 40 + len(cmap)
    head = b"BM" + struct.pack("<IHHI", off + len(data), 0, 0, off)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 8, 0, len(data), 2835, 2835, 256, 0)
    with open(os.path.join(work, name), "wb") as f:
        f.write(head + info + cmap + data)

def grid(w, h, c=0):
    return [[c] * w for _ in range(h)]

def icon(kind):
    p = grid(32, 32, 1)
    for i in range(32):
        p[0][i] = p[31][i] = p[i][0] = p[i][31] = 0
    pts = [(16, 4), (4, 27), (27, 27)]
    for x, y in pts:
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                p[y + dy][x + dx] = 2 if kind else 0
    if kind == 2:  # the triangle's edges
        for t in range(24):
            p[4 + t * 23 // 24][16 - t * 12 // 24] = 0
            p[4 + t * 23 // 24][16 + t * 11 // 24] = 0
            p[27][4 + t] = 0
    return p

def pointer(seed):
    p = grid(16, 16, 0)
    for y in range(16):
        for x in range(y // 2 + 1 + seed % 3):
            if x < 16: p[y][x] = 255 if (x + y + seed) % 4 else 1
    return p

def mark(colour):
    # A small cross, 15 x 15; index 0 is transparent.
    p = grid(15, 15, 0)
    for i in range(15):
        if abs(i - 7) > 2:
            p[7][i] = colour
            p[i][7] = colour
    return p

bmp("o00.bmp", 16, 16, grid(16, 16, 1))
bmp("o01.bmp", 16, 16, grid(16, 16, 1))
bmp("o02.bmp", 32, 32, icon(0))
bmp("o03.bmp", 8, 8, grid(8, 8, 0))  # carries the palette
bmp("o04.bmp", 32, 32, icon(1))
bmp("o05.bmp", 32, 32, icon(2))
for i in range(5):
    bmp("o%02d.bmp" % (6 + i), 16, 16, pointer(i))
bmp("o11.bmp", 15, 15, mark(14))
bmp("o12.bmp", 15, 15, mark(11))
bmp("o13.bmp", 15, 15, mark(14))
PY
rm -f "$out"
for i in 00 01 02; do dat -a -n0 -s1 -bpp 8 -t BMP "$out" "$work/o$i.bmp" >/dev/null; done
dat -a -n0 -s1 -t PAL "$out" "$work/o03.bmp" >/dev/null
for i in 04 05 06 07 08 09 10 11 12 13; do
  dat -a -n0 -s1 -bpp 8 -t BMP "$out" "$work/o$i.bmp" >/dev/null
done
dat -l -n0 "$out"

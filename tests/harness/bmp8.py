"""Reads the 8-bit BMP files that the screen-dump words write: the palette
as (r, g, b) triples and the pixels as palette indexes, row 0 at the top."""

import struct


class Bmp8:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        if data[:2] != b"BM":
            raise ValueError(f"{path}: not a BMP file")
        (offset,) = struct.unpack_from("<I", data, 10)
        (size, width, height, _planes, bits, compression, _isize, _xr, _yr, used,
         _important) = struct.unpack_from("<IiiHHIIiiII", data, 14)
        if bits != 8 or compression != 0:
            raise ValueError(f"{path}: {bits} bits, compression {compression}")
        self.width = width
        self.height = abs(height)
        colours = used or 256
        pal_at = 14 + size
        self.palette = []
        for i in range(colours):
            b, g, r, _ = data[pal_at + 4 * i:pal_at + 4 * i + 4]
            self.palette.append((r, g, b))
        stride = (width + 3) & ~3
        rows = []
        for y in range(self.height):
            start = offset + y * stride
            rows.append(data[start:start + width])
        if height > 0:  # stored bottom-up
            rows.reverse()
        self.rows = rows

    def pixel(self, x, y):
        """Palette index at 0-based column x, row y."""
        return self.rows[y][x]

    def region(self, x0, y0, w, h):
        """{(x, y): index} for the 0-based rectangle."""
        return {(x, y): self.rows[y][x] for y in range(y0, y0 + h) for x in range(x0, x0 + w)}

    def where(self, index):
        """Every (x, y) that holds this palette index."""
        return {(x, y) for y, row in enumerate(self.rows) for x, v in enumerate(row) if v == index}

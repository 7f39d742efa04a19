"""Writes small uncompressed BMP files for the picture tests: 8-bit ones
with a palette, and 24-bit true-colour ones. Rows are given top first."""

import struct


def _file(width, height, bits, palbytes, rows, row_bytes):
    stride = (row_bytes + 3) & ~3
    pixels = b"".join(r + b"\0" * (stride - len(r)) for r in reversed(rows))
    off = 14 + 40 + len(palbytes)
    header = struct.pack("<2sIHHI", b"BM", off + len(pixels), 0, 0, off)
    colours = len(palbytes) // 4
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835,
                       colours, colours)
    return header + info + palbytes + pixels


def write_bmp8(path, rows, palette):
    """rows: lists of palette indexes; palette: 256 (r, g, b) triples."""
    width, height = len(rows[0]), len(rows)
    palbytes = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    data = _file(width, height, 8, palbytes, [bytes(r) for r in rows], width)
    with open(path, "wb") as f:
        f.write(data)


def write_bmp24(path, rows):
    """rows: lists of (r, g, b) triples."""
    width, height = len(rows[0]), len(rows)
    raw = [b"".join(bytes((b, g, r)) for (r, g, b) in row) for row in rows]
    data = _file(width, height, 24, b"", raw, 3 * width)
    with open(path, "wb") as f:
        f.write(data)

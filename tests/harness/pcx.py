"""Reading 256-colour PCX files (the modeller's Ctrl-Z "dump.pcx") as palette
indexes: `read_pcx(path)` gives (width, height, rows), `px(image, x, y)` one
index or None outside."""


def read_pcx(path):
    """Width, height and the 8-bit pixel rows of a 256-colour PCX file."""
    with open(path, "rb") as f:
        data = f.read()
    xmin, ymin, xmax, ymax = (int.from_bytes(data[i:i + 2], "little") for i in (4, 6, 8, 10))
    bpl = int.from_bytes(data[66:68], "little")
    w, h = xmax - xmin + 1, ymax - ymin + 1
    rows, pos = [], 128
    for _ in range(h):
        row = bytearray()
        while len(row) < bpl:
            b = data[pos]
            pos += 1
            if b >= 0xC0:
                row += bytes([data[pos]]) * (b & 0x3F)
                pos += 1
            else:
                row.append(b)
        rows.append(bytes(row[:w]))
    return w, h, rows


def px(image, x, y):
    w, h, rows = image
    return rows[y][x] if 0 <= y < h and 0 <= x < w else None


def read_pcx_palette(path):
    """The 256 (r, g, b) entries at the end of a 256-colour PCX file, or None."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 769 or data[-769] != 0x0C:
        return None
    tail = data[-768:]
    return [tuple(tail[i:i + 3]) for i in range(0, 768, 3)]

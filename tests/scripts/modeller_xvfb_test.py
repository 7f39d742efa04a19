#!/usr/bin/env python3
"""The modeller's four-pane dialog under Xvfb, driven with xdotool: the empty
layout read from "dump.pcx" (Ctrl-Z) by palette index, a mesh loaded from
"undotri.txt" with Alt-M g and its vertices in the front and top panes, Tab
and the selection keys, reversal (Ctrl-E) and orientation ('o') read back
from the undo file that Ctrl-W writes, Esc back to the prompt, and the
modeller entered again after a mistyped word dropped the live mesh."""

import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import xvfb  # noqa: E402
from tally import Tally  # noqa: E402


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


class Session:
    def __init__(self, binary, env, cwd):
        self.proc = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, cwd=cwd, env=env)
        self.out = b""
        self.err = b""
        self.lock = threading.Lock()
        threading.Thread(target=self._read, args=("out",), daemon=True).start()
        threading.Thread(target=self._read, args=("err",), daemon=True).start()

    def _read(self, which):
        stream = self.proc.stdout if which == "out" else self.proc.stderr
        while True:
            b = stream.read1(4096)
            if not b:
                return
            with self.lock:
                setattr(self, which, getattr(self, which) + b)

    def send(self, line):
        self.proc.stdin.write(line.encode() + b"\n")
        self.proc.stdin.flush()

    def wait(self, which, marker, seconds=20.0):
        deadline = time.time() + seconds
        while time.time() < deadline:
            with self.lock:
                buf = getattr(self, which)
                i = buf.find(marker)
                if i >= 0:
                    setattr(self, which, buf[i + len(marker):])
                    return buf[:i]
            time.sleep(0.05)
        return None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait(timeout=10)


MESH = ("vertices:\n0 0 0\n50 0 0\n0 50 0\n60 50 0\n"
        "triangles:\n0 1 2\n2 1 3\nselected:\n0\n")


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check
    work = tempfile.mkdtemp(prefix="t88m-")
    s = None
    try:
        root = os.path.join(work, "root")
        shutil.copytree(xvfb.SKELETON, root)
        folder = os.path.join(root, "KELDO", "KELDOVAN")
        dump = os.path.join(folder, "dump.pcx")
        undo = os.path.join(folder, "undotri.txt")
        with xvfb.Xvfb() as display:
            xenv = dict(os.environ, DISPLAY=display)
            env = dict(xenv, TARNEL88_ROOT=root, TARNEL88_MODELLER_READY="1")

            def xdo(*args):
                subprocess.run(["xdotool", *args], env=xenv, capture_output=True, timeout=20)

            def ctrl(key):
                xdo("keydown", "ctrl")
                xdo("key", key)
                xdo("keyup", "ctrl")
                time.sleep(0.3)

            def snap():
                if os.path.exists(dump):
                    os.remove(dump)
                ctrl("z")
                for _ in range(50):
                    if os.path.exists(dump):
                        time.sleep(0.2)
                        break
                    time.sleep(0.1)
                return read_pcx(dump) if os.path.exists(dump) else (0, 0, [])

            def px(image, x, y):
                w, h, rows = image
                return rows[y][x] if 0 <= y < h and 0 <= x < w else None

            def undo_triangles():
                """Ctrl-W, Enter on the meld dialog: the undo file's triangles."""
                if os.path.exists(undo):
                    os.remove(undo)
                ctrl("w")
                time.sleep(1.0)
                xdo("key", "Return")
                for _ in range(50):
                    if os.path.exists(undo):
                        break
                    time.sleep(0.1)
                time.sleep(0.3)
                if not os.path.exists(undo):
                    return None
                lines = open(undo).read().split("\n")
                i = lines.index("triangles:")
                return [ln for ln in lines[i + 1:] if ln and not ln.endswith(":")][:2]

            s = Session(binary, env, work)
            s.send("fgraph triang :back pop")
            ready = s.wait("err", b"MODELLER READY\n")
            check(ready is not None, "fgraph then triang run the dialog")
            wid = subprocess.run(["xdotool", "search", "--name", "^TARNEL88$"], env=xenv,
                                 capture_output=True).stdout.split()
            wid = wid[0].decode() if wid else ""
            xdo("windowfocus", "--sync", wid)
            # The pointer stays over the panel, away from every checked spot.
            xdo("mousemove", "--window", wid, "1000", "740")
            time.sleep(0.5)

            img = snap()
            check(img[0] == 1024 and img[1] == 768, "Ctrl-Z dumps the whole 1024x768 screen",
                  (img[0], img[1]))
            check(all(px(img, x, y) == 0 for x, y in ((20, 20), (370, 20), (20, 370),
                                                      (405, 20), (20, 405), (500, 500))),
                  "the four panes are cleared to colour 0")
            check(all(px(img, x, y) == 1 for x, y in ((384, 100), (100, 384), (384, 500))),
                  "the divider lines have the background's colour 1")
            check(px(img, 900, 500) == 1 and px(img, 768, 500) == 0,
                  "the panel box starts at x 768 (its border 0, inside 1)",
                  (px(img, 768, 500), px(img, 900, 500)))

            with open(undo, "w") as f:
                f.write(MESH)
            xdo("keydown", "alt")
            xdo("key", "m")
            xdo("keyup", "alt")
            time.sleep(0.5)
            xdo("key", "g")
            time.sleep(1.0)
            os.remove(undo)
            img = snap()
            # Front pane: (x, y) at (191 + x, 191 + y); y is stored negated.
            check(px(img, 220, 191) == 255 and px(img, 191, 160) == 255,
                  "the loaded triangle's edges are drawn in colour 255 in the front pane",
                  (px(img, 220, 191), px(img, 191, 160)))
            check(px(img, 241 + 2, 191) == 1 and px(img, 191, 141 - 2) == 1,
                  "vertex circles in colour 1 in the front pane")
            check(px(img, 192, 192) == 2, "the selected vertex 0 shows the disc in colour 2",
                  px(img, 192, 192))
            # Top pane: (x, z) at (191 + x, 576 + z).
            check(px(img, 241 + 2, 576) == 1 and px(img, 220, 576) == 255,
                  "the vertex and an edge in the top pane",
                  (px(img, 243, 576), px(img, 220, 576)))

            xdo("key", "Tab")
            time.sleep(0.4)
            img = snap()
            check(px(img, 242, 192) == 2 and px(img, 192, 192) != 2,
                  "Tab moves the selection from vertex 0 to vertex 1",
                  (px(img, 242, 192), px(img, 192, 192)))
            ctrl("s")
            img = snap()
            check(all(px(img, x, y) == 2 for x, y in ((192, 192), (242, 192), (192, 142))),
                  "Ctrl-S selects every vertex")
            ctrl("u")
            img = snap()
            check(all(px(img, x, y) != 2 for x, y in ((192, 192), (242, 192), (192, 142))),
                  "Ctrl-U empties the selection")
            ctrl("i")
            img = snap()
            check(all(px(img, x, y) == 2 for x, y in ((192, 192), (242, 192), (192, 142))),
                  "Ctrl-I inverts the empty selection into all")

            # Select 0, 1, 2 only: invert from the loaded vertex 3 alone is
            # not possible by keys, so reload with that selection.
            with open(undo, "w") as f:
                f.write(MESH.replace("selected:\n0\n", "selected:\n0\n1\n2\n"))
            xdo("keydown", "alt")
            xdo("key", "m")
            xdo("keyup", "alt")
            time.sleep(0.5)
            xdo("key", "g")
            time.sleep(1.0)
            os.remove(undo)
            ctrl("e")
            got = undo_triangles()
            check(got == ["2 1 0", "2 1 3"], "Ctrl-E reverses the triangle of the selection",
                  got)
            xdo("key", "o")
            time.sleep(0.5)
            got = undo_triangles()
            check(got == ["2 1 0", "3 1 2"], "'o' turns the neighbour to agree", got)

            xdo("key", "Escape")
            check(s.wait("out", b"back\n") is not None, "Esc returns to the prompt")
            s.send("triang")
            check(s.wait("err", b"MODELLER READY\n") is not None, "triang again from the pipe")
            xdo("windowfocus", "--sync", wid)
            xdo("key", "Escape")
            time.sleep(0.5)
            # A mistyped word resets the system and drops the live mesh; the
            # modeller sets itself up again.
            s.send("nosuchwordzz")
            s.send("triang :again pop")
            check(s.wait("err", b"MODELLER READY\n") is not None,
                  "triang after a reset sets up again")
            wid2 = subprocess.run(["xdotool", "search", "--name", "^TARNEL88$"], env=xenv,
                                  capture_output=True).stdout.split()
            if wid2:
                xdo("windowfocus", "--sync", wid2[0].decode())
                xdo("mousemove", "--window", wid2[0].decode(), "1000", "740")
            time.sleep(0.5)
            xdo("key", "Escape")
            check(s.wait("out", b"again\n") is not None, "and Esc returns again")
            s.send("2 3 add pop")
            check(s.wait("out", b"5\n") is not None, "the prompt works in graphics mode")
    finally:
        if s:
            s.stop()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(tally.finish())


if __name__ == "__main__":
    main()

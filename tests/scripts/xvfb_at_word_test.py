#!/usr/bin/env python3
"""The word "@" driving the modeller under Xvfb from a piped program: "@" 14
sets the modeller up, 52 appends a mesh file and spins, 58 draws it (the
effects off with 112 and 114) in the shading range; 516 turns the selected
vertex, and the "undotri.txt" that Ctrl-W and Esc write in the modeller of
"@" 10 holds it turned; 62 and 64 open and shut the dialog in any order,
18 leaves graphics mode and 58 sets up again; 222 with one argument spins
until the next byte, an empty line."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from bmp8 import Bmp8  # noqa: E402
from modeller import ModellerRun, undo_sections, wait_for_file  # noqa: E402
from tally import Tally  # noqa: E402

MESH = ("vertices:\n-100 -100 0\n100 -100 0\n0 100 0\n"
        "triangles:\n0 1 2\nselected:\n0\n")


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check
    with ModellerRun(binary) as m:
        m.write_mesh(MESH, "m.TXT")

        def line(text, marker):
            m.send(text)
            got = m.wait_out(marker + "\n", 30)
            check(got is not None, f"{text!r} runs and the prompt goes on")
            return got

        line("-1 14 @ :a pop", "a")
        line(":m -1 0 0 52 @ -1 112 @ -1 114 @ -1 58 @ :s1 screenbmp :b pop", "b")
        shot = os.path.join(m.folder, "s1.BMP")
        if check(wait_for_file(shot), "screenbmp writes the picture after 58"):
            img = Bmp8(shot)
            shaded = sum(1 for row in img.rows for v in row if 64 <= v <= 95)
            check(shaded > 1000, "the appended mesh is drawn in the shading range", shaded)

        line("-1 1 15708 516 @ :c pop", "c")
        m.send("-1 10 @ :d pop")
        check(m.ready(), "the modeller of 10 is ready for keys")
        undo = m.undo
        if os.path.exists(undo):
            os.remove(undo)
        m.session.send_bytes(bytes([23]))  # Ctrl-W: the coincident meld's dialog
        time.sleep(1.0)
        m.session.send_bytes(bytes([27]))  # Esc applies it: the undo file is written
        wrote = wait_for_file(undo, seconds=30)
        # Esc leaves the modeller; a key that arrives while the meld still
        # runs is its own Esc test's, so it is sent again until the prompt
        # answers.
        back = None
        for _ in range(5):
            time.sleep(1.0)
            m.session.send_bytes(bytes([27]))
            back = m.wait_out("d\n", 8)
            if back is not None:
                break
        check(back is not None, "Esc returns to the prompt")
        if check(wrote, "Ctrl-W wrote undotri.txt"):
            verts = undo_sections(open(undo).read()).get("vertices", [])
            first = [float(x) for x in verts[0].split()] if verts else []
            # Files hold y negated: (-100, -100) is read as (-100, 100), turned
            # to (-100, -100), written as (-100, 100).
            check(len(first) == 3 and abs(first[0] + 100) < 0.01 and abs(first[1] - 100) < 0.01,
                  "the selected vertex is turned a quarter in the x-y plane", verts[:1])
            check(verts[1:2] == ["100.000000 -100.000000 0.000000"], "the others stay",
                  verts[1:2])

        line("-1 62 @ -1 64 @ -1 64 @ -1 62 @ -1 62 @ :e pop", "e")
        line("-1 18 @ -1 58 @ :f pop", "f")
        m.send("-1 3 222 @")
        m.send("")
        m.send(":g pop")
        check(m.wait_out("g\n", 30) is not None, "222 spins until the next byte")
        m.send("2 3 add pop")
        check(m.wait_out("5\n", 30) is not None, "the prompt still works")
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

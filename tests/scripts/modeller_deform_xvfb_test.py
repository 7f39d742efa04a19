#!/usr/bin/env python3
"""The modeller under Xvfb, driven with xdotool: snap to grid (Ctrl-Y), the
wave of the transform menu (Ctrl-D, w, Esc), the flat division (Ctrl-F),
the extrusion of one selected triangle (Ctrl-X) and one reduction step
(Ctrl-Q), each on a mesh loaded with "&Get back, maybe" and read back from
the undo file that Ctrl-W, Enter writes."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
from modeller import ModellerRun, undo_sections  # noqa: E402
from tally import Tally  # noqa: E402

TRIANGLE = "vertices:\n0 0 0\n2 0 0\n0 -2 0\ntriangles:\n0 1 2\n"


def main():
    tally = Tally()
    check = tally.check
    with ModellerRun(sys.argv[1]) as m:
        m.send("triang")
        if not check(m.ready(), "the modeller is ready"):
            return tally.finish()

        def run(mesh, action):
            m.load_mesh(mesh)
            action()
            text = m.save_undo()
            return undo_sections(text) if text is not None else {}

        # Snap at step 10: (15, -15, 14.9) in the model, y negated in the file.
        got = run("vertices:\n15 15 14.9\n0 0 0\n10 0 0\ntriangles:\n0 1 2\n",
                  lambda: (m.ctrl("y", pause=1.0), m.keys("Return", pause=1.0)))
        check(got.get("vertices", [""])[0] == "20.000000 10.000000 10.000000", "snap to grid",
              got.get("vertices"))

        # The wave with its defaults: (10, 25, -4) becomes (11, 25, -4.4).
        got = run("vertices:\n10 -25 -4\n0 0 0\n10 0 0\ntriangles:\n0 1 2\n",
                  lambda: (m.ctrl("d", pause=1.0), m.keys("w", pause=1.0),
                           m.keys("Escape", pause=1.0)))
        check(got.get("vertices", [""])[0] == "11.000000 -25.000000 -4.400000", "wave",
              got.get("vertices"))

        got = run(TRIANGLE, lambda: (m.ctrl("f", pause=1.0), m.keys("Return", pause=1.5)))
        check(got.get("vertices") == ["0.000000 0.000000 0.000000", "2.000000 0.000000 0.000000",
                                      "0.000000 -2.000000 0.000000", "1.000000 0.000000 0.000000",
                                      "1.000000 -1.000000 0.000000",
                                      "0.000000 -1.000000 0.000000"], "divide: the midpoints",
              got.get("vertices"))
        check(got.get("triangles") == ["3 4 5", "0 3 5", "3 1 4", "4 2 5"],
              "divide: the four triangles", got.get("triangles"))

        got = run(TRIANGLE + "selected:\n0\n1\n2\n", lambda: m.ctrl("x", pause=1.5))
        check(len(got.get("vertices", [])) == 6 and len(got.get("triangles", [])) == 8,
              "extrude: 6 vertices, 8 triangles", got)
        check(got.get("selected") == ["3", "4", "5"], "extrude: the copies selected",
              got.get("selected"))

        got = run("vertices:\n0 0 0\n1 0 0\n1 -1 0\n0 -1 0\ntriangles:\n0 1 2\n0 2 3\n",
                  lambda: m.ctrl("q", pause=1.0))
        check(got.get("vertices") == ["1.000000 0.000000 0.000000",
                                      "1.000000 -1.000000 0.000000",
                                      "0.000000 -1.000000 0.000000"], "Ctrl-Q: vertex 0 gone",
              got.get("vertices"))
        check(got.get("triangles") == ["0 1 2"], "Ctrl-Q: one triangle", got.get("triangles"))
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

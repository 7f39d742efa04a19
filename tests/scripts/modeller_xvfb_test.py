#!/usr/bin/env python3
"""The modeller's four-pane dialog under Xvfb, driven with xdotool: the empty
layout read from "dump.pcx" (Ctrl-Z) by palette index, a mesh loaded from
"undotri.txt" with Alt-M g and its vertices in the front and top panes, Tab
and the selection keys, reversal (Ctrl-E) and orientation ('o') read back
from the undo file that Ctrl-W writes, Esc back to the prompt, and the
modeller entered again after a mistyped word dropped the live mesh."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from modeller import ModellerRun, px  # noqa: E402
from tally import Tally  # noqa: E402

MESH = ("vertices:\n0 0 0\n50 0 0\n0 50 0\n60 50 0\n"
        "triangles:\n0 1 2\n2 1 3\nselected:\n0\n")
THREE = ((192, 192), (242, 192), (192, 142))


def main():
    tally = Tally()
    check = tally.check
    with ModellerRun(sys.argv[1]) as m:
        m.send("fgraph triang :back pop")
        check(m.ready(), "fgraph then triang run the dialog")

        img = m.snap()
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

        m.load_mesh(MESH)
        img = m.snap()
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
              "the vertex and an edge in the top pane", (px(img, 243, 576), px(img, 220, 576)))

        m.keys("Tab", pause=0.4)
        img = m.snap()
        check(px(img, 242, 192) == 2 and px(img, 192, 192) != 2,
              "Tab moves the selection from vertex 0 to vertex 1",
              (px(img, 242, 192), px(img, 192, 192)))
        m.ctrl("s")
        img = m.snap()
        check(all(px(img, x, y) == 2 for x, y in THREE), "Ctrl-S selects every vertex")
        m.ctrl("u")
        img = m.snap()
        check(all(px(img, x, y) != 2 for x, y in THREE), "Ctrl-U empties the selection")
        m.ctrl("i")
        img = m.snap()
        check(all(px(img, x, y) == 2 for x, y in THREE),
              "Ctrl-I inverts the empty selection into all")

        # Select 0, 1, 2 only: invert from the loaded vertex 3 alone is not
        # possible by keys, so reload with that selection.
        m.load_mesh(MESH.replace("selected:\n0\n", "selected:\n0\n1\n2\n"))
        m.ctrl("e")
        got = (m.undo_section("triangles") or [])[:2]
        check(got == ["2 1 0", "2 1 3"], "Ctrl-E reverses the triangle of the selection", got)
        m.keys("o", pause=0.5)
        got = (m.undo_section("triangles") or [])[:2]
        check(got == ["2 1 0", "3 1 2"], "'o' turns the neighbour to agree", got)

        m.keys("Escape", pause=0)
        check(m.wait_out("back\n") is not None, "Esc returns to the prompt")
        m.send("triang")
        check(m.ready(), "triang again from the pipe")
        m.keys("Escape", pause=0.5)
        # A mistyped word resets the system and drops the live mesh; the
        # modeller sets itself up again.
        m.send("nosuchwordzz")
        m.send("triang :again pop")
        check(m.ready(), "triang after a reset sets up again")
        m.keys("Escape", pause=0)
        check(m.wait_out("again\n") is not None, "and Esc returns again")
        m.send("2 3 add pop")
        check(m.wait_out("5\n") is not None, "the prompt works in graphics mode")
    sys.exit(tally.finish())


if __name__ == "__main__":
    main()

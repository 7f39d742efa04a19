#!/usr/bin/env python3
"""The modeller under Xvfb, driven with xdotool: the meld dialog (Ctrl-W)
left with BACK after its slider was moved writes no undo file, leaves the
screen and the mesh as they were and puts its epsilon back (read from the
undo files that the next melds write); and `triang2` opens the 3D view full
screen, from which Esc returns to the prompt."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from modeller import ModellerRun, px, undo_sections, wait_for_file  # noqa: E402
from tally import Tally  # noqa: E402

# Vertex 4 lies 3 from vertex 0 and shares no triangle with it: a meld with
# epsilon 10 joins it into vertex 0, one with epsilon 0 leaves it.
MESH = ("vertices:\n0 0 0\n50 0 0\n0 50 0\n60 50 0\n3 0 0\n"
        "triangles:\n0 1 2\n2 1 3\n")

# The meld dialog (box 180 x 130) centred on the 1024 x 768 screen: its
# corner at (422, 319); BACK at (40, 100) in it, 60 x 20.
BACK_CENTRE = (422 + 40 + 30, 319 + 100 + 10)
# The pointer rests on the panel, away from every checked spot.
REST = (1000, 740)


def main():
    tally = Tally()
    check = tally.check
    with ModellerRun(sys.argv[1]) as m:

        def meld(move_slider_to_end):
            """Ctrl-W, optionally End on the slider, then Enter: the vertex and
            triangle lines of the undo file written just before the meld."""
            if os.path.exists(m.undo):
                os.remove(m.undo)
            m.ctrl("w", pause=1.0)
            if move_slider_to_end:
                m.keys("End")
            m.keys("Return", pause=0)
            if not wait_for_file(m.undo):
                return None
            with open(m.undo) as f:
                sections = undo_sections(f.read())
            return sections.get("vertices"), sections.get("triangles")

        m.send("fgraph triang :back pop")
        check(m.ready(), "fgraph then triang run the dialog")

        m.load_mesh(MESH)
        before = m.snap()
        check(px(before, 220, 191) == 255, "the loaded mesh is drawn in the front pane",
              px(before, 220, 191))

        # The meld dialog: the slider moved to its end (epsilon 10), then BACK.
        m.ctrl("w", pause=1.0)
        m.keys("End")
        m.move(*BACK_CENTRE, pause=0.3)
        m.xdo("mousedown", "1")
        time.sleep(0.2)
        m.xdo("mouseup", "1")
        time.sleep(0.3)
        m.move(*REST, pause=1.0)
        check(not os.path.exists(m.undo), "BACK writes no undo file")
        after = m.snap()
        same = (before[0] == after[0] and before[1] == after[1] and
                all(a[:768] == b[:768] for a, b in zip(before[2], after[2])))
        check(same, "after BACK the panes show what they showed before the dialog")

        got = meld(False)
        check(got is not None and len(got[0]) == 5 and got[1] == ["0 1 2", "2 1 3"],
              "the next meld saves the mesh as loaded: BACK changed nothing", got)
        got = meld(True)
        check(got is not None and len(got[0]) == 5,
              "that meld ran with epsilon 0 again: BACK put the slider's epsilon back", got)
        got = meld(False)
        check(got is not None and len(got[0]) == 4 and got[1] == ["0 1 2", "2 1 3"] and
              got[0][0] == "0.000000 0.000000 0.000000",
              "the slider at its end melds vertex 4 into vertex 0", got)

        m.keys("Escape", pause=0)
        check(m.wait_out("back\n") is not None, "Esc returns to the prompt")

        # triang2: the same dialog with the 3D view filling the screen. The
        # entry draws it twice (the dialog's own draw, then the player's
        # first update): after the TV lines' fresh start every even column
        # shows their memory (0) and the odd columns the picture. A few
        # pixels may sparkle, so the spots are counted.
        m.send("triang2 :full pop")
        check(m.ready(), "triang2 runs the dialog")
        img = m.snap()
        check(img[0] == 1024 and img[1] == 768, "Ctrl-Z dumps the whole screen in triang2",
              (img[0], img[1]))

        def count(spots, ok):
            return sum(1 for x, y in spots if ok(px(img, x, y)))

        mesh_spots = [(515, 375), (521, 370), (529, 365), (537, 381), (519, 361), (531, 378)]
        got = count(mesh_spots, lambda c: c is not None and 64 <= c <= 95)
        check(got >= len(mesh_spots) - 1,
              "the lit mesh is drawn at the screen's centre in the shading range",
              [px(img, x, y) for x, y in mesh_spots])
        cover = [(384, y) for y in range(20, 760, 40)] + [(x, 384) for x in range(20, 760, 40)]
        cover += [(383, y) for y in range(20, 760, 40)] + [(x, 383) for x in range(21, 760, 40)]
        got = count(cover, lambda c: c == 0)
        check(got >= len(cover) - 2,
              "the full-screen picture covers the dividers (colour 1 in four panes)",
              [px(img, x, y) for x, y in cover])
        pane4 = [(581, 570), (589, 565), (597, 575), (601, 560)]
        check(count(pane4, lambda c: c == 0) >= len(pane4) - 1,
              "nothing is drawn where pane 4 would show the mesh",
              [px(img, x, y) for x, y in pane4])
        check(px(img, 900, 500) == 1, "the panel is still drawn at the right", px(img, 900, 500))
        m.keys("Escape", pause=0)
        check(m.wait_out("full\n") is not None, "Esc returns to the prompt from triang2")
        m.send("2 3 add pop")
        check(m.wait_out("5\n") is not None, "the prompt works after triang2")
    sys.exit(tally.finish())


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The polygon editor under Xvfb, driven with xdotool: "NEW MESH" opens it at
the screen's top left corner (canvas centre at screen (289, 289)); a closed
triangle and 't' make three selected vertices and one triangle, scaled by
383 / 574 unless "reScale output" was switched off with 's'; an open profile
and 'l', Enter make a lathe of 12 rings; a closed square and "Pipe" make two
rings with the first selected; BACK makes nothing. The mesh is read from the
undo file that Ctrl-W, Enter writes."""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
from modeller import ModellerRun, undo_sections, wait_for_file  # noqa: E402
from tally import Tally  # noqa: E402

NEW_MESH = (873, 170)
PIPE = (584 + 45, 514 + 10)
BACK = (654 + 30, 544 + 10)
CANVAS_CENTRE = (289, 289)
TRIANGLE = [(189, 189), (389, 189), (289, 389)]
SQUARE = [(189, 189), (389, 189), (389, 389), (189, 389)]
PROFILE = [(389, 189), (439, 289), (389, 389)]


def draw(m, points, close=True):
    m.click(*NEW_MESH, pause=1.0)
    for p in points:
        m.click(*p)
    if close:
        m.click(*CANVAS_CENTRE, button=3)


def mesh_of(m):
    text = m.save_undo()
    if text is None:
        return None
    s = undo_sections(text)
    return s.get("vertices", []), s.get("triangles", []), s.get("selected", [])


def rotations(row):
    return [row[i:] + row[:i] for i in range(3)]


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check

    with ModellerRun(binary) as m:
        m.send("triang")
        if not check(m.ready(), "triang runs the modeller dialog"):
            return tally.finish()
        draw(m, TRIANGLE)
        m.click(*BACK, pause=1.0)
        m.ctrl("w", pause=1.0)
        m.xdo("key", "Return")
        check(not wait_for_file(m.undo, seconds=2.0), "BACK makes nothing: no undo file")

        draw(m, TRIANGLE)
        m.keys("t", pause=1.0)
        got = mesh_of(m)
        check(got is not None, "Triangulate leaves a mesh to save")
        if got:
            v, t, sel = got
            check(v == ["-66.724739 66.724739 0.000000", "66.724739 66.724739 0.000000",
                        "0.000000 -66.724739 0.000000"], "three vertices scaled by 383 / 574",
                  str(v))
            check(len(t) == 1 and t[0].split()[:3] in rotations(["0", "1", "2"]),
                  "one triangle over them, wound as drawn", str(t))
            check(sel == ["0", "1", "2"], "the new vertices are selected", str(sel))

    with ModellerRun(binary) as m:
        m.send("triang")
        m.ready()
        m.click(*NEW_MESH, pause=1.0)
        m.keys("s")
        for p in TRIANGLE:
            m.click(*p)
        m.click(*CANVAS_CENTRE, button=3)
        m.keys("t", pause=1.0)
        got = mesh_of(m)
        check(got is not None and got[0] == ["-100.000000 100.000000 0.000000",
                                             "100.000000 100.000000 0.000000",
                                             "0.000000 -100.000000 0.000000"],
              "with reScale output off one pixel is one unit", str(got and got[0]))

    with ModellerRun(binary) as m:
        m.send("triang")
        m.ready()
        draw(m, PROFILE, close=False)
        m.keys("l", pause=1.0)
        m.keys("Return", pause=1.0)
        got = mesh_of(m)
        check(got is not None and len(got[0]) == 36 and len(got[1]) == 48,
              "an open profile lathed: 36 vertices, 48 triangles",
              str(got and (len(got[0]), len(got[1]))))
        check(got is not None and got[2] == [str(i) for i in range(36)],
              "all 36 selected", str(got and got[2]))

    with ModellerRun(binary) as m:
        m.send("triang")
        m.ready()
        draw(m, SQUARE)
        m.click(*PIPE, pause=1.0)
        got = mesh_of(m)
        check(got is not None and len(got[0]) == 8 and len(got[1]) == 8,
              "a closed square piped: 8 vertices, 8 triangles",
              str(got and (len(got[0]), len(got[1]))))
        check(got is not None and got[2] == ["0", "1", "2", "3"], "the first ring selected",
              str(got and got[2]))
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The edit commands and the flat panes' mouse modes under Xvfb, driven with
xdotool: each case loads a mesh from "undotri.txt" with "&Get back, maybe",
works on it with keys and the mouse in the front pane, and reads the mesh
back from the undo file that Ctrl-W (then Enter on its dialog) writes."""

import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
from modeller import ModellerRun, undo_sections  # noqa: E402
from tally import Tally  # noqa: E402

# The front pane at the window's corner: V = 383 on the 1024 x 768 layout,
# its centre c = 191. A vertex at (h, v) is picked from the pane point
# (h + 1, v + 1). Files store y negated.
C = 191

# One triangle and a loose vertex 3; file y 50 is the mesh's y -50.
TRI = "vertices:\n0 0 0\n50 0 0\n0 50 0\n60 50 0\ntriangles:\n0 1 2\n"
# Two separate triangles.
TWO = ("vertices:\n0 0 0\n50 0 0\n0 50 0\n100 0 0\n150 0 0\n100 50 0\n"
       "triangles:\n0 1 2\n3 4 5\n")


def with_selection(text, entries):
    return text + "selected:\n" + "".join(f"{e}\n" for e in entries)


def screen(a, b):
    return C + a, C + b


def vertices_of(sections):
    """The mesh's vertices (file y negated back) as integer triples."""
    out = []
    for ln in sections.get("vertices", []):
        x, y, z = (float(t) for t in ln.split())
        out.append((round(x), round(-y), round(z)))
    return out


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check
    with ModellerRun(binary) as m:
        m.send("triang")
        check(m.ready(), "triang runs the dialog")

        def state():
            text = m.save_undo()
            return undo_sections(text) if text is not None else {}

        def press(a, b, button=1):
            m.move(*screen(a, b))
            m.xdo("mousedown", str(button))
            time.sleep(0.3)

        def release(button=1):
            time.sleep(0.3)
            m.xdo("mouseup", str(button))
            time.sleep(0.5)

        def drag_to(a, b):
            m.move(*screen(a, b), pause=0.3)

        def click(a, b):
            # Held a moment: the dialog polls the buttons between its passes.
            press(a, b)
            release()

        # Ctrl-T makes the selected triangle; again, its alert, answered by Enter.
        m.load_mesh(with_selection(TRI, [1, 3, 2]))
        m.ctrl("t")
        m.ctrl("t", pause=1.0)
        m.keys("Return", pause=0.5)
        s = state()
        check(s.get("triangles") == ["0 1 2", "1 3 2"], "Ctrl-T makes a triangle once",
              s.get("triangles"))

        # Del: the selected vertex and its triangle go.
        m.load_mesh(with_selection(TWO, [1]))
        m.keys("Delete", pause=0.5)
        s = state()
        check(len(s.get("vertices", [])) == 5 and s.get("triangles") == ["2 3 4"],
              "Del deletes the selection", s)

        # Ctrl-P, then a drag moves the copy (mode 17).
        m.load_mesh(with_selection(TRI, [0, 1, 2]))
        m.ctrl("p")
        press(0, 120)
        drag_to(20, 130)
        drag_to(40, 140)
        release()
        s = state()
        v = vertices_of(s)
        check(v[4:] == [(40, 20, 0), (90, 20, 0), (40, -30, 0)] and
              s.get("triangles") == ["0 1 2", "4 5 6"] and v[:4] == vertices_of(
                  undo_sections(with_selection(TRI, []))),
              "Ctrl-P and a drag move the duplicate alone", s)

        # Ctrl-C, Ctrl-V twice.
        m.load_mesh(with_selection(TRI, [0, 1, 2]))
        m.ctrl("c")
        m.ctrl("v")
        m.ctrl("v")
        s = state()
        check(len(s.get("vertices", [])) == 10 and
              s.get("triangles") == ["0 1 2", "4 5 6", "7 8 9"] and
              s.get("selected") == ["7", "8", "9"], "Ctrl-V pastes twice", s)

        # Create, with and without Ctrl (mode 1, key c).
        m.load_mesh(with_selection(TRI, [3]))
        m.keys("c")
        click(20, 30)
        m.xdo("keydown", "ctrl")
        click(-20, 30)
        m.xdo("keyup", "ctrl")
        s = state()
        check(vertices_of(s)[4:] == [(20, 30, 0), (-20, 30, 0)] and
              s.get("selected") == ["4", "5"], "create alone, then with Ctrl added", s)

        # Rectangle (mode 7, key g): vertices 0, 1, 2 inside, 3 outside.
        m.load_mesh(with_selection(TRI, [3]))
        m.keys("g")
        press(-10, -60)
        drag_to(20, -20)
        drag_to(55, 5)
        release()
        s = state()
        check(s.get("selected") == ["0", "1", "2"], "a rectangle selects what is inside", s)

        # Component (mode 11, key t): a click on vertex 4 selects 3, 4, 5.
        m.load_mesh(TWO)
        m.keys("t")
        click(151, 1)
        s = state()
        check(s.get("selected") == ["3", "4", "5"], "a component click", s)

        # Grab (mode 15, key v) moved by a relative pointer move.
        m.load_mesh(TRI)
        m.keys("v")
        press(51, 1)
        m.xdo("mousemove_relative", "--", "30", "20")
        release()
        s = state()
        check(vertices_of(s)[1] == (80, 20, 0), "a grab follows a relative move", s)

        # The Shift lock in mode 17 (key m): the first movement is mostly
        # horizontal, so the later vertical one moves nothing.
        m.load_mesh(with_selection(TRI, [3]))
        m.keys("m")
        m.xdo("keydown", "shift")
        press(0, 120)
        drag_to(30, 130)
        drag_to(30, 180)
        release()
        m.xdo("keyup", "shift")
        s = state()
        check(vertices_of(s)[3] == (90, -50, 0), "Shift locks mode 17 to the horizontal", s)

        # A middle-button click in mode 15 on two vertices at one place:
        # the later one melds into the grabbed one.
        m.load_mesh("vertices:\n0 0 0\n50 0 0\n0 50 0\n50 0 0\n100 50 0\n"
                    "triangles:\n0 1 2\n3 4 2\n")
        m.keys("v")
        press(51, 1, button=2)
        release(button=2)
        s = state()
        check(len(s.get("vertices", [])) == 4 and s.get("triangles") == ["0 1 2", "1 3 2"],
              "the middle button melds", s)

        # Insert (mode 39, key i) on the edge 0-1, and delete (mode 41, key d).
        m.load_mesh(TRI)
        m.keys("i")
        click(25, 2)
        s = state()
        check(vertices_of(s)[4:] == [(25, 2, 0)] and
              s.get("triangles") == ["0 4 2", "1 2 4"], "insert splits the nearest edge", s)
        m.load_mesh(TWO)
        m.keys("d")
        click(1, 1)
        s = state()
        check(len(s.get("vertices", [])) == 5 and s.get("triangles") == ["2 3 4"],
              "delete removes the vertex under the pointer", s)
    sys.exit(tally.finish())


if __name__ == "__main__":
    main()

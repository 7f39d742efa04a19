#!/usr/bin/env python3
"""The modeller's file commands through the real disk view under Xvfb, the
selector's keys sent through stdin after its ready line: "&Open" of a RAW
file appends its triangle, "&Save" to a new name writes the TRI file, and
saving over it asks "Overwrite it?": "No" shows the selector again, "Yes"
writes, Esc ("BACK") ends without writing. The programs of "@": after 14
and 10, "&Open" left with Esc leaves the mesh as it was."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from modeller import ModellerRun, undo_sections, wait_for_file  # noqa: E402
from tally import Tally  # noqa: E402

VIEW_READY = b"DISK VIEW READY\n"
# The first of the alert's lines is the file's name, the second the question.
ALERT_READY = b"ALERT: "
RAW = "a name line\n0 0 0 10 0 0 0 10 0\n"
BACKSPACE = b"\x08"


def main():
    binary = os.path.abspath(sys.argv[1])
    tally = Tally()
    check = tally.check
    with ModellerRun(binary) as m:
        yourtext = os.path.join(m.root, "YOURTEXT")
        with open(os.path.join(yourtext, "in.raw"), "w") as f:
            f.write(RAW)
        out = os.path.join(yourtext, "out.tri")

        def menu(letter):
            m.alt("m")
            m.keys(letter, pause=0.2)
            return m.session.wait("err", VIEW_READY, 20) is not None

        m.send("triang")
        check(m.ready(), "the modeller is ready")

        # The path buffer starts at the user's texts folder.
        check(menu("o"), "&Open shows the disk view")
        m.session.send_bytes(b"in.raw\r")
        check(m.sync_typed(), "the disk view closes on Enter")
        sections = undo_sections(m.save_undo() or "")
        check(sections.get("triangles") == ["0 1 2"] and len(sections.get("vertices", [])) == 3,
              "the RAW file's triangle is appended", sections)

        # "&Save" to a new name: the field holds the last choice.
        check(menu("s"), "&Save shows the disk view")
        m.session.send_bytes(BACKSPACE * len("in.raw") + b"out.tri\r")
        if check(wait_for_file(out), "&Save writes the new file"):
            text = open(out).read()
            s = undo_sections(text)
            check(len(s.get("vertices", [])) == 3 and s.get("triangles") == ["0 1 2"],
                  "the file holds the mesh", text)
        first = open(out).read() if os.path.exists(out) else ""

        # Over an existing file: No shows the selector again, Yes writes.
        os.utime(out, (0, 0))
        # Each answer is typed once the alert has said it takes keys.
        def overwrite_alert():
            return m.session.wait("err", ALERT_READY, 20) is not None

        check(menu("s"), "&Save again shows the disk view")
        m.session.send_bytes(b"\r")
        check(overwrite_alert(), "saving over the file asks first")
        m.session.send_bytes(b"n")
        check(m.session.wait("err", VIEW_READY, 20) is not None,
              '"No" shows the selector again')
        m.session.send_bytes(b"\r")
        check(overwrite_alert(), "saving over the file asks again")
        m.session.send_bytes(b"y")
        check(m.sync_typed() and os.stat(out).st_mtime > 0 and open(out).read() == first,
              '"Yes" writes the file again')

        os.utime(out, (0, 0))
        check(menu("s"), "a third &Save shows the disk view")
        m.session.send_bytes(b"\r")
        check(overwrite_alert(), "a third save over the file asks first")
        m.session.send_bytes(b"\x1b")
        check(m.sync_typed() and os.stat(out).st_mtime == 0,
              '"BACK" (Esc) ends without writing')

    # "@" 14 and 10, then "&Open" left with Esc: the mesh stays.
    with ModellerRun(binary) as m:
        m.write_mesh("vertices:\n0 0 0\n10 0 0\n0 10 0\ntriangles:\n0 1 2\n", "m.TXT")
        m.send("-1 14 @ :m -1 0 0 52 @ :a pop")
        check(m.wait_out(b"a\n", 30) is not None, "@ 14 and 52 set up and load")
        m.send("-1 10 @")
        check(m.ready(), "@ 10 runs the modeller")
        before = m.undo_section("vertices")
        check(menu_open_and_escape(m), "&Open after @ 14 shows the disk view")
        after = m.undo_section("vertices")
        check(before is not None and before == after, "Esc in the disk view keeps the mesh",
              (before, after))
    return tally.finish()


def menu_open_and_escape(m):
    m.alt("m")
    m.keys("o", pause=0.2)
    ok = m.session.wait("err", VIEW_READY, 20) is not None
    m.session.send_bytes(b"\x1b")
    return m.sync_typed() and ok


if __name__ == "__main__":
    sys.exit(main())

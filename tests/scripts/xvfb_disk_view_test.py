#!/usr/bin/env python3
"""The disk view under Xvfb, driven through stdin after its ready line (and
once with xdotool into the window): a cancel leaves screen and palette as
they were; a typed pattern, a new name and an existing file are chosen with
the folder before them; "ENTER" on a folder and a folder that cannot be
read ("DISK ISSUE ? ", answered by Enter) give an empty text; in text mode
the word pushes an empty text."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import bmp8  # noqa: E402
from modeller import ModellerRun  # noqa: E402
from tally import Tally  # noqa: E402

READY = b"DISK VIEW READY\n"
# The "ENTER" button of the centred 973 x 615 dialog on the 1024 x 768 screen.
ENTER_BUTTON = (25 + 843 + 40, 76 + 506 + 8)


def main():
    binary = os.path.abspath(sys.argv[1])
    tally = Tally()
    report = tally.check
    with ModellerRun(binary) as m:
        def choose(line, keys, want, what, xdotool=False):
            m.send(line + " framefolders pop")
            if not report(m.ready(marker=READY), f"{what}: the disk view is ready"):
                return
            if xdotool:
                m.type(keys[:-1])
                m.keys("Return")
            else:
                m.session.send_bytes(keys)
            got = m.wait_out(want.encode() + b"\n")
            report(got == b"", what, f"before it: {got!r} out {m.session.out!r}")

        # A cancel: the screen, with a picture and a palette of its own, and
        # the palette are as before. setpal2 enters graphics without the
        # screen copy, which the disk view makes itself.
        report(m.wait_out(b"HI ") is not None, "the program starts")
        m.send("setpal2 3 4 200 100 6 rectfill getpal :a screenbmp framefolders "
               "getpal :b screenbmp pop")
        report(m.ready(marker=READY), "the first disk view is ready")
        m.session.send_bytes(b"\x1b")
        report(m.wait_out(b"\n") == b"", "Esc pushes an empty text")
        a = os.path.join(m.folder, "a.BMP")
        b = os.path.join(m.folder, "b.BMP")
        same = os.path.exists(a) and os.path.exists(b) and open(a, "rb").read() == open(
            b, "rb").read()
        report(same and bmp8.Bmp8(a).pixel(5, 5) == 6,
               "screen and palette after the disk view are as before it")

        choose("}/KELDO/KELDOVAN/} framedir", b"*.TRI\r", "/KELDO/KELDOVAN/*.TRI",
               "a typed pattern is chosen with its folder (xdotool)", xdotool=True)
        choose("}/KELDO/KELDOVAN/} framedir", b"NEWNAME.TRI\r", "/KELDO/KELDOVAN/NEWNAME.TRI",
               "a new name is chosen")
        choose("}/keldo/keldovan/} framedir", b"triangle.INI\r", "/KELDO/KELDOVAN/triangle.ini",
               "an existing file is chosen, spelled as on disk")

        # Leaving tones/ through "..": the parent lists tones/ selected, so
        # Down selects the entry after it (the first dump, a.BMP). Tab moves
        # the focus to the list.
        choose("}/KELDO/KELDOVAN/tones/} framedir", b"\t\r\x00\x50\r",
               "/KELDO/KELDOVAN/a.BMP", 'leaving a folder through ".." selects it')
        # The drive list's one drive: its root, the dialog still open; the
        # focus goes on over both buttons to the edit field.
        choose("}/KELDO/KELDOVAN/} framedir", b"\t\t\r\t\t\tYOURTEXT/X.TXT\r",
               "/YOURTEXT/X.TXT", 'the drive "/" shows the root and keeps the dialog open')

        # The path buffer holds 80 bytes: the edit field takes 79 characters
        # ("/" and 78 of the 100 typed; every key arrives) and Enter keeps
        # room for a folder's "/", so the choice has 78.
        choose("resetframedir", b"N" * 100 + b"\r", "/" + "N" * 77,
               "a long name is cut to the 80-byte buffer, with room for a /")

        # "ENTER" on a folder path: no name, an empty text.
        m.send("}/KELDO/} framedir framefolders pop")
        if report(m.ready(marker=READY), "the folder's disk view is ready"):
            # Held a moment: the dialog engine polls the button state.
            m.move(*ENTER_BUTTON)
            m.xdo("mousedown", "1")
            time.sleep(0.3)
            m.xdo("mouseup", "1")
            got = m.wait_out(b"\n")
            report(got == b"", '"ENTER" on a folder pushes an empty text', repr(got))

        # A folder that cannot be read: the alert, answered by Enter, then Esc.
        m.send("}/KELDO/KELDOVAN/} framedir framefolders pop")
        if report(m.ready(marker=READY), "the disk view before the alert is ready"):
            m.session.send_bytes(b"triangle.ini/\r")
            report(m.session.wait("err", READY, 10) is not None,
                   '"triangle.ini/" shows the alert "DISK ISSUE ? "')
            m.session.send_bytes(b"\r")
            report(m.session.wait("err", READY, 10) is not None,
                   "after the alert the disk view is ready again")
            m.session.send_bytes(b"\x1b")
            report(m.wait_out(b"\n") == b"", "after the alert, Esc pushes an empty text")

        m.send("txt framefolders stk")
        got = m.wait_out(b" \n\n")
        report(got == b"", "in text mode framefolders pushes an empty text", repr(got))
        m.send("bye")
        time.sleep(0.5)
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

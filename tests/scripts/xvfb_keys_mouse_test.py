#!/usr/bin/env python3
"""Keyboard and mouse words in graphics mode under Xvfb, driven with
xdotool: keys typed into the window (with Alt or Shift held) and the shift
words that describe them, the pointer's 1-based place, its buttons and its
motion; and the 320x200 mode of `txt2`, whose dump is 320x200."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import bmp8  # noqa: E402
from modeller import ModellerRun  # noqa: E402
from tally import Tally  # noqa: E402


def main():
    tally = Tally()
    check = tally.check

    with ModellerRun(sys.argv[1]) as s:
        xdo = s.xdo
        s.send("graph :ready pop")
        check(s.wait_out(b"ready\n") is not None, "graph opens the window")
        s.focus()
        wid = s.wid
        # The window sees the pointer once it has moved inside it.
        for _ in range(20):
            xdo("mousemove", "--window", wid, "20", "20")
            time.sleep(0.1)
            s.send("mmotion :mm pops pop")
            if s.wait_out(b"mm ") is not None and s.wait_out(b"\n") == b"y":
                break
        xdo("mousemove", "--window", wid, "100", "50")
        # Wait until the window has seen the pointer arrive (a loaded
        # machine may take a while); mousexy does not count as motion.
        for _ in range(40):
            time.sleep(0.1)
            s.send("mousexy pops pops :m0 pop")
            if s.wait_out(b"m0\n") == b"51 101 ":
                break
        s.send("mousexy pops pops mmotion pops mmotion pops :m1 pop")
        got = s.wait_out(b"m1\n")
        check(got == b"51 101 y n ", "mousexy pushes x+1 then y+1; mmotion sees the move once",
              repr(got))
        xdo("mousemove", "--window", wid, "300", "200")
        time.sleep(0.3)
        s.send("mmotion pops mousexy pops pops :m2 pop")
        got = s.wait_out(b"m2\n")
        check(got == b"y 201 301 ", "a second move", repr(got))
        xdo("mousedown", "1")
        time.sleep(0.3)
        s.send("mouseclick pops mouseclickr pops :b1 pop")
        got1 = s.wait_out(b"b1\n")
        xdo("mouseup", "1")
        xdo("mousedown", "3")
        time.sleep(0.3)
        s.send("mouseclick pops mouseclickr pops :b3 pop")
        got3 = s.wait_out(b"b3\n")
        xdo("mouseup", "3")
        check(got1 == b"y n " and got3 == b"n y ",
              "mouseclick and mouseclickr follow the buttons", repr((got1, got3)))

        # A key typed into the window while `key` waits, with Alt held.
        s.send(":k1 pop key pops keynum pops fkeynum pops fkeyalt pops fkeyctrl pops "
               "fkeyshift pops :k2 pop")
        s.wait_out(b"k1\n")
        time.sleep(0.3)
        # `key` and `keynum` each read one Alt+X. The shift words describe
        # the flags at the moment a key is read, so the modifier stays down
        # until the program has read its keys, as a hand holds it.
        xdo("keydown", "--window", wid, "alt")
        xdo("key", "--window", wid, "x")
        xdo("key", "--window", wid, "x")
        got = s.wait_out(b"k2\n")
        xdo("keyup", "--window", wid, "alt")
        check(got == b"\0 0 24 y n n ",
              "Alt+X: key gives character 0, keynum 0, fkeynum its scan code, fkeyalt y",
              repr(got))
        s.send(":k3 pop key pops fkeyshift pops fkeynum pops :k4 pop")
        s.wait_out(b"k3\n")
        time.sleep(0.3)
        xdo("keydown", "--window", wid, "shift")
        xdo("key", "--window", wid, "a")
        got = s.wait_out(b"k4\n")
        xdo("keyup", "--window", wid, "shift")
        check(got == b"A y 1 ", "Shift+A: key gives A and fkeyshift y", repr(got))
        s.send(":k5 pop keytouch pops key pops :k6 pop\nz")
        s.wait_out(b"k5\n")
        got = s.wait_out(b"k6\n")
        check(got == b"y z ", "keytouch sees a byte of stdin in graphics mode, key reads it",
              repr(got))

        s.send("txt2 9 9 5 putpixel :t2 screenbmp :t2done pop")
        s.wait_out(b"t2done\n")
        path = os.path.join(s.folder, "t2.BMP")
        b = bmp8.Bmp8(path) if os.path.exists(path) else None
        check(b is not None and (b.width, b.height) == (320, 200) and b.pixel(8, 8) == 5,
              "txt2 sets the 320x200 mode, in which the words draw",
              b and f"{b.width}x{b.height}")
        code = s.finish("txt")
        check(code == 0, "the run ends normally", repr(s.session.err[-300:]))
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

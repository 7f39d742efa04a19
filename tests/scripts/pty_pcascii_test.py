#!/usr/bin/env python3
"""The PC character table on a terminal: every code shows as one CP437
glyph, control codes included, so no entry moves the cursor or starts an
escape sequence and the table arrives as one intact row of entries."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pty_startup_test import run_on_pty  # noqa: E402

# Codes 0..31 and 127 as the PC shows them; 128..255 from the codec.
LOW = ("\u0020\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640\u266a\u266b\u263c"
       "\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc")


def glyph(c):
    if c < 32:
        return LOW[c]
    if c == 127:
        return "\u2302"
    return bytes([c]).decode("cp437")


def main():
    binary = sys.argv[1]
    failures = 0
    passed = 0

    def check(ok, what, detail=""):
        nonlocal failures, passed
        if ok:
            print(f"ok   {what}")
            passed += 1
        else:
            print(f"FAIL {what} {detail}")
            failures += 1

    status, out = run_on_pty(binary, b"", typed_after=b"pcascii\rbye\r")
    text = out.decode("utf-8", errors="replace")
    head = "BACKSPACE: 8   "
    tail = "Different w/wo TOLMARIN"
    start = text.find(head)
    end = text.find(tail)
    check(status == 0 and start >= 0 and end > start, "the table is printed between its lines",
          f"status {status}, output {out[-400:]!r}")
    if start < 0 or end < start:
        print(f"{passed} passed, {failures + 1} failed")
        return 1
    table = text[start + len(head):end].strip("\r\n")
    want = "".join(f" {c}&{glyph(c)}" for c in range(256) if c not in (7, 8, 10, 13, 32))
    check(table == want, "every entry is its code, an ampersand and its glyph, in one row",
          f"\n got  {table[:200]!r}\n want {want[:200]!r}")
    for code, sign in ((1, "\u263a"), (2, "\u263b"), (3, "\u2665"), (26, "\u2192"), (27, "\u2190"),
                       (28, "\u221f"), (127, "\u2302")):
        check(f" {code}&{sign} " in table, f"code {code} shows as {sign}")
    raw = out[out.find(head.encode()):out.find(tail.encode())]
    check(not any(b in raw for b in (b"\x1b", b"\t", b"\x0b", b"\x0c", b"\x00")),
          "no control byte reaches the terminal inside the table")
    print(f"{passed} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The README's first session, typed line by line into one run under Xvfb:
each row's line must print exactly the row's text (the words that print
leave trailing blanks, which a table cell cannot show), the circle must be
on the screen, and Esc in the modeller's window must bring the prompt back.
The table is read from the README itself, so the two cannot drift apart."""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "harness"))
from bmp8 import Bmp8  # noqa: E402
from modeller import ModellerRun, wait_for_file  # noqa: E402
from tally import Tally  # noqa: E402

README = os.path.join(HERE, "..", "..", "README.md")
SYNC = ":first-session-sync pop"
SYNC_OUT = b"first-session-sync\n"


def cell_code(cell):
    """The text of the cell's leading `code` span ('' when it starts with
    "nothing"), with the table's escaped bars put back."""
    cell = cell.strip()
    if cell.startswith("nothing"):
        return ""
    m = re.match(r"`((?:[^`])*)`", cell)
    if not m:
        raise SystemExit(f"README first session: a cell that is neither code nor 'nothing': {cell!r}")
    return m.group(1).replace("\\|", "|")


def session_rows():
    text = open(README, encoding="utf-8").read()
    part = text.split("## A first session", 1)[1].split("\n## ", 1)[0]
    rows = []
    for line in part.splitlines():
        if not line.startswith("| `"):
            continue
        cells = re.split(r"(?<!\\)\|", line)[1:-1]
        rows.append((cell_code(cells[0]), cell_code(cells[1])))
    return rows


def printed(raw):
    """What a line printed, its lines' trailing blanks and blank lines dropped."""
    lines = [ln.rstrip() for ln in raw.decode("latin-1").split("\n")]
    return "\n".join(ln for ln in lines if ln)


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check
    rows = session_rows()
    check(len(rows) >= 8, "the README's first session has its rows", len(rows))
    with ModellerRun(binary) as m:
        banner = m.wait_out(b"HI ", 20)
        check(banner == b"", "the run greets with HI", banner)
        for typed, want in rows:
            if typed == "bye":
                status = m.finish(typed)
                check(status == 0, "bye ends the run with status 0", status)
                check(printed(m.session.out) == want, f"{typed!r} prints {want!r}",
                      m.session.out)
                continue
            if typed == "triang":
                # The marker waits in the line already read while the modeller
                # runs, so it comes only once Esc in the window has been taken.
                m.send(f"{typed} {SYNC}")
                if check(m.ready(), "triang opens the modeller"):
                    m.keys("Escape")
            else:
                m.send(typed)
                m.send(SYNC)
            got = m.wait_out(SYNC_OUT, 30)
            if not check(got is not None, f"{typed!r} runs and the prompt answers"):
                break
            check(printed(got) == want, f"{typed!r} prints {want!r}", got)
            if typed.startswith("graph"):
                # The circle of radius 100 about (512, 384) in colour 14; the
                # words count the screen's columns and rows from 1.
                shot = os.path.join(m.folder, "first.BMP")
                m.send(":first screenbmp")
                if check(wait_for_file(shot), "the screen can be dumped"):
                    img = Bmp8(shot)
                    on = [img.rows[383][611], img.rows[383][411], img.rows[283][511],
                          img.rows[483][511]]
                    check(on == [14] * 4, "the circle is drawn in colour 14", on)
                    check(img.rows[383][511] == 0, "its inside stays black", img.rows[383][511])
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

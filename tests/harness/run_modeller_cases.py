#!/usr/bin/env python3
"""Runs one file of modeller cases against the tarnel88 binary under Xvfb:
    run_modeller_cases.py BINARY tests/modeller_cases/NAME.case

The cases of one file share one modeller run (entered with `triang` unless
the file says otherwise), one after another. Each case starts with a line
"=== name" and has sections:

    === Ctrl-E reverses the triangles of the selection
    --- mesh            a TRI file loaded with "&Get back, maybe" (Alt-M g);
                        without it the case goes on with the mesh, the
                        selection and the settings the case before left
    --- keys            what is typed, in order: on each line blank-separated
                        key names as xdotool knows them ("Tab", "Return",
                        "o"), with held modifiers joined by "+" ("ctrl+e",
                        "shift+Tab", "alt+m"); a line "click X Y [BUTTON]"
                        clicks at (X, Y) of the window, "pause SECONDS" waits
    --- pixels          after the keys, the screen dump (Ctrl-Z) read by
                        palette index, one check a line: "X Y N" (the index
                        at (X, Y) is N), "X Y !N" (it is not N), "X Y visible"
                        (its colour in the dump's palette is not black)
    --- undo            after the keys (and the pixels), the undo file that
                        Ctrl-W then Enter on the meld dialog writes, exactly
    --- undo SECTION    or only the lines of one of its sections
                        ("vertices", "triangles", "selected", "marked")

Ctrl-W writes the undo file only while the mesh has triangles, and after
writing it melds the vertices that share a place (the dialog's epsilon is 0
unless a case moved its slider): a later case without a mesh section sees
that. A header line "enter: WORDS" before the first case replaces `triang`.
Lines starting with "#" outside sections and inside "keys" and "pixels" are
comments; empty lines at the end of a section are dropped. Front pane pixels: a vertex (x, y) shows at
(191 + x, 191 - y) on the 1024x768 layout, the top pane's (x, z) at
(191 + x, 576 + z), the side pane's (z, y) at (576 + z, 191 - y).
"""

import os
import shlex
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from modeller import MODIFIER_HOLD, ModellerRun, px, undo_sections  # noqa: E402
from pcx import read_pcx_palette  # noqa: E402
from tally import Tally  # noqa: E402


def parse(path):
    enter = "triang"
    cases, case, section = [], None, None
    with open(path) as f:
        lines = f.read().split("\n")
    for line in lines:
        if line.startswith("=== "):
            case = {"name": line[4:].strip(), "sections": {}}
            cases.append(case)
            section = None
        elif line.startswith("--- ") and case is not None:
            section = line[4:].strip()
            case["sections"][section] = []
        elif section is not None:
            case["sections"][section].append(line)
        elif line.startswith("enter:") and case is None:
            enter = line[len("enter:"):].strip()
        elif line.strip() and not line.startswith("#"):
            raise SystemExit(f"{path}: a line outside any section: {line!r}")
    for case in cases:
        for body in case["sections"].values():
            while body and not body[-1].strip():
                body.pop()
    return enter, cases


def press(m, token):
    *mods, key = token.split("+")
    for mod in mods:
        m.xdo("keydown", mod)
    m.xdo("key", key)
    if mods:
        time.sleep(MODIFIER_HOLD)
    for mod in reversed(mods):
        m.xdo("keyup", mod)
    time.sleep(0.3 if not mods else 0.5)


def type_keys(m, lines):
    for line in lines:
        words = shlex.split(line)
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "click":
            m.click(int(words[1]), int(words[2]), int(words[3]) if len(words) > 3 else 1)
        elif words[0] == "pause":
            time.sleep(float(words[1]))
        else:
            for token in words:
                press(m, token)


def check_pixels(m, lines, check, name):
    img = m.snap()
    palette = read_pcx_palette(m.dump) if img[0] else None
    for line in lines:
        if not line.strip() or line.startswith("#"):
            continue
        x, y, want = line.split()
        got = px(img, int(x), int(y))
        if want == "visible":
            ok = got is not None and palette is not None and palette[got] != (0, 0, 0)
        elif want.startswith("!"):
            ok = got is not None and got != int(want[1:])
        else:
            ok = got == int(want)
        check(ok, f"{name}: pixel ({x}, {y}) {want}", f"got {got}")


def main():
    binary, path = sys.argv[1], sys.argv[2]
    enter, cases = parse(path)
    tally = Tally()
    check = tally.check
    with ModellerRun(binary) as m:
        m.send(enter)
        if not check(m.ready(), f"'{enter}' opens the modeller"):
            sys.exit(tally.finish())
        for case in cases:
            name, sections = case["name"], case["sections"]
            if "mesh" in sections:
                m.load_mesh("\n".join(sections["mesh"]) + "\n")
            type_keys(m, sections.get("keys", []))
            if "pixels" in sections:
                check_pixels(m, sections["pixels"], check, name)
            undo_checks = [s for s in sections if s == "undo" or s.startswith("undo ")]
            if undo_checks:
                text = m.save_undo()
                for s in undo_checks:
                    want = sections[s]
                    if s == "undo":
                        got = text.rstrip("\n").split("\n") if text is not None else None
                    else:
                        got = undo_sections(text).get(s[5:].strip(), []) if text else None
                    check(got == want, f"{name}: {s}", f"got {got}")
    sys.exit(tally.finish())


if __name__ == "__main__":
    main()

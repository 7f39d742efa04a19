#!/usr/bin/env python3
"""The platform greeting (`mirvax`, `keldo`, `keldovan`): while `qq` is on
(as after start-up) it shows the about text with its program and runs none
of its sounds; after `qqoff` it plays one tune, runs the greeting, say and
voice programs, and leaves the acknowledgement on. Each stand-in notes its
name in ran.log. Missing, the sounds are passed over without a word; only
the about text's program is reported."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import FreshRoot  # noqa: E402
from tally import Tally  # noqa: E402

TUNES = [f"tones{n}.bat" for n in range(1, 15)] + ["tovra.bat"]
LOGGED = 'echo "$(basename "$0" | tr A-Z a-z)$(for a in "$@"; do printf " %s" "$a"; done)' \
         ' in ${PWD##*/}" >> "$TARNEL88_ROOT/ran.log"\n'


def run(binary, script, with_stand_ins):
    with FreshRoot(seed="3") as r:
        if with_stand_ins:
            k = "KELDO/KELDOVAN/"
            for tune in TUNES:
                r.stand_in(k + "tones/" + tune, LOGGED)
            for name in ("vorlik", "greeting.sh", "say.sh", "greetvoice.sh", "where.sh"):
                r.stand_in(k + name, LOGGED)
            for name in [f"voice{n}.sh" for n in range(1, 11)] + ["snd.sh"]:
                r.stand_in(k + name, 'echo ack >> "$TARNEL88_ROOT/ran.log"\n')
        result = r.run(binary, script)
        log = r.read("ran.log")
        return result, log.decode().splitlines() if log else []


def main():
    binary = sys.argv[1]
    tally = Tally()
    check = tally.check

    r, ran = run(binary, b"}cd \\YOURTEXT} veskcode mirvax :where run\n", True)
    check(r.returncode == 0 and ran == ["vorlik in KELDOVAN", "where.sh in KELDOVAN"],
          "with qq on only the about program runs, in the platform folder", ran)

    r, ran = run(binary, b"qqoff\nkeldovan\n:x pop\n", True)
    tunes = [line for line in ran if line.split()[0] in TUNES]
    check(len(tunes) == 1 and tunes[0].endswith(" in tones"),
          "after qqoff one tune plays in the tones folder", ran)
    after_tune = ran[ran.index(tunes[0]) + 1:] if tunes else []
    check(after_tune[:4] == ["greeting.sh in KELDOVAN", "vorlik in KELDOVAN",
                             "say.sh Welcome in KELDOVAN", "greetvoice.sh in KELDOVAN"],
          "then the greeting, the about program, say and voice run", ran)
    check(after_tune[4:5] == ["ack"], "the acknowledgement sounds again afterwards", ran)

    r, ran = run(binary, b"qqoff\nmirvax\n:x pop\n", False)
    out = r.stdout.decode("latin-1")
    check(r.returncode == 0 and out.count("Bad command or file name") == 1
          and "Invalid directory" not in out and out.endswith("x\n"),
          "missing, the sounds say nothing; the about program is reported", out[:120])
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Graphics mode under Xvfb and the ways the library would end the run:
Ctrl+Alt+End in the modeller is an ordinary chord (the modeller answers on
and the live mesh is kept); SIGTERM and SIGQUIT sent to fresh runs just as
their window opens end every run by that signal, never by an abort, with
the terminal given back (line mode, echo, the terminal's own look)."""

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
import xvfb  # noqa: E402
from fresh_root import FreshRoot  # noqa: E402
from modeller import ModellerRun  # noqa: E402
from pty_session import PtySession, cooked  # noqa: E402
from tally import Tally  # noqa: E402

MESH = ("vertices:\n0 0 0\n50 0 0\n0 50 0\n60 50 0\n"
        "triangles:\n0 1 2\n2 1 3\nselected:\n0\n")
RESET_LOOK = b"\x1b[0m\x1b[?25h\x1b[0 q"
# (signal, runs)
SIGNAL_RUNS = ((signal.SIGTERM, 20), (signal.SIGQUIT, 10))


def chord_in_the_modeller(check, binary):
    with ModellerRun(binary) as m:
        m.send("triang :back pop")
        check(m.ready(), "triang runs the dialog")
        m.load_mesh(MESH)
        m.xdo("keydown", "ctrl", "alt")
        m.xdo("key", "End")
        m.xdo("keyup", "ctrl", "alt")
        check(m.sync(), "after Ctrl+Alt+End the modeller still answers (Ctrl-Z dumps the screen)",
              m.session.err[-200:])
        check(m.undo_section("triangles") == ["0 1 2", "2 1 3"],
              "the live mesh is still there (Ctrl-W saves it)")
        if not check(m.session.proc.poll() is None, "the run goes on",
                     m.session.proc.returncode):
            return
        m.keys("Escape", pause=0)
        check(m.wait_out("back\n") is not None, "Esc returns to the prompt")
        status = m.finish("bye")
        check(status == 0, "Esc and bye end the run normally", status)


def window_open(display):
    r = subprocess.run(["xdotool", "search", "--name", "^TARNEL88$"], capture_output=True,
                       env=dict(os.environ, DISPLAY=display))
    return bool(r.stdout.split())


def signals_in_graphics_mode(check, binary):
    with FreshRoot() as r, xvfb.Xvfb() as display:
        env = dict(r.env, DISPLAY=display, TERM="xterm")
        for sig, runs in SIGNAL_RUNS:
            statuses, wrong_terminal = {}, []
            for _ in range(runs):
                with PtySession([binary], env, r.work) as s:
                    s.expect(b"HI ")
                    s.send(b"graph\r")
                    xvfb.wait_for(lambda: window_open(display), 20)
                    s.proc.send_signal(sig)
                    status = s.wait(20)
                    statuses[status] = statuses.get(status, 0) + 1
                    if not (cooked(s.modes()) and s.settle(0.2).endswith(RESET_LOOK)):
                        wrong_terminal.append(status)
            name = signal.Signals(sig).name
            check(statuses == {-sig: runs},
                  f"{name} ends each of {runs} runs in graphics mode by {name}", statuses)
            check(not wrong_terminal, f"{name} gives the terminal back each time", wrong_terminal)


def main():
    binary = os.path.abspath(sys.argv[1])
    tally = Tally()
    chord_in_the_modeller(tally.check, binary)
    signals_in_graphics_mode(tally.check, binary)
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

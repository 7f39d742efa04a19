#!/usr/bin/env python3
"""The terminal on every way out of the program and through a stop: a shell
with job control (bash and dash) starts the program on a pty; the solid
cursor is set; Ctrl-Z gives the terminal back as the shell had it (line
mode, echo, CR read as NL, the default cursor shape) before the shell's
prompt; `fg` takes raw mode back, draws the screen again and sets the solid
cursor again; a typed line shows once; `xo` gives the terminal back with the
default cursor shape. Started on a pty directly, `xo`, `bye` and SIGTERM
each leave the terminal as it was, the default cursor shape sent last."""

import os
import shutil
import signal
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "harness"))
from fresh_root import FreshRoot  # noqa: E402
from pty_session import PtySession, cooked, raw, stty_flags  # noqa: E402
from tally import Tally  # noqa: E402

PROMPT = b"T88SH$ "
SOLID = b"\x1b[2 q"
DEFAULT_SHAPE = b"\x1b[0 q"
SHELLS = (
    ("bash", ["bash", "--norc", "--noprofile", "-i"]),
    ("dash", ["dash", "-i"]),
)


def last_shape(data):
    """The last cursor shape sequence in `data` (None when there is none)."""
    at = {seq: data.rfind(seq) for seq in (SOLID, DEFAULT_SHAPE)}
    best = max(at, key=at.get)
    return best if at[best] >= 0 else None


def shell_modes(s):
    """`stty -a` typed into the shell: its flags, or None when the shell did
    not run the line."""
    s.send(b"stty -a\r")
    got = s.expect(PROMPT, 5)
    if got is None:
        return None
    return stty_flags(got.decode(errors="replace"))


def through_a_shell(check, binary, env, work, name, argv):
    env = dict(env, PS1=PROMPT.decode())
    env.pop("ENV", None)
    with PtySession(argv, env, work) as s:
        check(s.expect(PROMPT) is not None, f"{name}: the shell's prompt")
        s.send(binary.encode() + b"\r")
        check(s.expect(b"HI ") is not None, f"{name}: the program starts at its prompt")
        s.send(b"solidcursor 12345 pop\r")
        got = s.expect(b"12345")
        check(got is not None and SOLID in got, f"{name}: solidcursor sets the solid cursor")
        s.settle()

        s.send(b"\x1a")
        got = s.expect(PROMPT)
        check(got is not None and last_shape(got) == DEFAULT_SHAPE,
              f"{name}: Ctrl-Z sends the default cursor shape before the shell's prompt",
              repr(got))
        flags = shell_modes(s)
        check(flags is not None and cooked(flags),
              f"{name}: while stopped, `stty -a` in the shell shows line mode and echo",
              flags if flags is None else {k: flags.get(k) for k in ("icanon", "echo", "icrnl")})
        if flags is None:
            # The shell reads no lines: the rest cannot be driven.
            return

        s.send(b"fg\r")
        got = s.expect(b"12345", 5)
        check(got is not None, f"{name}: fg draws the program's screen again")
        got = (got or b"") + s.settle(0.5)
        check(last_shape(got) == SOLID, f"{name}: fg sets the solid cursor again", repr(got))
        flags = s.modes()
        check(raw(flags), f"{name}: after fg the program has its raw mode back",
              {k: flags.get(k) for k in ("icanon", "echo", "icrnl")})

        s.send(b"777 pop\r")
        got = s.expect(b"777\r\n", 5)
        got = (got or b"") + s.settle()
        # The line editor draws its cursor glyph (a blank for the solid
        # cursor) and steps back over it after each key it echoes.
        shown = got.replace(b" \x08", b"")
        check(shown.count(b"777 pop") == 1, f"{name}: a typed line shows once", repr(got))

        s.send(b"xo\r")
        got = s.expect(PROMPT)
        check(got is not None and last_shape(got) == DEFAULT_SHAPE,
              f"{name}: xo sends the default cursor shape", repr(got))
        flags = shell_modes(s)
        check(flags is not None and cooked(flags),
              f"{name}: after xo `stty -a` shows line mode and echo")
        s.send(b"exit\r")


def ways_out(check, binary, env, work):
    """(what, the line typed after the solid cursor, a signal sent, the status)"""
    cases = (
        ("xo", b"xo\r", None, 0),
        ("bye", b"bye\r", None, 0),
        ("SIGTERM", None, signal.SIGTERM, -signal.SIGTERM),
    )
    for what, line, sig, status in cases:
        with PtySession([binary], env, work) as s:
            s.expect(b"HI ")
            s.send(b"solidcursor 1 pop\r")
            s.expect(b"1\r\n")
            s.settle()
            if line:
                s.send(line)
            else:
                s.proc.send_signal(sig)
            got_status = s.wait()
            tail = s.settle()
            check(got_status == status and last_shape(tail) == DEFAULT_SHAPE,
                  f"{what} ends the run with the default cursor shape sent last",
                  f"status {got_status}, {tail[-80:]!r}")
            flags = s.modes()
            check(cooked(flags), f"{what} leaves the terminal in line mode with echo",
                  {k: flags.get(k) for k in ("icanon", "echo", "icrnl")})


def main():
    binary = os.path.abspath(sys.argv[1])
    tally = Tally()
    with FreshRoot() as r:
        env = dict(r.env, TERM="xterm")
        for name, argv in SHELLS:
            if not shutil.which(argv[0]):
                tally.check(False, f"{name} is installed")
                continue
            through_a_shell(tally.check, binary, env, r.work, name, argv)
        ways_out(tally.check, binary, env, r.work)
    return tally.finish()


if __name__ == "__main__":
    sys.exit(main())

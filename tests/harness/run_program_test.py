#!/usr/bin/env python3
"""Runs one program-test file against the tarnel88 binary.

A test file holds cases. Each case starts with a line "=== name" and has
optional header lines, then sections:

    === bye prints its lines
    args: prog q7            (split like a shell line; quotes keep blanks)
    env: NAME=value          (any number)
    display: xvfb            (run under xvfb-run; default: no display)
    chmod: YOURTEXT 777      (a mode, octal, set under the root before the run)
    fsize: 64                (the run's file-size limit in bytes, RLIMIT_FSIZE)
    --- file KELDO/KELDOVAN/prog.TXT    (made under the platform root first)
    --- startfile prog.TXT   (made in the folder the program starts in)
    --- stdin                (what is piped in; the pipe ends after it)
    --- stdout               (what must be printed, exactly)
    --- stderr               (what must go to stderr, exactly; $ROOT, $WORK
                              stand for the case's folders)
    --- expect KELDO/KELDOVAN/out.txt   (a file that must exist afterwards)
    --- status               (the exit status, 0 when not given)

A section's text is its lines, each ended by a newline. A section header
ending in " -n" drops the last newline, for output that ends mid-line.
Inside a section a leading backslash is dropped, so "\\=== x" stands for a
line "=== x" (and "\\\\" for a line starting with one backslash).
Lines starting with "#" before the first case are comments. One empty line
before a "===" line separates the cases and is not part of the section.
"""

import os
import shlex
import shutil
import subprocess
import sys
import tempfile

from fresh_root import copy_skeleton, file_size_limit


def parse(path):
    cases = []
    case = None
    section = None
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()

    def close_section():
        nonlocal section
        if section is not None:
            kind, arg, strip, body = section
            text = b"".join(line + b"\n" for line in body)
            if strip and text.endswith(b"\n"):
                text = text[:-1]
            case["sections"].append((kind, arg, text))
        section = None

    for raw in lines:
        if raw.startswith(b"=== "):
            # One empty line before a case header only separates the cases.
            if section is not None and section[3] and section[3][-1] == b"":
                section[3].pop()
            close_section()
            case = {"name": raw[4:].decode(), "args": [], "env": {}, "display": None,
                    "chmod": [], "fsize": None, "sections": []}
            cases.append(case)
            continue
        if case is None:
            continue
        if raw.startswith(b"--- "):
            close_section()
            head = raw[4:].decode()
            strip = head.endswith(" -n")
            if strip:
                head = head[:-3]
            parts = head.split(None, 1)
            section = (parts[0], parts[1] if len(parts) > 1 else "", strip, [])
            continue
        if section is not None:
            # A leading backslash escapes a line that would read as a header
            # ("=== ", "--- ") or that starts with a backslash itself.
            section[3].append(raw[1:] if raw.startswith(b"\\") else raw)
            continue
        text = raw.decode()
        if text.startswith("args:"):
            case["args"] = shlex.split(text[5:])
        elif text.startswith("env:"):
            k, _, v = text[4:].strip().partition("=")
            case["env"][k] = v
        elif text.startswith("chmod:"):
            rel, mode = text[6:].split()
            case["chmod"].append((rel, int(mode, 8)))
        elif text.startswith("fsize:"):
            case["fsize"] = int(text[6:])
        elif text.startswith("display:"):
            case["display"] = text[8:].strip()
        elif text.strip():
            raise SystemExit(f"{path}: unexpected line in case {case['name']!r}: {text!r}")
    close_section()
    return cases


def show(b):
    return b.decode("latin-1").replace("\r", "\\r")


def run_case(binary, case):
    work = tempfile.mkdtemp(prefix="t88-")
    try:
        root = os.path.join(work, "root")
        start = os.path.join(work, "start")
        os.makedirs(start)
        copy_skeleton(root)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
        env.update({"TARNEL88_ROOT": root, "TARNEL88_SEED": "1", "HOME": work})
        for k, v in case["env"].items():
            env[k] = v.replace("$WORK", work).replace("$ROOT", root)
        stdin = b""
        want_out = None
        want_err = None
        want_status = 0
        expects = []
        for kind, arg, text in case["sections"]:
            if kind == "stdin":
                stdin = text
            elif kind == "stdout":
                want_out = text
            elif kind == "stderr":
                want_err = text.replace(b"$WORK", work.encode()).replace(b"$ROOT", root.encode())
            elif kind == "status":
                want_status = int(text.strip() or "0")
            elif kind in ("file", "startfile"):
                base = root if kind == "file" else start
                p = os.path.join(base, arg)
                os.makedirs(os.path.dirname(p), exist_ok=True)
                with open(p, "wb") as f:
                    f.write(text)
                # Stand-in programs get their execute bit (only such files
                # are run); any case of the extension, as DOS names go.
                if arg.lower().endswith((".sh", ".bat")) or "/bin/" in arg:
                    os.chmod(p, 0o755)
            elif kind == "expect":
                expects.append((arg, text))
            else:
                return f"unknown section {kind!r}"
        for rel, mode in case["chmod"]:
            os.chmod(os.path.join(root, rel), mode)
        cmd = [binary] + case["args"]
        if case["display"] == "xvfb":
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + cmd
        try:
            proc = subprocess.run(cmd, input=stdin, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, cwd=start, env=env, timeout=60,
                                  preexec_fn=file_size_limit(case["fsize"]))
        except subprocess.TimeoutExpired:
            return "timed out after 60 s"
        problems = []
        if want_out is not None and proc.stdout != want_out:
            problems.append("stdout differs\n--- wanted\n" + show(want_out) +
                            "\n--- got\n" + show(proc.stdout))
        if want_err is not None and proc.stderr != want_err:
            problems.append("stderr differs\n--- wanted\n" + show(want_err) +
                            "\n--- got\n" + show(proc.stderr))
        if proc.returncode != want_status:
            problems.append(f"exit status {proc.returncode}, wanted {want_status}\n"
                            f"stderr: {show(proc.stderr)}")
        for name, text in expects:
            p = os.path.join(root, name)
            try:
                with open(p, "rb") as f:
                    got = f.read()
            except OSError:
                problems.append(f"file {name} was not written")
                continue
            if got != text:
                problems.append(f"file {name} differs\n--- wanted\n{show(text)}\n--- got\n{show(got)}")
        return "\n".join(problems) or None
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    binary, path = sys.argv[1], sys.argv[2]
    cases = parse(path)
    passed = failed = 0
    for case in cases:
        problem = run_case(binary, case)
        if problem:
            failed += 1
            print(f"FAIL {case['name']}\n{problem}\n")
        else:
            passed += 1
            print(f"ok   {case['name']}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not cases else 0


if __name__ == "__main__":
    sys.exit(main())

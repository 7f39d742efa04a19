"""One run of the binary under a private Xvfb, driven as a user would: its
stdin a pipe, a platform root copied from the skeleton, the window found and
focused, keys and clicks sent with xdotool; for the modeller the screen read
back from "dump.pcx" (Ctrl-Z) and the mesh from "undotri.txt" (Ctrl-W,
Enter).

    with ModellerRun(binary) as m:
        m.send("triang")
        m.ready()                 # "MODELLER READY" on stderr, then focus
        m.load_mesh(MESH)         # Alt-M g on "undotri.txt"
        m.ctrl("e")
        tris = m.undo_section("triangles")
        img = m.snap()            # palette indexes: px(img, x, y)

Keys typed on stdin (m.session.send_bytes) are taken in their order, but
not in one order with the window's: m.sync_typed() waits for those typed
so far. Programs that open the window without the modeller (graph) call focus()
once their own marker has come on stdout (wait_out). An alert of the
modeller says "ALERT: " and its first line on stderr once it takes keys.
ModellerRun(binary, file_size_limit=N) runs the binary (and nothing else)
with RLIMIT_FSIZE at N bytes.
"""

import os
import shutil
import subprocess
import tempfile
import threading
import time

import xvfb
from fresh_root import copy_skeleton, file_size_limit as file_size_limit_of
from pcx import px, read_pcx  # noqa: F401  (px is re-exported for the scripts)

READY = b"MODELLER READY\n"
CTRL_Z = b"\x1a"
# How long a modifier stays down after the key it goes with.
MODIFIER_HOLD = 0.15


class Session:
    """The binary with stdin a pipe; stdout and stderr gathered by threads."""

    def __init__(self, binary, env, cwd, file_size_limit=None):
        self.proc = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, cwd=cwd, env=env,
                                     preexec_fn=file_size_limit_of(file_size_limit))
        self.out = b""
        self.err = b""
        self.lock = threading.Lock()
        self.readers = [threading.Thread(target=self._read, args=(which,), daemon=True)
                        for which in ("out", "err")]
        for reader in self.readers:
            reader.start()

    def _read(self, which):
        stream = self.proc.stdout if which == "out" else self.proc.stderr
        while True:
            b = stream.read1(4096)
            if not b:
                return
            with self.lock:
                setattr(self, which, getattr(self, which) + b)

    def send(self, line):
        self.send_bytes(line.encode() + b"\n")

    def send_bytes(self, data):
        self.proc.stdin.write(data)
        self.proc.stdin.flush()

    def wait(self, which, marker, seconds=20.0):
        """What came before `marker` on stdout ("out") or stderr ("err"), which
        is consumed with it; None when it did not come in time."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            with self.lock:
                buf = getattr(self, which)
                i = buf.find(marker)
                if i >= 0:
                    setattr(self, which, buf[i + len(marker):])
                    return buf[:i]
            time.sleep(0.05)
        return None

    def stop(self):
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait(timeout=10)


class ModellerRun:
    def __init__(self, binary, extra_env=None, file_size_limit=None):
        self.binary = os.path.abspath(binary)
        self.extra_env = extra_env or {}
        self.file_size_limit = file_size_limit
        self.work = None
        self.display = None
        self.session = None
        self.wid = ""

    # -- set-up -----------------------------------------------------------
    def __enter__(self):
        self.work = tempfile.mkdtemp(prefix="t88m-")
        self.root = os.path.join(self.work, "root")
        copy_skeleton(self.root)
        self.folder = os.path.join(self.root, "KELDO", "KELDOVAN")
        self.dump = os.path.join(self.folder, "dump.pcx")
        self.undo = os.path.join(self.folder, "undotri.txt")
        self._xvfb = xvfb.Xvfb()
        self.display = self._xvfb.__enter__()
        self.xenv = dict(os.environ, DISPLAY=self.display)
        env = dict(self.xenv, TARNEL88_ROOT=self.root, TARNEL88_MODELLER_READY="1",
                   **self.extra_env)
        try:
            # The session runs in the scratch folder: a relative binary
            # path is taken from where the test started.
            self.session = Session(os.path.abspath(self.binary), env, self.work,
                                   self.file_size_limit)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.session:
            self.session.stop()
        self._xvfb.__exit__(*exc)
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def send(self, line):
        self.session.send(line)

    def finish(self, line, seconds=30):
        """Sends the last line, ends stdin and waits for the run to end and
        for all it wrote to be gathered: its exit status."""
        self.session.send(line)
        self.session.proc.stdin.close()
        status = self.session.proc.wait(timeout=seconds)
        for reader in self.session.readers:
            reader.join(timeout=seconds)
        return status

    def wait_out(self, marker, seconds=20.0):
        return self.session.wait("out", marker if isinstance(marker, bytes) else marker.encode(),
                                 seconds)

    def ready(self, seconds=20.0, marker=READY):
        """Waits for the dialog's ready line, then focuses the window and
        parks the pointer over the panel, away from the panes."""
        got = self.session.wait("err", marker, seconds)
        if got is None:
            return False
        self.focus()
        return True

    def focus(self):
        wid = subprocess.run(["xdotool", "search", "--name", "^TARNEL88$"], env=self.xenv,
                             capture_output=True).stdout.split()
        self.wid = wid[0].decode() if wid else ""
        if self.wid:
            self.xdo("windowfocus", "--sync", self.wid)
            self.xdo("mousemove", "--window", self.wid, "1000", "740")
        time.sleep(0.5)

    # -- input --------------------------------------------------------------
    def xdo(self, *args):
        subprocess.run(["xdotool", *args], env=self.xenv, capture_output=True, timeout=20)

    def keys(self, *names, pause=0.3):
        for k in names:
            self.xdo("key", k)
            time.sleep(pause)

    def type(self, text, pause=0.3):
        self.xdo("type", "--delay", "50", text)
        time.sleep(pause)

    def _held(self, modifier, key, pause):
        # The program reads the shift flags when it takes the key, so the
        # modifier stays down a moment after the key, as a hand holds it.
        self.xdo("keydown", modifier)
        self.xdo("key", key)
        time.sleep(MODIFIER_HOLD)
        self.xdo("keyup", modifier)
        time.sleep(pause)

    def ctrl(self, key, pause=0.3):
        self._held("ctrl", key, pause)

    def alt(self, key, pause=0.5):
        self._held("alt", key, pause)

    def move(self, x, y, pause=0.2):
        """The pointer to (x, y) of the window."""
        self.xdo("mousemove", "--window", self.wid, str(x), str(y))
        time.sleep(pause)

    def click(self, x, y, button=1, pause=0.5, hold=0.1):
        """A press held a moment: Allegro polls the button state, and
        xdotool's own click can come and go between two polls."""
        self.move(x, y, 0.2)
        self.xdo("mousedown", str(button))
        time.sleep(hold)
        self.xdo("mouseup", str(button))
        time.sleep(pause)

    # -- what the modeller shows and writes ---------------------------------
    def snap(self):
        """Ctrl-Z, then the dump read by palette index (0, 0, [] if none came)."""
        if os.path.exists(self.dump):
            os.remove(self.dump)
        self.ctrl("z")
        if not wait_for_file(self.dump):
            return (0, 0, [])
        return read_pcx(self.dump)

    def write_mesh(self, text, name="undotri.txt"):
        with open(os.path.join(self.folder, name), "w") as f:
            f.write(text)

    def sync(self):
        """Waits until the dialog has handled every key sent so far: the keys
        are taken in order, so the dump of a Ctrl-Z sent now comes after
        them. False when no dump came."""
        return self.snap()[0] != 0

    def sync_typed(self):
        """Waits until the dialogs have handled every key sent on stdin so far
        (the window's keys and stdin's are not taken in one order): the
        dump of a Ctrl-Z typed after them comes once they are taken. False
        when no dump came."""
        if os.path.exists(self.dump):
            os.remove(self.dump)
        self.session.send_bytes(CTRL_Z)
        return wait_for_file(self.dump)

    def load_mesh(self, text):
        """The mesh in "undotri.txt" loaded with "&Get back, maybe" (Alt-M g);
        the file is removed once it has been read, so a later save is seen."""
        self.write_mesh(text)
        self.alt("m")
        self.keys("g")
        self.sync()
        os.remove(self.undo)

    def save_undo(self):
        """Ctrl-W, then Enter on the meld dialog: the undo file's text, or None."""
        if os.path.exists(self.undo):
            os.remove(self.undo)
        self.ctrl("w", pause=1.0)
        self.xdo("key", "Return")
        if not wait_for_file(self.undo):
            return None
        with open(self.undo) as f:
            return f.read()

    def undo_section(self, name, text=None):
        """The lines of one section ("vertices", "triangles", "selected") of
        the undo file, written anew by save_undo() unless `text` is given."""
        if text is None:
            text = self.save_undo()
        return undo_sections(text).get(name) if text is not None else None


def undo_sections(text):
    """The undo file's sections as lists of lines, by name."""
    sections, current = {}, None
    for line in text.split("\n"):
        if line.endswith(":") and " " not in line:
            current = line[:-1]
            sections[current] = []
        elif line and current is not None:
            sections[current].append(line)
    return sections


def wait_for_file(path, seconds=5.0, settle=0.3):
    """True once `path` exists (and a moment more so it is complete)."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if os.path.exists(path):
            time.sleep(settle)
            return True
        time.sleep(0.1)
    return False

"""A fresh platform root for one run of the binary: `with FreshRoot() as r:`
gives r.work (the folder the run starts in, removed afterwards), r.root (a
copy of the skeleton tree inside it), r.env (no display, the root, a fixed
seed) and r.run(binary, stdin)."""

import os
import resource
import shutil
import subprocess
import tempfile

SKELETON = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "root")


def copy_skeleton(dest):
    """The skeleton tree copied to `dest`, nothing in it writable by group or
    others: the program refuses the programs of folders others can write
    into, and a checkout made under a loose umask would otherwise pass its
    modes on."""
    shutil.copytree(SKELETON, dest)
    for folder, dirs, files in os.walk(dest):
        for name in [folder] + [os.path.join(folder, f) for f in files]:
            mode = os.lstat(name).st_mode
            os.chmod(name, mode & ~0o022)


def file_size_limit(limit):
    """A preexec_fn that gives the started program a file-size limit of
    `limit` bytes (RLIMIT_FSIZE); None, and so no limit, when it is None."""
    if limit is None:
        return None

    def set_limit():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

    return set_limit


class FreshRoot:
    def __init__(self, seed="1"):
        self.seed = seed

    def __enter__(self):
        self.work = tempfile.mkdtemp(prefix="t88r-")
        self.root = os.path.join(self.work, "root")
        copy_skeleton(self.root)
        self.env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
        self.env.update({"TARNEL88_ROOT": self.root, "TARNEL88_SEED": self.seed,
                         "HOME": self.work})
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.work, ignore_errors=True)

    def path(self, rel):
        return os.path.join(self.root, rel)

    def stand_in(self, rel, body):
        """An executable file under the root."""
        p = self.path(rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as f:
            f.write(body)
        os.chmod(p, 0o755)

    def read(self, rel):
        """A file's bytes under the root, None when it is not there."""
        p = self.path(rel)
        return open(p, "rb").read() if os.path.exists(p) else None

    def run(self, binary, stdin):
        return subprocess.run([binary], input=stdin, capture_output=True, cwd=self.work,
                              env=self.env, timeout=60)

#!/usr/bin/env python3
"""The polygon triangulation beside earcut 3 on the same seeded polygons:
star-shaped outlines of 10^3, 10^4 and 10^5 points, each without holes and
with n/100 small star holes, and rectilinear combs; whole-number coordinates
within 10^6. Each side times only the triangulation (a warm-up, then the best
of three); one checker tests both outputs.

    bench/triangulate_vs_earcut.py BUILD/bench/triangulate_polygons

earcut is the version pinned in bench/package.json and its lock file,
installed into bench/ with `npm ci` when it is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    ours = os.path.abspath(sys.argv[1])
    if not os.path.exists(os.path.join(HERE, "node_modules", "earcut", "package.json")):
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=HERE, check=True)
    work = tempfile.mkdtemp(prefix="t88tri-")
    try:
        subprocess.run([ours, "write", work], check=True)
        subprocess.run(["node", os.path.join(HERE, "earcut_run.mjs"), work], cwd=HERE, check=True)
        return subprocess.run([ours, "check", work]).returncode
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())

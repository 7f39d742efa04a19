#!/usr/bin/env python3
"""Checks the include directions between the program's folders.

host/ is the only road to the operating system and includes no other
folder of the project; modeller/mesh/ includes only host/ (and itself);
core/ includes host/ and the mesh globals it clears; words/ and platform/
include core/ and host/ (and themselves); modeller/ui/ may include any.
Outside host/ no source includes the operating system's own headers.
Each exception below is one include of one file, with its reason.

No file in modeller/mesh/ saves the undo file or refreshes a view: the
commands in modeller/ui/ do (the undo file's own reader and writer,
tri_files, and the hooks' declaration, modeller_hooks, name them).

A file that binds words with DataWordBinding (words the performer calls
without their return cell pushed) names neither the return stack nor
performingaddress nor a way to perform another word, and includes only the
headers of the data stacks, texts and numbers, and calls no word's procedure.

Usage: check_layering.py SOURCE_DIR. Prints every break of the rule and
exits 1 when there is one.
"""

import os
import re
import sys

# The folders checked, and the folders each may include.
ALLOWED = {
    "host": {"host"},
    "modeller/mesh": {"host", "modeller/mesh"},
    "core": {"core", "host"},
    "words": {"words", "core", "host"},
    "platform": {"platform", "core", "host"},
    "modeller/ui": {"host", "core", "words", "platform", "modeller/mesh", "modeller/ui"},
}

# Project includes allowed beyond the folder rule: (file, or folder ending
# in "/", include, reason).
EXCEPTIONS = [
    ("core/", "modeller/mesh/mesh_globals.h",
     "the reset clears the live mesh, the selection and the drawing mode"),
    ("platform/graphics_setup.cpp", "modeller/mesh/mesh_globals.h",
     "entering graphics mode makes the modeller run its set-up again (onthemarket)"),
]

# The operating system's headers: behind host/ functions everywhere else.
SYSTEM_HEADERS = {"unistd.h", "dirent.h", "sys/stat.h", "fcntl.h", "sys/mman.h", "signal.h",
                  "csignal", "spawn.h", "sys/wait.h", "termios.h", "pwd.h", "poll.h",
                  "sys/statvfs.h"}

SYSTEM_EXCEPTIONS = [
    ("core/address_space.cpp", "sys/mman.h", "the program's 32-bit arena is one mapping"),
    ("core/startup.cpp", "signal.h", "start-up catches and then blocks SIGINT"),
    ("modeller/ui/modeller_startup.cpp", "csignal",
     "the modeller's set-up catches and blocks SIGINT as start-up does"),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(rel):
    for f in sorted(ALLOWED, key=len, reverse=True):
        if rel.startswith(f + "/"):
            return f
    return None


def project_folder(include):
    """The checked folder an include names, or None for another header."""
    for f in sorted(ALLOWED, key=len, reverse=True):
        if include.startswith(f + "/"):
            return f
    if include.startswith("modeller/"):
        return "modeller/ui"  # a modeller header outside mesh/ is the ui's
    return None


def excepted(table, rel, include):
    for pattern, inc, _reason in table:
        if inc != include:
            continue
        if pattern == rel or (pattern.endswith("/") and rel.startswith(pattern)):
            return True
    return False


# What a file of words on the data stacks alone may include and may not name.
DATA_WORD_INCLUDES = {"core/stacks.h", "core/text.h", "core/word_registry.h", "core/word_forms.h",
                      "core/address_space.h", "words/numbers/cell_stacks.h",
                      "core/int32_arith.h", "words/numbers/stack_words.h"}
DATA_WORD_FORBIDDEN = re.compile(
    r"\b(returnstack|returnstackptr|performingaddress|performwarp|perform_from_main_loop|"
    r"minichichi|keldovan_performer|tantra14)\b")


def check_data_words(rel, text):
    """The breaks of the data-word rule in one file that uses DataWordBinding."""
    breaks = []
    own_header = os.path.splitext(rel)[0] + ".h"
    for lineno, line in enumerate(text.splitlines(), 1):
        where = f"{rel}:{lineno}"
        m = INCLUDE.match(line)
        if m:
            kind, include = m.groups()
            if kind == '"' and include not in DATA_WORD_INCLUDES and include != own_header:
                breaks.append(f"{where}: a file of data words may not include \"{include}\"")
            continue
        code = line.split("//", 1)[0]
        f = DATA_WORD_FORBIDDEN.search(code)
        if f:
            breaks.append(f"{where}: a file of data words names {f.group(1)}")
        call = re.search(r"(?<!void )\b(RIDEREVUR\w+)\(\)", code)
        if call:
            breaks.append(f"{where}: a file of data words calls another word's {call.group(1)}")
    return breaks


# What only a command does: the undo save, and the refreshes of the views
# (the hooks' refresh fields and the front end's refresh routines).
UNDO_SAVE = re.compile(r'\bsave_undo\s*\(|\bkUndoFileName\b|"undotri\.txt"')
VIEW_REFRESH = re.compile(
    r"\b(update_numbers|redraw_constructions|showalltheitems|redraw_3d_pane|redraw_from_pane4|"
    r"refresh_views|render_3d_pane|showalllondon)\b")
MESH_WORKER_OWNERS = {
    "modeller/mesh/tri_files.cpp": UNDO_SAVE, "modeller/mesh/tri_files.h": UNDO_SAVE,
    "modeller/mesh/modeller_hooks.cpp": VIEW_REFRESH,
    "modeller/mesh/modeller_hooks.h": VIEW_REFRESH,
}


def check_mesh_worker(rel, text):
    """The undo saves and view refreshes in one file of modeller/mesh/."""
    breaks = []
    for lineno, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        for rule, what in ((UNDO_SAVE, "saves the undo file"), (VIEW_REFRESH, "refreshes a view")):
            if MESH_WORKER_OWNERS.get(rel) is rule:
                continue
            m = rule.search(code)
            if m:
                breaks.append(f"{rel}:{lineno}: a mesh worker {what} ({m.group(0).rstrip('( ')}): "
                              "the command in modeller/ui/ does")
    return breaks


def check(source_dir):
    breaks = []
    for top in ("host", "core", "words", "platform", "modeller"):
        for dirpath, _dirs, files in os.walk(os.path.join(source_dir, top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                rel = os.path.relpath(path, source_dir).replace(os.sep, "/")
                own = folder_of(rel)
                if own is None:
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                if "DataWordBinding" in text and not rel.startswith("core/word_registry"):
                    breaks.extend(check_data_words(rel, text))
                if own == "modeller/mesh":
                    breaks.extend(check_mesh_worker(rel, text))
                for lineno, line in enumerate(text.splitlines(), 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, include = m.groups()
                    where = f"{rel}:{lineno}"
                    if kind == "<":
                        if (own != "host" and include in SYSTEM_HEADERS
                                and not excepted(SYSTEM_EXCEPTIONS, rel, include)):
                            breaks.append(f"{where}: <{include}> outside host/: "
                                          "use a host/ function")
                        continue
                    target = project_folder(include)
                    if target is None or target in ALLOWED[own]:
                        continue
                    if excepted(EXCEPTIONS, rel, include):
                        continue
                    breaks.append(f"{where}: {own}/ may not include \"{include}\"")
    return breaks


def main():
    breaks = check(sys.argv[1] if len(sys.argv) > 1 else ".")
    for b in breaks:
        print(b)
    print(f"{len(breaks)} layering break(s)")
    return 1 if breaks else 0


if __name__ == "__main__":
    sys.exit(main())

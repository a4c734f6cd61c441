#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own.

The program's folders stand in one ordered stack, from the platform layers up to
the shell; a folder may include its own headers and those of the folders before
it, never those of a folder after it. No certificate includes another
certificate's headers (the ITE certificate is ite/ as a whole). Filtro, the
second program, includes none of them and none includes it. A source folder the
stack does not name is reported too, so a new folder is given its place.
"""
import re
import sys
from pathlib import Path

# Bottom first.
STACK = (
    "platform",
    "core",
    "database",
    "widgets",
    "masterdata",
    "certificates/common",
    "ite/store",
    "ite/legacy",
    "calc/thermal_store",
    "calc/thermal",
    "calc/solar_heating",
    "ite/wizard",
    "certificates/maintenance",
    "certificates/petroleum",
    "certificates/refrigeration",
    "certificates/ite7",
    "reports",
    "projects",
    "online",
    "shell",
)
APART = "filtro"
# Folders whose sub-folders stand in the stack one by one.
SPLIT = ("calc", "certificates", "ite")
# Top folders that hold no program source.
NOT_SOURCE = {"tests", "bench", "fuzz", "cmake", "scripts", "data", "rpt", "build"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def folder_of(path):
    """The stack's folder (or filtro) a path lies in; for a path in a folder
    the stack does not name, that folder with a leading '?'; None for a path
    outside the program's source (a test, a header of no folder)."""
    parts = path.split("/")
    top = parts[0]
    if len(parts) < 2 or top in NOT_SOURCE or top.startswith("."):
        return None
    if top in SPLIT:
        name = "/".join(parts[:2]) if len(parts) > 2 else top
    else:
        name = top
    return name if name in STACK or name == APART else "?" + name


def certificate_of(folder):
    if folder.startswith("ite/"):
        return "ite"
    if folder.startswith("certificates/") and folder != "certificates/common":
        return folder
    return None


def check(root, rel, included):
    """Why the source rel may not include that header, or None. A header of no
    folder of the program's (a library's) is not looked at."""
    own, other = folder_of(rel), folder_of(included)
    if other is None or other == own:
        return None
    if other.startswith("?"):
        return f"{other[1:]}/ has no place in the stack" if (root / included).is_file() else None
    if APART in (own, other):
        return "filtro shares nothing with Vorlu"
    if STACK.index(other) > STACK.index(own):
        return f"{own}/ stands below {other}/"
    mine, theirs = certificate_of(own), certificate_of(other)
    if mine and theirs and mine != theirs:
        return "one certificate includes another"
    return None


def sources(root):
    for top in sorted(root.iterdir()):
        if not top.is_dir() or top.name in NOT_SOURCE or top.name.startswith("."):
            continue
        if (top / "CMakeCache.txt").exists():  # a build folder
            continue
        for source in sorted(top.rglob("*")):
            if source.suffix in SUFFIXES and source.is_file():
                yield source


def violations(root):
    found = []
    for source in sources(root):
        rel = source.relative_to(root).as_posix()
        own = folder_of(rel)
        if own is None:
            continue
        if own.startswith("?"):
            found.append(f"{rel}: {own[1:]}/ has no place in the stack")
            continue
        text = source.read_text(encoding="utf-8", errors="replace")
        for included in INCLUDE.findall(text):
            reason = check(root, rel, included)
            if reason:
                found.append(f"{rel}: {included} ({reason})")
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the stack of folders", file=sys.stderr)
        return 1
    print("stack of folders kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

The lower layers (platform, database, shell, masterdata) never include a header
of the certificates, the calculations, the project list, the reports or the
online services; no certificate includes another certificate's folder.
shell/main.cpp, where the program is put together, is the one exception.
"""
import re
import sys
from pathlib import Path

LOWER = ("platform", "database", "shell", "masterdata")
UPPER = ("ite", "calc", "certificates", "projects", "reports", "online")
EXEMPT = {"shell/main.cpp"}
SHARED_CERTIFICATE_CODE = "certificates/common"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}


def certificate_of(path):
    """The certificate folder a path lies in, or None."""
    parts = path.split("/")
    if parts[0] == "ite":
        return "ite"
    if parts[0] == "certificates" and len(parts) > 2:
        folder = "certificates/" + parts[1]
        return None if folder == SHARED_CERTIFICATE_CODE else folder
    return None


def violations(root):
    found = []
    for top in LOWER + UPPER:
        base = root / top
        if not base.is_dir():
            continue
        for source in sorted(base.rglob("*")):
            if source.suffix not in SUFFIXES or not source.is_file():
                continue
            rel = source.relative_to(root).as_posix()
            if rel in EXEMPT:
                continue
            text = source.read_text(encoding="utf-8", errors="replace")
            own = certificate_of(rel)
            for included in INCLUDE.findall(text):
                first = included.split("/")[0]
                if top in LOWER and first in UPPER:
                    found.append(f"{rel}: {included} (a lower layer includes an upper one)")
                elif own and certificate_of(included) not in (None, own):
                    found.append(f"{rel}: {included} (one certificate includes another)")
    return found


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the layering", file=sys.stderr)
        return 1
    print("layering kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())

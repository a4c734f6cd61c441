#!/usr/bin/python3
"""Runs make_reference_data.py again into a fresh folder and checks that it
writes data/reference/ byte for byte. Usage: reference_data_rerun.py REPOSITORY"""

import filecmp
import os
import subprocess
import sys
import tempfile


def main():
    repo = sys.argv[1]
    shipped = os.path.join(repo, "data", "reference")
    script = os.path.join(repo, "database", "tools", "make_reference_data.py")
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, script, os.path.join(shipped, "sources"), out],
                       check=True, stdout=subprocess.DEVNULL)
        written = sorted(f for f in os.listdir(out))
        kept = sorted(f for f in os.listdir(shipped) if f.endswith(".csv"))
        if written != kept:
            print("written %s, shipped %s" % (written, kept))
            return 1
        differing = [f for f in written if not filecmp.cmp(os.path.join(out, f), os.path.join(shipped, f), shallow=False)]
        for f in differing:
            print("%s differs from the shipped file" % f)
        return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())

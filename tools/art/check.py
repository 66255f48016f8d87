"""Fails when assets/ does not hold what the art scripts write: regenerates every file into a
temporary folder and compares them byte for byte with assets/.

    python3 tools/art/check.py [--assets DIR]

DIR defaults to the repository's assets/.

Each file that differs or is missing is named, and so is a .json file in assets/ that no script
writes and that is not one of build.HAND_WRITTEN (a file left behind by a script that no longer
writes it, or a new hand-written one to add to that list). Exit status 1 when any is found.
The cure is usually `python3 tools/art/build.py`, or a fix to the script whose output changed.
"""

import argparse
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import build  # noqa: E402
from artlib import ASSETS  # noqa: E402


def first_difference(a, b):
    """The line number where two texts first differ."""
    lines_a, lines_b = a.splitlines(), b.splitlines()
    for i, (x, y) in enumerate(zip(lines_a, lines_b), start=1):
        if x != y:
            return i
    return min(len(lines_a), len(lines_b)) + 1


def problems(assets):
    with tempfile.TemporaryDirectory(prefix="art-check-") as out:
        build.build(out)
        generated = sorted(os.listdir(out))
        found = []
        for name in generated:
            here = os.path.join(assets, name)
            if not os.path.isfile(here):
                found.append("%s: missing (the art scripts write it)" % here)
                continue
            with open(here, "rb") as f:
                have = f.read()
            with open(os.path.join(out, name), "rb") as f:
                want = f.read()
            if have != want:
                line = first_difference(have.decode("utf-8", "replace"), want.decode("utf-8"))
                found.append("%s:%d: differs from what the art scripts write" % (here, line))
    for name in sorted(os.listdir(assets)):
        if (name.endswith(".json") and name not in generated
                and name not in build.HAND_WRITTEN):
            found.append("%s: no art script writes it and it is not listed as hand-written"
                         % os.path.join(assets, name))
    return generated, found


def main():
    parser = argparse.ArgumentParser(description="Compares assets/ with what the art scripts "
                                                 "write.")
    parser.add_argument("--assets", default=ASSETS, metavar="DIR",
                        help="the folder to check (default: %(default)s)")
    assets = parser.parse_args().assets
    generated, found = problems(assets)
    for problem in found:
        print(problem)
    if found:
        print("art check: %d problem(s); python3 tools/art/build.py rewrites the generated files"
              % len(found))
        return 1
    print("art check: the %d generated files in %s match their scripts" % (len(generated), assets))
    return 0


if __name__ == "__main__":
    sys.exit(main())

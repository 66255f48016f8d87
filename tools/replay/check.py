"""Fails when a generated replay script in tests/replay/game is not what
tools/replay/write_walkthroughs.py writes now from the routes: one line per such file, exit 1.
"""

import os
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the tree free of caches

import walkthrough  # noqa: E402


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    stale = []
    written = set()
    with tempfile.TemporaryDirectory() as tmp:
        for route in walkthrough.routes().values():
            for name in walkthrough.write(route, tmp):
                written.add(name)
                committed = os.path.join(walkthrough.GAME_SCRIPTS, name)
                if not os.path.exists(committed):
                    stale.append("tests/replay/game/%s is missing" % name)
                elif read(committed) != read(os.path.join(tmp, name)):
                    stale.append("tests/replay/game/%s differs from what the routes give" % name)
    # A script that says it was written by the tool, from a route that no longer writes it.
    mark = ("# Written by " + walkthrough.WRITER).encode()
    for name in sorted(os.listdir(walkthrough.GAME_SCRIPTS)):
        if name.endswith(".replay") and name not in written:
            if any(line.startswith(mark) for line in
                   read(os.path.join(walkthrough.GAME_SCRIPTS, name)).splitlines()):
                stale.append("tests/replay/game/%s is written by no route" % name)
    for line in stale:
        print(line)
    if stale:
        print("after changing a route or tools/replay/walkthrough.py, run "
              "python3 %s and look at the diff" % walkthrough.WRITER)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

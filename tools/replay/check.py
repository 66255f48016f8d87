"""Fails when a generated replay script in tests/replay/game or tests/replay/monkey is not what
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


def stale_in(folder, texts):
    """What is wrong with the scripts the routes write into `folder` (a path under the repo)."""
    stale = []
    written = set()
    committed_dir = os.path.join(walkthrough.REPO, folder)
    with tempfile.TemporaryDirectory() as tmp:
        for route in walkthrough.routes().values():
            for name in walkthrough.write(route, tmp, texts):
                written.add(name)
                committed = os.path.join(committed_dir, name)
                if not os.path.exists(committed):
                    stale.append("%s/%s is missing" % (folder, name))
                elif read(committed) != read(os.path.join(tmp, name)):
                    stale.append("%s/%s differs from what the routes give" % (folder, name))
    # A script that says it was written by the tool, from a route that no longer writes it.
    mark = ("# Written by " + walkthrough.WRITER).encode()
    names = os.listdir(committed_dir) if os.path.isdir(committed_dir) else []
    for name in sorted(names):
        if name.endswith(".replay") and name not in written:
            if any(line.startswith(mark) for line in
                   read(os.path.join(committed_dir, name)).splitlines()):
                stale.append("%s/%s is written by no route" % (folder, name))
    return stale


def main():
    stale = (stale_in("tests/replay/game", walkthrough.scripts) +
             stale_in("tests/replay/monkey", walkthrough.prefixes))
    for line in stale:
        print(line)
    if stale:
        print("after changing a route or tools/replay/walkthrough.py, run "
              "python3 %s and look at the diff" % walkthrough.WRITER)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

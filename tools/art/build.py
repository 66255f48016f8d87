"""Writes every generated art file: the build(out) of each script in tools/art/level<n>/, level
by level. Run from the repository root:

    python3 tools/art/build.py [--out DIR]

DIR defaults to the repository's assets/. The other files there (HAND_WRITTEN: the shell's own
screens and the chrome every level shares) are edited by hand. check.py tells whether assets/
holds what these scripts write.
"""

import importlib
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from artlib import main  # noqa: E402

HAND_WRITTEN = ("chrome.json", "root.json", "shell.json")


def scripts():
    """The modules of the art scripts, level 1 first, each level's in name order."""
    levels = [d for d in os.listdir(HERE) if re.fullmatch(r"level[0-9]+", d)]
    for level in sorted(levels, key=lambda d: int(d[len("level"):])):
        for name in sorted(os.listdir(os.path.join(HERE, level))):
            if name.endswith(".py") and name != "__init__.py":
                module = importlib.import_module("%s.%s" % (level, name[:-len(".py")]))
                if hasattr(module, "build"):
                    yield module


def build(out):
    for module in scripts():
        module.build(out)


if __name__ == "__main__":
    main(build, "Writes every generated art file.")

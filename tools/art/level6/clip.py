"""Writes assets/level6.json: level 6 in placeholders until its rooms are built.

    Level6Clip       the level clip, three scenes
    Level6Scene<k>   scene k and its spots, 8, 10 and 6 of them
    Level6Windows    one inspection window
    Level6Panel      the inventory panel, a slot for each of the 20 items

They carry the names, frames and labels the level's code goes by, so that the level can be
played through before its art exists.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403

SPOTS = [8, 10, 6]  # in scenes 1 to 3
WINDOWS = 1
ITEMS = 20


def build(out):
    write_art(os.path.join(out, "level6.json"),
              placeholder_level(6, SPOTS, WINDOWS, ITEMS))


if __name__ == "__main__":
    main(build)

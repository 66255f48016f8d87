"""Writes assets/level4.json: level 4 in placeholders until its rooms are built.

    Level4Clip       the level clip, three scenes
    Level4Scene<k>   scene k and its spots, 9, 11 and 8 of them
    Level4Windows    three inspection windows
    Level4Panel      the inventory panel, a slot for each of the 31 items

They carry the names, frames and labels the level's code goes by, so that the level can be
played through before its art exists.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403

SPOTS = [9, 11, 8]  # in scenes 1 to 3
WINDOWS = 3
ITEMS = 31


def build(out):
    write_art(os.path.join(out, "level4.json"),
              placeholder_level(4, SPOTS, WINDOWS, ITEMS))


if __name__ == "__main__":
    main(build)

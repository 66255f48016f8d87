"""Writes assets/level2.json: level 2 in placeholders until its rooms are built.

    Level2Clip       the level clip, five scenes
    Level2Scene<k>   scene k and its spots, 5, 5, 6, 6 and 4 of them
    Level2Windows    six inspection windows
    Level2Panel      the inventory panel, a slot for each of the 30 items

They carry the names, frames and labels the level's code goes by, so that the level can be
played through before its art exists.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403

SPOTS = [5, 5, 6, 6, 4]  # in scenes 1 to 5
WINDOWS = 6
ITEMS = 30


def build(out):
    write_art(os.path.join(out, "level2.json"),
              placeholder_level(2, SPOTS, WINDOWS, ITEMS))


if __name__ == "__main__":
    main(build)

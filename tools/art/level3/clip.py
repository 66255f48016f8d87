"""Writes assets/level3.json: level 3 in placeholders until its rooms are built.

    Level3Clip       the level clip, three scenes
    Level3Scene<k>   scene k and its spots, 6, 3 and 5 of them
    Level3Windows    three inspection windows
    Level3Panel      the inventory panel, a slot for each of the 17 items

They carry the names, frames and labels the level's code goes by, so that the level can be
played through before its art exists.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403

SPOTS = [6, 3, 5]  # in scenes 1 to 3
WINDOWS = 3
ITEMS = 17


def build(out):
    write_art(os.path.join(out, "level3.json"),
              placeholder_level(3, SPOTS, WINDOWS, ITEMS))


if __name__ == "__main__":
    main(build)

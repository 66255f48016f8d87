"""Writes assets/level5.json: level 5 in placeholders until its rooms are built.

    Level5Clip       the level clip, four scenes
    Level5Scene<k>   scene k and its spots, 6, 5, 5 and 4 of them
    Level5Windows    four inspection windows
    Level5Panel      the inventory panel, a slot for each of the 30 items

They carry the names, frames and labels the level's code goes by, so that the level can be
played through before its art exists.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403

SPOTS = [6, 5, 5, 4]  # in scenes 1 to 4
WINDOWS = 4
ITEMS = 30
SLOT_ANCHOR_PITCH = 97.5  # its panel shows picked-up items further apart


def build(out):
    write_art(os.path.join(out, "level5.json"),
              placeholder_level(5, SPOTS, WINDOWS, ITEMS, pitch=SLOT_ANCHOR_PITCH))


if __name__ == "__main__":
    main(build)

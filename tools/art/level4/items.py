"""Writes assets/level4_items.json: level 4's 31 items as they lie in a view (Level4Item<n>),
their inventory slots (Level4Slot<n>: frame 1 normal, frame 2 selected) and the flying icon of
the pick-up (Level4Flying, one frame per item)."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level4.common import *  # noqa: E402,F403


def build(out):
    write_art(os.path.join(out, "level4_items.json"), item_clips(LEVEL, LEVEL4_ITEMS))


if __name__ == "__main__":
    main(build)

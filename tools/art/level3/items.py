"""Writes assets/level3_items.json: level 3's 17 items as they lie in a view (Level3Item<n>),
their inventory slots (Level3Slot<n>: frame 1 normal, frame 2 selected) and the flying icon of
the pick-up (Level3Flying, one frame per item)."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level3.common import *  # noqa: E402,F403


def build(out):
    write_art(os.path.join(out, "level3_items.json"), item_clips(LEVEL, LEVEL3_ITEMS))


if __name__ == "__main__":
    main(build)

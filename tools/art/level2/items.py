"""Writes assets/level2_items.json: level 2's 30 items as they lie in a view (Level2Item<n>),
their inventory slots (Level2Slot<n>: frame 1 normal, frame 2 selected) and the flying icon of
the pick-up (Level2Flying, one frame per item)."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403


def build(out):
    write_art(os.path.join(out, "level2_items.json"), item_clips(LEVEL, LEVEL2_ITEMS))


if __name__ == "__main__":
    main(build)

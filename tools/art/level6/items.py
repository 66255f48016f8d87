"""Writes assets/level6_items.json: level 6's 17 items as they lie in a view (Level6Item<n>),
their inventory slots (Level6Slot<n>: frame 1 normal, frame 2 selected), the flying icon of the
pick-up (Level6Flying, one frame per item) and the three slots no item ever fills."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level6.common import *  # noqa: E402,F403


def build(out):
    write_art(os.path.join(out, "level6_items.json"),
              item_clips(LEVEL, LEVEL6_ITEMS,
                         plain_slots=range(len(LEVEL6_ITEMS) + 1, SLOTS + 1)))


if __name__ == "__main__":
    main(build)

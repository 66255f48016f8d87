"""Writes assets/level5_items.json: level 5's 20 items as they lie in a view (Level5Item<n>),
their inventory slots (Level5Slot<n>: frame 1 normal, frame 2 selected) and the flying icon of
the pick-up (Level5Flying, one frame per item). The ids never offered get plain slots, so that
the strip holds one slot for each of its 30 ids."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level5.common import *  # noqa: E402,F403


def build(out):
    write_art(os.path.join(out, "level5_items.json"),
              item_clips(LEVEL, LEVEL5_ITEMS, plain_slots=NEVER_OFFERED))


if __name__ == "__main__":
    main(build)

"""Writes assets/level1.json: the level clip Level1Clip (start page, rooms 1 to 6, completion
page, and the chrome every level places) and its inventory panel Level1Panel, whose strip holds
a slot for each of the 25 items."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403

ROOMS = 6


def build(out):
    clips = {LEVEL + "Clip": level_clip(1, ROOMS, titles=["Level 1 - Room %d" % k
                                                          for k in range(1, ROOMS + 1)],
                                        flying=LEVEL + "Flying")}
    clips.update(panel_clips(1, len(LEVEL1_ITEMS), slot=LEVEL + "Slot%d"))
    write_art(os.path.join(out, "level1.json"), clips)


if __name__ == "__main__":
    main(build)

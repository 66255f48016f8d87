"""Writes assets/level4.json: the level clip Level4Clip (start page, rooms 1 to 3, completion
page, and the chrome every level places) and its inventory panel Level4Panel, whose strip holds
a slot for each of the 31 items."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level4.common import *  # noqa: E402,F403

ROOMS = 3
COLOURS = ["#3b3a46", "#2f3f45", "#403a33"]


def build(out):
    clips = {LEVEL + "Clip": level_clip(4, ROOMS, titles=["Level 4 - Room %d" % k
                                                          for k in range(1, ROOMS + 1)],
                                        colours=COLOURS, flying=LEVEL + "Flying")}
    clips.update(panel_clips(4, len(LEVEL4_ITEMS), slot=LEVEL + "Slot%d"))
    write_art(os.path.join(out, "level4.json"), clips)


if __name__ == "__main__":
    main(build)

"""Writes assets/level3.json: the level clip Level3Clip (start page, the cabin, the boat shed
and the cellar, completion page, and the chrome every level places) and its inventory panel
Level3Panel, whose strip holds a slot for each of the 17 items."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level3.common import *  # noqa: E402,F403

ROOMS = 3


def build(out):
    clips = {LEVEL + "Clip": level_clip(
        3, ROOMS, titles=["Level 3 - %s" % ROOM_NAMES[k] for k in range(1, ROOMS + 1)],
        colours=[ROOM_WALLS[k] for k in range(1, ROOMS + 1)], flying=LEVEL + "Flying")}
    clips.update(panel_clips(3, len(LEVEL3_ITEMS), slot=LEVEL + "Slot%d"))
    write_art(os.path.join(out, "level3.json"), clips)


if __name__ == "__main__":
    main(build)

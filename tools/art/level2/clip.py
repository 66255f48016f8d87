"""Writes assets/level2.json: the level clip Level2Clip (start page, rooms 1 to 5, completion
page, and the chrome every level places), its inventory panel Level2Panel, whose strip holds a
slot for each of the 30 items, and the container of its six inspection windows."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403

ROOMS = 5
WINDOWS = 6


def build(out):
    clips = {LEVEL + "Clip": level_clip(2, ROOMS, titles=["Level 2 - Room %d" % k
                                                          for k in range(1, ROOMS + 1)],
                                        flying=LEVEL + "Flying")}
    clips.update(panel_clips(2, len(LEVEL2_ITEMS), slot=LEVEL + "Slot%d"))
    clips[LEVEL + "Windows"] = windows_clip(LEVEL + "Window", WINDOWS)
    write_art(os.path.join(out, "level2.json"), clips)


if __name__ == "__main__":
    main(build)

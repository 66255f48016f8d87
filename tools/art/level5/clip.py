"""Writes assets/level5.json: the level clip Level5Clip (start page, rooms 1 to 4, completion
page, and the chrome every level places), its inventory panel Level5Panel, whose strip holds a
slot for each of the 30 items, and the container of its four inspection windows.

The strip scrolls 390 units a step, four slots at a time, so its anchors stand 97.5 apart."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level5.common import *  # noqa: E402,F403

ROOMS = 4
WINDOWS = 4
SLOTS = 30
SLOT_ANCHOR_PITCH = 97.5
TITLES = ["Level 5 - Room %d" % k for k in range(1, ROOMS + 1)]


def build(out):
    clips = {LEVEL + "Clip": level_clip(5, ROOMS, titles=TITLES, flying=LEVEL + "Flying")}
    clips.update(panel_clips(5, SLOTS, slot=LEVEL + "Slot%d", pitch=SLOT_ANCHOR_PITCH))
    clips[LEVEL + "Windows"] = windows_clip(LEVEL + "Window", WINDOWS)
    write_art(os.path.join(out, "level5.json"), clips)


if __name__ == "__main__":
    main(build)

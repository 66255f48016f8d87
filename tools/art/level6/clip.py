"""Writes assets/level6.json: the level clip Level6Clip (start page, rooms 1 to 3, completion
page, and the chrome every level places) and its inventory panel Level6Panel, whose strip holds
a slot for each of the 20 item ids."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level6.common import *  # noqa: E402,F403

ROOMS = ["The workshop", "The parlour", "The hall"]


def build(out):
    clips = {LEVEL + "Clip": level_clip(6, len(ROOMS),
                                        titles=ROOMS,
                                        colours=["#3b3530", "#2f3b45", "#3a3346"],
                                        flying=LEVEL + "Flying")}
    clips.update(panel_clips(6, SLOTS, slot=LEVEL + "Slot%d"))
    write_art(os.path.join(out, "level6.json"), clips)


if __name__ == "__main__":
    main(build)

"""Writes assets/level6_windows.json: level 6's inspection window `InWind` (Level6Windows, one
frame for its window and "empty") and what the window shows.

    in_1  Tin box  a tap lifts its lid on the oil can (item 13); the box is spent once the can
                   is taken

`InWind` stands at the room's place, so the window draws in room coordinates; its dimmed
backdrop covers the whole room, so nothing of the close-up beneath it answers while it is open.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level6.common import *  # noqa: E402,F403

P = LEVEL + "Window"
TIN = LEVEL6_ITEMS[9][1]


def tin_box():
    # a1 = 1 (shut), a2 = 2 (the tap), the lid lifting on 2..6, a3 = 7 (the oil can inside)
    shapes = window_panel("Tin box") + [
        window_line("A tin box from under the trapdoor. Its lid is only pressed on.", frames=1),
        window_line("The lid comes up...", frames=[2, 6], color=INK),
        window_line("An oil can lies inside.", frames=7, color=INK),
    ]
    # The lid swings up on its back hinge: seen from the front it rises from the box's rim and
    # shows its dark inside, the box in front of it.
    for f, t in steps(1, 7):
        h = max(round(t * 120), 24)
        lid = TIN_DARK if f > 1 else TIN
        shapes.append(rect(245, 262 - h, 380, h, fill=lid, stroke=TIN_DARK, width=4, radius=12,
                           frames=f))
    shapes += [
        rect(255, 250, 360, 190, fill=TIN, stroke=TIN_DARK, width=4, radius=12),
        rect(275, 270, 320, 150, fill=NIGHT, radius=8, frames=[2, 7]),
        rect(245, 238, 380, 24, fill=TIN, stroke=TIN_DARK, width=4, radius=12, frames=1),
    ]
    children = [
        child(P + "OpenLid", "clickmc", x=345, y=452, frames=1),
        item(13, 400, 300, frames=7),
    ]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


def build(out):
    clips = {
        P + "OpenLid": clip(shapes=button_shapes(180, 56, "Open it")),
        P + "1": tin_box(),
        P + "s": windows_clip(P, 1),
    }
    write_art(os.path.join(out, "level6_windows.json"), clips)


if __name__ == "__main__":
    main(build)

"""Writes assets/level3_windows.json: level 3's inspection window `InWind` (Level3Windows, one
frame per window and "empty") and what the three windows show.

    in_1  Tin box   its keyhole takes the small key (item 5); the lid opens on the magnet (item 7)
    in_2  Purse     its clasp opens with a tap, then the zipped pocket inside; the key card
                    (item 14) is in the pocket
    in_3  Envelope  opened with a tap; the slide (item 10) is inside

`InWind` stands at the room's place, so a window draws in room coordinates; its dimmed backdrop
covers the whole room, so nothing of the close-up beneath it answers while a window is open.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level3.common import *  # noqa: E402,F403

P = LEVEL + "Window"

TIN = LEVEL3_ITEMS[6][1]
PURSE = LEVEL3_ITEMS[13][1]
PURSE_DARK = "#6e2f48"
ENVELOPE = LEVEL3_ITEMS[9][1]


# ---- window 1: the tin box -------------------------------------------------------------------

def tin_box():
    return tin_box_window(LEVEL, ("A rusty tin box with a small keyhole in its lid.",
                                  "The small key turns and the lid lifts...", "The lid is open."),
                          TIN, child(P + "KeyholeTarget", "hitMc", x=395, y=180, frames=1), 7,
                          keyhole=True)


# ---- window 2: the purse ---------------------------------------------------------------------

def purse():
    # a1 = 1 (the clasp shut), a2 = 2 (open, a zipped pocket inside), a3 = 3 (the pocket open)
    shapes = window_panel("Purse")
    shapes += [
        window_line("A leather purse, shut with a clasp.", frames=1),
        window_line("Inside the purse: a zipped pocket.", frames=2, color=INK),
        window_line("The pocket is open.", frames=3, color=INK),
        rect(225, 200, 420, 230, fill=PURSE, stroke=PURSE_DARK, width=4, radius=28),
        # shut: the flap over the top and the clasp's two beads
        rect(225, 170, 420, 70, fill=PURSE_DARK, radius=26, frames=1),
        ellipse(413, 152, 22, 22, fill=BRASS, stroke=WOOD_DARK, width=2, frames=1),
        ellipse(435, 152, 22, 22, fill=BRASS, stroke=WOOD_DARK, width=2, frames=1),
        # open: the lining, and the pocket across it
        rect(250, 150, 370, 60, fill="#d9c6b0", radius=18, frames=[2, 3]),
        rect(270, 240, 330, 150, fill="#8a3c5a", stroke=PURSE_DARK, width=3, radius=14,
             frames=[2, 3]),
        rect(290, 250, 290, 10, fill=GREY, frames=2),
        rect(560, 244, 18, 24, fill=BRASS, radius=3, frames=2),
        rect(285, 250, 300, 120, fill=NIGHT, radius=10, frames=3),
    ]
    children = [
        child(P + "OpenClasp", "clickmc", x=335, y=452, frames=1),
        child(P + "OpenPocket", "clickmc1", x=335, y=452, frames=2),
        item(14, 400, 276, frames=3),
    ]
    return clip(frames=3, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3)), shapes=shapes,
                children=children)


# ---- window 3: the envelope ------------------------------------------------------------------

def envelope():
    return envelope_window(LEVEL, ("A sealed envelope. Something flat and stiff is inside.",
                                   "The envelope is open. A slide was inside."),
                           ENVELOPE, child(P + "OpenEnvelope", "clickmc", x=345, y=430,
                                           frames=1), 10)


def build(out):
    clips = {
        P + "KeyholeTarget": target(80, 70, "Small key"),
        P + "OpenClasp": clip(shapes=button_shapes(200, 56, "Open the clasp")),
        P + "OpenPocket": clip(shapes=button_shapes(200, 56, "Open the pocket")),
        P + "OpenEnvelope": clip(shapes=button_shapes(180, 56, "Open it")),
        P + "1": tin_box(),
        P + "2": purse(),
        P + "3": envelope(),
        P + "s": windows_clip(P, 3),
    }
    write_art(os.path.join(out, "level3_windows.json"), clips)


if __name__ == "__main__":
    main(build)

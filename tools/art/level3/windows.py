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
TIN_DARK = "#6b7682"
PURSE = LEVEL3_ITEMS[13][1]
PURSE_DARK = "#6e2f48"
ENVELOPE = LEVEL3_ITEMS[9][1]
ENVELOPE_DARK = "#b8a983"


def panel(title, frames=None):
    """The window's paper panel and its title."""
    return window_backdrop(frames) + [
        caption(title, (95, 50, 680, 44), size=32, color=INK, bold=True, frames=frames),
    ]


def line(text, frames, color=GREY):
    return caption(text, (115, 96, 640, 30), size=20, color=color, frames=frames)


# ---- window 1: the tin box -------------------------------------------------------------------

def tin_box():
    # a1 = 1 (locked), a2 = 2 (the use), the lid lifting on 2..6, a3 = 7 (the magnet inside)
    shapes = panel("Tin box")
    shapes += [
        line("A rusty tin box with a small keyhole in its lid.", frames=1),
        line("The small key turns and the lid lifts...", frames=[2, 6], color=INK),
        line("The lid is open.", frames=7, color=INK),
        rect(255, 260, 360, 190, fill=TIN, stroke=TIN_DARK, width=4, radius=12),
        rect(275, 280, 320, 150, fill=NIGHT, radius=8, frames=[2, 7]),
    ]
    for f, t in steps(1, 7):
        h = round(80 - t * 60)
        shapes.append(rect(245, 260 - h - round(t * 70), 380, h, fill=TIN, stroke=TIN_DARK,
                           width=4, radius=12, frames=f))
    shapes += [
        ellipse(423, 196, 24, 24, fill=NIGHT, frames=1),
        polygon([(429, 214), (441, 214), (446, 240), (424, 240)], fill=NIGHT, frames=1),
    ]
    children = [
        child(P + "KeyholeTarget", "hitMc", x=395, y=180, frames=1),
        item(7, 400, 320, frames=7),
    ]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


# ---- window 2: the purse ---------------------------------------------------------------------

def purse():
    # a1 = 1 (the clasp shut), a2 = 2 (open, a zipped pocket inside), a3 = 3 (the pocket open)
    shapes = panel("Purse")
    shapes += [
        line("A leather purse, shut with a clasp.", frames=1),
        line("Inside the purse: a zipped pocket.", frames=2, color=INK),
        line("The pocket is open.", frames=3, color=INK),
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
    # a1 = 1 (sealed), a2 = 2 (open, the slide)
    shapes = panel("Envelope")
    shapes += [
        line("A sealed envelope. Something flat and stiff is inside.", frames=1),
        line("The envelope is open. A slide was inside.", frames=2, color=INK),
        rect(235, 170, 400, 240, fill=ENVELOPE, stroke=ENVELOPE_DARK, width=4, radius=6),
        polygon([(235, 170), (435, 300), (635, 170)], fill=ENVELOPE_DARK, frames=1),
        ellipse(420, 285, 30, 30, fill=RED, frames=1),
        polygon([(235, 170), (435, 140), (635, 170)], fill=ENVELOPE_DARK, frames=2),
        rect(255, 190, 360, 200, fill="#d8cba8", frames=2),
    ]
    children = [
        child(P + "OpenEnvelope", "clickmc", x=345, y=430, frames=1),
        item(10, 400, 255, frames=2),
    ]
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=shapes,
                children=children)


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

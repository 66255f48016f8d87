"""Writes assets/level5_windows.json: level 5's inspection windows (what `InWind` of
Level5Windows shows on its frames 1 to 4).

    in_1  Card, left half   face down; a tap turns it over on "3 4 _ _" by a green square
    in_2  Card, right half  "_ _ 2 6" by a green square, read at a look
    in_3  Tin box           a tap opens its lid on the oil can (item 21)
    in_4  Clockwork         rusted; the oil can, used anywhere on the window, frees it and it
                            springs open on the clock hand (item 19)

`InWind` stands at the room's place, so a window draws in room coordinates; its dimmed backdrop
covers the whole room, so nothing of the close-up beneath it answers while a window is open.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level5.common import *  # noqa: E402,F403

P = LEVEL + "Window"
CARD = "#5b9e5a"
CARD_BACK = "#e8dcc0"


def half_code(digits, x, y, frames=None):
    """A half card's code: the digits it carries and a gap for the others."""
    shapes = []
    for i, d in enumerate(digits):
        shapes.append(caption(str(d) if d else "_", (x + i * 70, y, 64, 90), size=64,
                              color=INK if d else MUTED, bold=True, frames=frames))
    return shapes


# ---- window 1: the left half of the card -----------------------------------------------------

def left_card():
    # a1 = 1 (face down), a2 = 2 (turning, 2..5), a3 = 6 (its code side)
    mark = LOCK_MARKS["C"]
    shapes = window_panel("Card, left half")
    shapes += [
        window_line("Half of a torn card, lying face down.", frames=1),
        window_line("The card turns over...", frames=[2, 5], color=INK),
        window_line("On its face, by a green square: the first two digits of a code.", frames=6,
             color=INK),
        rect(245, 150, 300, 300, fill=CARD, stroke=INK, width=3, radius=10, frames=1),
        polygon([(545, 150), (575, 190), (550, 240), (580, 300), (545, 360), (560, 410),
                 (545, 450)], fill=PAPER, frames=[1, 6]),
    ]
    for f, t in steps(2, 5):
        w = max(round(300 * abs(math.cos(t * math.pi))), 8)
        shapes.append(rect(395 - w // 2, 150, w, 300, fill=CARD if t < 0.5 else CARD_BACK,
                           stroke=INK, width=3, radius=10, frames=f))
    shapes += [rect(245, 150, 300, 300, fill=CARD_BACK, stroke=INK, width=3, radius=10,
                    frames=6)]
    shapes += mark_shapes(mark, 265, 170, 60, frames=6)
    shapes += half_code([3, 4, 0, 0], 260, 280, frames=6)
    kids = [child(P + "TurnOver", "clickmc", x=345, y=468, frames=1)]
    return clip(frames=6, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 6)), shapes=shapes,
                children=kids)


# ---- window 2: the right half of the card ----------------------------------------------------

def right_card():
    mark = LOCK_MARKS["C"]
    shapes = window_panel("Card, right half")
    shapes += [
        window_line("The other half, by a green square: the last two digits.",
             frames=1, color=INK),
        rect(325, 150, 300, 300, fill=CARD_BACK, stroke=INK, width=3, radius=10),
        polygon([(325, 150), (295, 190), (320, 240), (290, 300), (325, 360), (310, 410),
                 (325, 450)], fill=PAPER),
    ]
    shapes += mark_shapes(mark, 545, 170, 60)
    shapes += half_code([0, 0, 2, 6], 340, 280)
    return clip(labels=labels_at(("a1", 1)), shapes=shapes)


# ---- window 3: the tin box -------------------------------------------------------------------

def tin_box():
    # its lid is only stiff, not locked: a tap lifts it, higher than a locked box's
    return tin_box_window(LEVEL, ("A tin box with a stiff lid.", "The lid comes off...",
                                  "Inside the box: an oil can."),
                          colour_of(10), child(P + "OpenLid", "clickmc", x=345, y=468, frames=1),
                          21, lift=90)


# ---- window 4: the clockwork, the second use of the oil can ----------------------------------

def gear_at(cx, cy, r, angle, fill, frames):
    points = []
    for i in range(24):
        a = math.radians(angle + i * 15)
        rr = r if i % 2 == 0 else r - 12
        points.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    return [polygon(points, fill=fill, stroke=INK, width=2, frames=frames),
            ellipse(cx - 12, cy - 12, 24, 24, fill=INK, frames=frames)]


def clockwork():
    # a1 = 1 (rusted), a2 = 2 (oiled, turning, 2..6), a3 = 7 (sprung open on the clock hand)
    rust = "#a0522d"
    shapes = window_panel("Clockwork")
    shapes += [
        window_line("A clockwork, rusted solid. Select the oil can, then tap it.",
             frames=1),
        window_line("Oil seeps into the gears; they start to turn...", frames=[2, 6], color=INK),
        window_line("The case springs open: a clock hand was kept inside.", frames=7, color=INK),
        rect(235, 150, 400, 300, fill=colour_of(15), stroke=INK, width=4, radius=16),
    ]
    shapes += gear_at(345, 290, 70, 0, rust, 1) + gear_at(505, 300, 56, 8, rust, 1)
    for f, t in steps(2, 6):
        shapes += gear_at(345, 290, 70, round(t * 90), BRASS, f)
        shapes += gear_at(505, 300, 56, round(8 - t * 110), BRASS, f)
    shapes += [rect(255, 170, 360, 260, fill=INSIDE, radius=10, frames=7)]
    shapes += use_caption("Oil can", 435, 462, frames=1)
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=[item_at(19, 400, 265, frames=7)])


def build(out):
    clips = {
        P + "TurnOver": clip(shapes=button_shapes(180, 56, "Turn it over")),
        P + "OpenLid": clip(shapes=button_shapes(180, 56, "Open the lid")),
        P + "1": left_card(),
        P + "2": right_card(),
        P + "3": tin_box(),
        P + "4": clockwork(),
    }
    write_art(os.path.join(out, "level5_windows.json"), clips)


if __name__ == "__main__":
    main(build)

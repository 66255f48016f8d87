"""Writes assets/level4_windows.json: level 4's inspection window `InWind` (Level4Windows, one
frame per window and "empty") and what the three windows show.

    in_1  Egg        a tap cracks it open; the small gear (item 29) inside
    in_2  Jar        the rag (item 3) wipes the grease off its lid, the oil can (item 6) frees
                     it; the chair wheel (item 5) inside
    in_3  Music box  the coin (item 10) in its slot plays it, and its drawer opens on the
                     little key (item 12)

`InWind` stands at the room's place, so a window draws in room coordinates; its dimmed backdrop
covers the whole room, so nothing of the close-up beneath it answers while a window is open.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level4.common import *  # noqa: E402,F403

P = LEVEL + "Window"


def target(name, w, h, wants):
    return P + name, clip(shapes=target_shapes(w, h, wants))


def half_egg(cx, cy, side):
    """Half of the egg, cut down its middle: the left half (side -1) or the right (side 1)."""
    points = []
    for i in range(13):
        a = math.radians(-90 + 15 * i)
        points.append((round(cx + side * 100 * math.cos(a)), round(cy + 115 * math.sin(a))))
    return points


def egg():
    # a1 = 1, a2 = 2 (cracking on 2..5), a3 = 6 (the small gear inside)
    shapes = window_panel("Egg") + [
        window_line("A heavy wooden egg. It rattles when shaken.", frames=1),
        window_line("Crack! The egg splits along its seam...", frames=[2, 5], color=INK),
        window_line("The egg is open.", frames=6, color=INK),
    ]
    shapes += [ellipse(335, 170, 200, 230, fill="#c8a070", stroke=WOOD_DARK, width=3, frames=1),
               polygon([(345, 285), (375, 265), (405, 290), (435, 265), (465, 290), (495, 265),
                        (525, 285)], stroke=WOOD_DARK, width=3, frames=1)]
    for f, t in steps(2, 6):
        gap = round(t * 80)
        shapes += [polygon(half_egg(435 - gap, 285, -1), fill="#c8a070", stroke=WOOD_DARK,
                           width=3, frames=f),
                   polygon(half_egg(435 + gap, 285, 1), fill="#c8a070", stroke=WOOD_DARK,
                           width=3, frames=f)]
    children = [child(P + "CrackButton", "clickmc", x=325, y=430, frames=1),
                item(29, 400, 250, frames=6)]
    return clip(frames=6, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 6)), shapes=shapes,
                children=children)


def jar():
    # a1 = 1 (greasy), a2 = 2 (wiping, 2..4), a3 = 5 (the lid stuck), a4 = 6 (oiling, 6..8),
    # a5 = 9 (the lid off, the wheel inside)
    shapes = window_panel("Jar") + [
        window_line("A jar with a greasy lid, too slippery to grip.", frames=1),
        window_line("The rag wipes the grease away...", frames=[2, 4], color=INK),
        window_line("The lid is clean now, but rusted stuck.", frames=5),
        window_line("A few drops of oil, and the lid turns...", frames=[6, 8], color=INK),
        window_line("The lid is off.", frames=9, color=INK),
        rect(300, 200, 270, 250, fill="#b8dcd4", stroke="#5a8a80", width=4, radius=30),
        rect(320, 230, 230, 200, fill="#8fc0b6", radius=24),
        rect(290, 160, 290, 50, fill=IRON, stroke=NIGHT, width=3, radius=8, frames=[5, 8]),
        rect(290, 160, 290, 50, fill="#6b5a3a", stroke=NIGHT, width=3, radius=8,
             frames=[1, 4]),
        caption("grease", (290, 165, 290, 40), size=18, color=PAPER, bold=True, frames=1),
        caption("rust", (290, 165, 290, 40), size=18, color=PAPER, bold=True, frames=5),
        rect(600, 170, 120, 40, fill=IRON, stroke=NIGHT, width=3, radius=8, frames=9),
    ]
    for f, t in steps(6, 8):
        shapes.append(ellipse(420, 130 + round(t * 30), 14, 20, fill=colour_of(6), frames=f))
    children = [child(P + "LidTarget", "hitMc", x=370, y=150, frames=1),
                child(P + "RustTarget", "hitMc1", x=370, y=150, frames=5),
                item(5, 400, 280, frames=9)]
    return clip(frames=9, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 5), ("a4", 6),
                                           ("a5", 9)), shapes=shapes, children=children)


def music_box():
    # a1 = 1, a2 = 2 (playing, 2..6), a3 = 7 (the drawer open, the little key)
    shapes = window_panel("Music box") + [
        window_line("A music box with a coin slot on its lid. It does not play.", frames=1),
        window_line("The coin drops in. A tune plays...", frames=[2, 6], color=INK),
        window_line("The tune ends and a little drawer slides out.", frames=7, color=INK),
        rect(250, 180, 370, 220, fill=colour_of(11), stroke=INK, width=4, radius=10),
        polygon([(250, 180), (290, 140), (580, 140), (620, 180)], fill="#5e4680", stroke=INK,
                width=4),
        rect(410, 152, 50, 10, fill=NIGHT),
        rect(300, 400, 270, 60, fill="#5e4680", stroke=INK, width=3, frames=7),
    ]
    for f, t in steps(2, 6):
        shapes.append(caption("\u266a", (300 + round(t * 220), 90 + round(40 * (f % 2)), 60,
                                          50), size=36, color=colour_of(11), bold=True,
                              frames=f))
    children = [child(P + "SlotTarget", "hitMc", x=385, y=120, frames=1),
                item(12, 400, 395, scale=0.8, frames=7)]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


def build(out):
    clips = {
        P + "CrackButton": button("Crack it open", w=220),
        P + "LidTarget": target("LidTarget", 130, 70, name_of(3))[1],
        P + "RustTarget": target("RustTarget", 130, 70, name_of(6))[1],
        P + "SlotTarget": target("SlotTarget", 100, 60, name_of(10))[1],
        P + "1": egg(),
        P + "2": jar(),
        P + "3": music_box(),
        LEVEL + "Windows": windows_clip(P, 3),
    }
    write_art(os.path.join(out, "level4_windows.json"), clips)


if __name__ == "__main__":
    main(build)

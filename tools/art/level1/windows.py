"""Writes assets/level1_windows.json: level 1's inspection window `InWind` (Level1Windows, one
frame per window and "empty") and what the three windows show.

    in_1  Tin box   its keyhole takes the small key (item 1); the lid opens on the bulb (item 22)
    in_2  Envelope  opened with a tap; a coin (item 23) is inside
    in_3  Note      it reads 6 7 8

`InWind` stands at the room's place, so a window draws in room coordinates; its dimmed backdrop
covers the whole room, so nothing of the close-up beneath it answers while a window is open.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403

P = LEVEL + "Window"

TIN = LEVEL1_ITEMS[21][1]
TIN_DARK = "#6b7682"
ENVELOPE = LEVEL1_ITEMS[9][1]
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
    # a1 = 1 (locked), a2 = 2 (the use), the lid lifting on 2..6, a3 = 7 (the bulb inside)
    shapes = panel("Tin box")
    shapes += [
        line("A small tin box with a keyhole in its lid.", frames=1),
        line("The key turns and the lid lifts...", frames=[2, 6], color=INK),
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
        level1_item(22, 400, 320, frames=7),
    ]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


# ---- window 2: the envelope ------------------------------------------------------------------

def envelope():
    # a1 = 1 (sealed), a2 = 2 (open, the coin)
    shapes = panel("Envelope")
    shapes += [
        line("A sealed envelope. Something small and hard is inside.", frames=1),
        line("The envelope is open. A coin was inside.", frames=2, color=INK),
        rect(235, 170, 400, 240, fill=ENVELOPE, stroke=ENVELOPE_DARK, width=4, radius=6),
        polygon([(235, 170), (435, 300), (635, 170)], fill=ENVELOPE_DARK, frames=1),
        ellipse(420, 285, 30, 30, fill=RED, frames=1),
        polygon([(235, 170), (435, 60 + 80), (635, 170)], fill=ENVELOPE_DARK, frames=2),
        rect(255, 190, 360, 200, fill="#d8cba8", frames=2),
    ]
    children = [
        child(P + "OpenEnvelope", "clickmc", x=345, y=430, frames=1),
        level1_item(23, 400, 255, frames=2),
    ]
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=shapes,
                children=children)


# ---- window 3: the note ----------------------------------------------------------------------

def folded_note():
    shapes = panel("Note")
    shapes += [
        line("A folded note. Three numbers are written on it.", frames=1),
        rect(245, 150, 380, 300, fill="#fffdf5", stroke=MUTED, width=3),
        rect(245, 298, 380, 2, fill=MUTED),
    ]
    shapes += [caption(str(d), (265 + i * 115, 200, 110, 130), size=96, color=INK, bold=True)
               for i, d in enumerate([6, 7, 8])]
    return clip(labels=labels_at(("a1", 1)), shapes=shapes)


def build(out):
    clips = {
        P + "KeyholeTarget": target(80, 70, "Small key"),
        P + "OpenEnvelope": clip(shapes=button_shapes(180, 56, "Open it")),
        P + "1": tin_box(),
        P + "2": envelope(),
        P + "3": folded_note(),
        P + "s": windows_clip(P, 3),
    }
    write_art(os.path.join(out, "level1_windows.json"), clips)


if __name__ == "__main__":
    main(build)

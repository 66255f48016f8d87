"""The inspection windows' looks: the paper panel with its title and the line under it, and the
two windows several levels show, a tin box whose lid lifts on what it holds and a sealed
envelope.

A window draws in room coordinates (InWind stands at the room's place); `opener` is the child
that opens it (a use target as `hitMc` or a button as `clickmc`, placed on frame 1), `reward`
the number of the level's item found inside.
"""

from .items import item_child
from .shapes import (GREY, INK, NIGHT, RED, caption, clip, ellipse, labels_at, polygon, rect,
                     steps, window_backdrop)

TIN_DARK = "#6b7682"
ENVELOPE_DARK = "#b8a983"


def window_panel(title, frames=None):
    """The window's paper panel and its title."""
    return window_backdrop(frames) + [
        caption(title, (95, 50, 680, 44), size=32, color=INK, bold=True, frames=frames),
    ]


def window_line(text, frames, color=GREY):
    """The line under a window's title, per state."""
    return caption(text, (115, 96, 640, 30), size=20, color=color, frames=frames)


def tin_box_window(level, lines, tin, opener, reward, lift=70, keyhole=False):
    """A tin box: "a1" (1) shut, "a2" (2) the lid lifting `lift` units on 2..6, "a3" (7) open
    on the reward. `lines` are the lines before, while and after; `keyhole` draws one in the
    lid while it is shut."""
    before, using, done = lines
    shapes = window_panel("Tin box") + [
        window_line(before, frames=1),
        window_line(using, frames=[2, 6], color=INK),
        window_line(done, frames=7, color=INK),
        rect(255, 260, 360, 190, fill=tin, stroke=TIN_DARK, width=4, radius=12),
        rect(275, 280, 320, 150, fill=NIGHT, radius=8, frames=[2, 7]),
    ]
    for f, t in steps(1, 7):
        h = round(80 - t * 60)
        shapes.append(rect(245, 260 - h - round(t * lift), 380, h, fill=tin, stroke=TIN_DARK,
                           width=4, radius=12, frames=f))
    if keyhole:
        shapes += [
            ellipse(423, 196, 24, 24, fill=NIGHT, frames=1),
            polygon([(429, 214), (441, 214), (446, 240), (424, 240)], fill=NIGHT, frames=1),
        ]
    children = [opener, item_child(level, reward, 400, 320, frames=7)]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


def envelope_window(level, lines, paper, opener, reward):
    """A sealed envelope: "a1" (1) sealed, "a2" (2) open, the reward lying in it. `lines` are
    the lines before and after."""
    before, after = lines
    shapes = window_panel("Envelope") + [
        window_line(before, frames=1),
        window_line(after, frames=2, color=INK),
        rect(235, 170, 400, 240, fill=paper, stroke=ENVELOPE_DARK, width=4, radius=6),
        polygon([(235, 170), (435, 300), (635, 170)], fill=ENVELOPE_DARK, frames=1),
        ellipse(420, 285, 30, 30, fill=RED, frames=1),
        polygon([(235, 170), (435, 140), (635, 170)], fill=ENVELOPE_DARK, frames=2),
        rect(255, 190, 360, 200, fill="#d8cba8", frames=2),
    ]
    children = [opener, item_child(level, reward, 400, 255, frames=2)]
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=shapes,
                children=children)

"""Writes assets/level1_items.json: level 1's 25 items as they lie in a view (Level1Item<n>),
their inventory slots (Level1Slot<n>: frame 1 normal, frame 2 selected) and the flying icon of
the pick-up (Level1Flying, one frame per item)."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import *  # noqa: E402,F403

OUT = os.environ.get("ART_OUT", "assets")


def slot(n):
    name, colour = LEVEL1_ITEMS[n]
    return clip(frames=2, children=[
        child("SlotFace", frames=1),
        child("SlotFaceSelected", frames=2),
        child("Level1SlotIcon" + str(n), x=8, y=6),
        text_field("stxt", str(n), 56, 2, 22, 18, size=12, color=MUTED, align="right"),
    ])


def slot_icon(n):
    name, colour = LEVEL1_ITEMS[n]
    return clip(shapes=[
        rect(0, 0, 64, 63, fill=colour, stroke=PAPER, width=2, radius=8),
        caption(name, (1, 0, 62, 63), size=12 if len(name) > 8 else 14, color=INK, bold=True),
    ])


def flying():
    shapes = [ellipse(-34, -30, 68, 68, fill=SHADOW)]
    for n, (name, colour) in LEVEL1_ITEMS.items():
        shapes += [
            ellipse(-34, -34, 68, 68, fill=colour, stroke=PAPER, width=3, frames=n),
            caption(name, (-34, -34, 68, 68), size=12, color=INK, bold=True, frames=n),
        ]
    return clip(frames=len(LEVEL1_ITEMS), shapes=shapes)


clips = {}
for n in LEVEL1_ITEMS:
    clips["Level1Item" + str(n)] = clip(shapes=item_icon_shapes(n))
for n in LEVEL1_ITEMS:
    clips["Level1SlotIcon" + str(n)] = slot_icon(n)
    clips["Level1Slot" + str(n)] = slot(n)
clips["Level1Flying"] = flying()
write_art(os.path.join(OUT, "level1_items.json"), clips)

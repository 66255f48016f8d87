"""What level 6's art scripts share: its symbol prefix, its 17 items (20 slots), its locks'
marks, two pictures of its own and the close-ups its rooms are made of."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402
from artlib import (AMBER, PAPER, child, clip, closeup_backdrop, code, hint,  # noqa: E402
                    ellipse, labels_at, mark_shapes, polygon, rect)
from artlib.pictures import PICTURES  # noqa: E402

LEVEL = "Level6"
SLOTS = 20  # slots 18 to 20 never fill


def _pendulum(ink, hole):
    return [rect(22, 0, 4, 20, fill=ink), ellipse(14, 16, 20, 15, fill=ink),
            ellipse(19, 20, 10, 7, fill=hole), rect(18, 1, 12, 4, fill=ink, radius=2)]


def _oil_can(ink, hole):
    return [polygon([(6, 30), (6, 16), (14, 10), (26, 10), (32, 16), (32, 30)], fill=ink),
            polygon([(30, 17), (46, 3), (48, 5), (32, 22)], fill=ink),
            rect(14, 5, 12, 6, fill=ink, radius=2), rect(10, 20, 18, 3, fill=hole),
            polygon([(2, 14), (6, 16), (6, 26), (2, 22)], fill=ink)]


# The pictures no other level needed, for this level's tiles only.
PICTURES.setdefault("pendulum", _pendulum)
PICTURES.setdefault("oiler", _oil_can)

# Level 6's items: id -> (name, colour, picture[, label]); see artlib/items.py.
LEVEL6_ITEMS = {
    1: ("Pendulum", "#c9a45a", "pendulum"),
    2: ("Crank", "#8a8f99", "crank"),
    3: ("Slide", "#6fb3d9", "slide"),
    4: ("Door key", "#ffd84a", "door key"),
    5: ("Gear", "#a0a8b4", "gear"),
    6: ("Lever", "#6b7d3a", "lever"),
    7: ("Small key", "#e6b85c", "key"),
    8: ("Bulb", "#fff2a8", "bulb"),
    9: ("Tin box", "#9aa5b1", "tin"),
    10: ("Knob", "#8c5a3c", "knob"),
    11: ("Crowbar", "#c8553d", "crowbar"),
    12: ("Film roll", "#7a5c9e", "film"),
    13: ("Oil can", "#d98c3a", "oiler"),
    14: ("Screwdriver", "#4a7bc8", "screwdriver", "Screw-\ndriver"),
    15: ("Fuse", "#5b9e5a", "fuse"),
    16: ("Magnet", "#c83d5a", "magnet"),
    17: ("Coin", "#d4af37", "coin"),
}

# The marks that pair each lock with its clue: (kind, colour, words); see artlib/dials.py.
LOCK_MARKS = {
    "cupboard": ("triangle", artlib.RED, "a red triangle"),        # room 1; the fish tank
    "strongbox": ("diamond", artlib.BLUE, "a blue diamond"),       # room 1; the desk lamp
    "sideboard": ("square", artlib.GREEN, "a green square"),       # room 2; the wall chart
    "desk": ("star", "#9a6bd0", "a purple star"),                  # room 2; the cuckoo clock
    "safe": ("diamond", "#e07b39", "an orange diamond"),           # room 2; the portrait
    "chest": ("star", "#2bb3a3", "a teal star"),                   # room 3; calendar, projector
    "postbox": ("triangle", "#d9a521", "a yellow triangle"),       # room 3; the slide viewer
}

# What a lock's clue shows: its code (a digit or None for one the clue leaves out) under the
# lock's mark.
LOCK_CODES = {
    "cupboard": (6, 2, 4),
    "strongbox": (5, 1, 5, 1),
    "sideboard": (6, 2, 5),
    "desk": (5, 4, 1),
    "safe": (7, 2, 9),
    "chest": (5, 7, 6),
    "postbox": (2, 4),
}


ITEMS = artlib.LevelItems(LEVEL, LEVEL6_ITEMS)
item, colour = ITEMS.at, ITEMS.colour


def clue(lock, box, size, colour_=None, frames=None, only=None, badge=None):
    """The code of `lock` written in `box` beside its mark (badge `badge` units wide, left of
    the box); with `only`, the digits at those places (0-based) and a dash for the others."""
    kind, mark_colour, _ = LOCK_MARKS[lock]
    digits = [d if only is None or i in only else "-" for i, d in enumerate(LOCK_CODES[lock])]
    x, y, w, h = box
    b = badge or min(h, 60)
    shapes = mark_shapes(LOCK_MARKS[lock], x - b - 10, y + (h - b) // 2, b, frames=frames)
    shapes += code(digits, box, size, colour_ or mark_colour, frames=frames)
    return shapes


def staged(room, name, title, lines, looks, children, stages):
    """A close-up of several states over one timeline. `stages` lists (label, first frame) in
    order; `lines` maps a frame span to the line under the title; `looks(f)` gives the shapes of
    frame f (the frames run from 1 to the last stage's frame)."""
    last = stages[-1][1]
    shapes = closeup_backdrop(title)
    for span_, text, colour_ in lines:
        shapes.append(hint(text, frames=span_, color=colour_))
    for f in range(1, last + 1):
        shapes += looks(f)
    return room.add(name, clip(frames=last, labels=labels_at(*stages), shapes=shapes,
                               children=children))


def one_use(room, name, title, before, using, after, target, target_at, draw, reward=None,
            reward_at=(400, 300), extra=()):
    """The three states of a one-item target: "a1" (1) with `hitMc`, "a2" (2) its use playing
    on 2..6, "a3" (7) done, with `reward` lying there. `draw(f, t)` draws frame f, t running 0
    on frame 1 to 1 on frame 7."""
    children = [child(target, "hitMc", x=target_at[0], y=target_at[1], frames=1)]
    if reward:
        children.append(item(reward, reward_at[0], reward_at[1], frames=7))
    children += list(extra)
    lines = [(1, before, artlib.MUTED), ([2, 6], using, PAPER), (7, after, AMBER)]
    return staged(room, name, title, lines,
                  lambda f: draw(f, 0 if f == 1 else (f - 2) / 5), children,
                  [("a1", 1), ("a2", 2), ("a3", 7)])


def two_uses(room, name, title, lines, draw, first, first_at, second, second_at, reward=None,
             reward_at=(400, 300)):
    """The five states of a two-item target on one `hitMc` (an instance of its own in each
    waiting state): "a1" (1) waits for the first item, "a2" (2) its use on 2..6, "a3" (7) waits
    for the second, "a4" (8) its use on 8..12, "a5" (13) the end. `draw(f)` draws frame f."""
    children = [child(first, "hitMc", x=first_at[0], y=first_at[1], frames=1),
                child(second, "hitMc", x=second_at[0], y=second_at[1], frames=7)]
    if reward:
        children.append(item(reward, reward_at[0], reward_at[1], frames=13))
    return staged(room, name, title, lines, draw, children,
                  [("a1", 1), ("a2", 2), ("a3", 7), ("a4", 8), ("a5", 13)])


def progress(f, first, last):
    """0 up to `first`, 1 from `last` on, in between the share of the way."""
    if f <= first:
        return 0
    if f >= last:
        return 1
    return (f - first) / (last - first)

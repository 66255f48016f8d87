"""What level 4's art scripts share: its symbol prefix, its 31 items, its locks' marks, the
rooms' grid and the close-up that takes one item and gives what it holds."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402
from artlib import (AMBER, INK, PAPER, caption, child, clip,  # noqa: E402
                    closeup_backdrop, ellipse, hint, labels_at, rect, steps)

LEVEL = "Level4"

# Level 4's items: id -> (name, colour, picture[, label]); see artlib/items.py.
LEVEL4_ITEMS = {
    1: ("Crowbar", "#c8553d", "crowbar"),
    2: ("Hammer", "#8a8f99", "hammer"),
    3: ("Rag", "#d9c7a0", "rag"),
    4: ("Jar", "#7fb3a8", "jar"),
    5: ("Chair wheel", "#3a3f47", "wheel", "Wheel"),
    6: ("Oil can", "#d98c3a", "oil can"),
    7: ("Torch", "#e0e4ea", "torch"),
    8: ("Seed bag", "#b07a45", "seeds", "Seeds"),
    9: ("Magnet", "#c83d5a", "magnet"),
    10: ("Coin", "#d4af37", "coin"),
    11: ("Music box", "#7a5c9e", "music box", "Music\nbox"),
    12: ("Little key", "#e6b85c", "key", "Little\nkey"),
    13: ("Door key", "#ffd84a", "door key", "Door\nkey"),
    14: ("Blue gem", "#4a7bc8", "gem"),
    15: ("Magnifier", "#9fd3cc", "magnifier", "Magni-\nfier"),
    16: ("Screwdriver", "#4a9bc8", "screwdriver", "Screw-\ndriver"),
    17: ("Bulb", "#fff2a8", "bulb"),
    18: ("Fuse", "#e07b39", "fuse"),
    19: ("Red gem", "#d0343f", "gem"),
    20: ("Brass key", "#c9a45a", "door key", "Brass\nkey"),
    21: ("Battery", "#5b9e5a", "battery"),
    22: ("Pliers", "#6b7d8a", "pliers"),
    23: ("Crank", "#8c5a3c", "crank"),
    24: ("Scissors", "#b8d8d2", "scissors"),
    25: ("Spanner", "#a0a8b4", "spanner"),
    26: ("Shovel", "#6b7d3a", "shovel"),
    27: ("Big gear", "#b08d57", "gear", "Big\ngear"),
    28: ("Egg", "#f3efe6", "egg"),
    29: ("Small gear", "#c0c6cf", "gear", "Small\ngear"),
    30: ("Green gem", "#3fa65a", "gem"),
    31: ("Yellow gem", "#f0c419", "gem"),
}

# The marks that pair each dial lock with its clue: (kind, colour, words); see artlib/dials.py.
LOCK_MARKS = {
    "chest": ("star", "#9a6bd0", "a purple star"),        # room 1; the note board
    "red": ("triangle", artlib.RED, "a red triangle"),    # room 2; the desk lamp
    "green": ("square", artlib.GREEN, "a green square"),  # room 2; the screen
    "blue": ("diamond", artlib.BLUE, "a blue diamond"),   # room 2; the map
}

# The rooms' grid: five columns of cards and three rows, between the arrows and above the floor.
COLS = (78, 224, 370, 516, 662)
ROWS = (58, 190, 322)
CARD_W, CARD_H = 136, 118
FLOOR_Y = 456  # where the items lying in a room stand


def at(col, row, w=CARD_W, h=CARD_H):
    """(x, y, w, h) of the card at column col, row row (both from 1)."""
    return COLS[col - 1], ROWS[row - 1], w, h


ITEMS = artlib.LevelItems(LEVEL, LEVEL4_ITEMS)
item, name_of, colour_of = ITEMS.at, ITEMS.name, ITEMS.colour


def framed(looks):
    """Shapes of several frames: `looks` maps a frame (or a [first, last] span) to its shapes."""
    out = []
    for frames, shapes in looks:
        out += artlib.on_frames(shapes, frames)
    return out


def use_closeup(room, name, title, hints, thing, target, rewards=(), frames=7, animation=None,
                done_look=(), before_look=()):
    """A close-up that takes one item on `hitMc` and gives what it holds: "a1" on frame 1 with
    the target, "a2" on frame 2 (the use plays on into it), the animation on 2..frames-1, "a3"
    on the last frame with the rewards lying there.

    hints      (before the use, while it plays, once done); the last must hold as well once
               the rewards are picked up
    thing      shapes on every frame
    target     (symbol, x, y): the target's clip, placed as `hitMc` on frame 1 only
    rewards    [(item, x, y)] lying in the last frame
    animation  f, t -> the shapes of frame f of the animation, t from 0 to 1
    before_look / done_look  shapes of frame 1 / of the last frame only
    """
    before, using, done = hints
    last = frames
    shapes = closeup_backdrop(title) + list(thing)
    shapes += framed([(1, before_look)]) + framed([(last, done_look)])
    shapes += [hint(before, frames=1), hint(using, frames=[2, last - 1], color=PAPER),
               hint(done, frames=last, color=AMBER)]
    if animation:
        for f, t in steps(2, last - 1):
            shapes += framed([(f, animation(f, t))])
    symbol, tx, ty = target
    children = [child(symbol, "hitMc", x=tx, y=ty, frames=1)]
    children += [item(n, x, y, frames=last) for n, x, y in rewards]
    return room.add(name, clip(frames=last, labels=labels_at(("a1", 1), ("a2", 2), ("a3", last)),
                               shapes=shapes, children=children))


def glow(x, y, w, h, t, colour=AMBER):
    """A ring that widens as an animation runs, to show that something happens there."""
    grow = round(t * 40)
    return [ellipse(x - grow, y - grow, w + 2 * grow, h + 2 * grow, stroke=colour,
                    width=4)]


def note_card(text, box, size=22, colour=PAPER):
    return caption(text, box, size=size, color=colour, bold=True)


def swing_door(w, h, fill, stroke, frames_total, inside, label_closed=None, label_open=None,
               text_colour=PAPER):
    """A door clip: "a1" on frame 1 shut, "a2" on frame 2, its swing on 2..frames_total-1,
    "a3" on the last frame, open on `inside`."""
    last = frames_total
    s = [rect(0, 0, w, h, fill=inside, stroke=stroke, width=3, frames=[2, last])]
    s += [rect(0, 0, w, h, fill=fill, stroke=stroke, width=3, frames=1),
          rect(12, 14, w - 24, h // 3, stroke=stroke, width=2, frames=1),
          rect(12, h // 3 + 30, w - 24, h // 3, stroke=stroke, width=2, frames=1),
          ellipse(w - 24, h // 2, 12, 12, fill=artlib.BRASS, frames=1)]
    for f, t in steps(2, last):
        dw = max(round(w * (1 - t)), 12)
        s.append(rect(0, 0, dw, h, fill=fill, stroke=stroke, width=3, frames=f))
    if label_closed:
        s.append(caption(label_closed, (0, h - 40, w, 30), size=18, color=text_colour,
                         bold=True, frames=1))
    if label_open:
        s.append(caption(label_open, (14, h // 2 - 20, w - 18, 40), size=15, color=INK,
                         bold=True, frames=last))
    return clip(frames=last, labels=labels_at(("a1", 1), ("a2", 2), ("a3", last)), shapes=s)


def card_state(room, name, looks, mirrors=(), labels=None):
    """A card's state clip: frame f draws looks[f - 1] under label "a<f>" (or `labels`), and
    the mirrors [(item, x, y)] of what its last state shows lie on the last frame."""
    n = len(looks)
    labels = labels or ["a%d" % f for f in range(1, n + 1)]
    shapes = framed([(f, look) for f, look in enumerate(looks, start=1)])
    children = [item(i, x, y, scale=0.6, frames=n) for i, x, y in mirrors]
    return room.add(name, clip(frames=n, labels=labels_at(*[(labels[i], i + 1)
                                                            for i in range(n)]),
                               shapes=shapes, children=children))

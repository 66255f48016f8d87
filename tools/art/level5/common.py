"""What level 5's art scripts share: its symbol prefix, its 20 items and the pictures they need
beyond the library's, the marks of its three locks, how its spot cards look (artlib/cards.py
makes them), the tile that flies in to a use and the close-up of a use target."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402
from artlib import *  # noqa: E402,F403
from artlib.pictures import PICTURES  # noqa: E402

LEVEL = "Level5"


def _clock_hand(ink, hole):
    return [polygon([(4, 18), (34, 13), (34, 21)], fill=ink),
            polygon([(34, 9), (46, 17), (34, 25)], fill=ink),
            ellipse(2, 13, 10, 10, fill=ink), ellipse(5, 16, 4, 4, fill=hole)]


def _clockwork(ink, hole):
    s = []
    for cx, cy, r in ((16, 16, 13), (35, 18, 10)):
        for i in range(8):
            a = i * 45
            s.append(polygon(_tooth(cx, cy, r, a), fill=ink))
        s += [ellipse(cx - r + 2, cy - r + 2, 2 * r - 4, 2 * r - 4, fill=ink),
              ellipse(cx - 3, cy - 3, 6, 6, fill=hole)]
    return s


def _tooth(cx, cy, r, a):
    import math
    out = []
    for da, rr in ((-10, r - 3), (-7, r + 2), (7, r + 2), (10, r - 3)):
        t = math.radians(a + da)
        out.append((round(cx + rr * math.cos(t), 1), round(cy + rr * math.sin(t), 1)))
    return out


def _card_half(ink, hole):
    return [rect(8, 4, 32, 25, fill=ink, radius=3), rect(12, 9, 10, 8, fill=hole, radius=1),
            rect(12, 21, 22, 3, fill=hole)]


PICTURES.update({"clock hand": _clock_hand, "clockwork": _clockwork, "card half": _card_half})

# Level 5's items: id -> (name, colour, picture[, label]); see artlib/items.py. Items 5 and 22
# to 30 are never offered: their slots are the shared chrome's plain ones.
LEVEL5_ITEMS = {
    1: ("Small key", "#e6b85c", "key"),
    2: ("Screwdriver", "#4a7bc8", "screwdriver", "Screw-\ndriver"),
    3: ("Blue key", "#6fa0e8", "door key"),
    4: ("Fuse", "#d98c3a", "fuse"),
    6: ("Knob", "#8c5a3c", "knob"),
    7: ("Left half", "#5b9e5a", "card half", "Card,\nleft half"),
    8: ("Bulb", "#fff2a8", "bulb"),
    9: ("Crank", "#8a8f99", "crank"),
    10: ("Tin box", "#9aa5b1", "tin"),
    11: ("Handle", "#b07a45", "lever"),
    12: ("Right half", "#8fcf8a", "card half", "Card,\nright half"),
    13: ("Crowbar", "#c8553d", "crowbar"),
    14: ("Battery", "#3f8f5a", "battery"),
    15: ("Clockwork", "#c9a45a", "clockwork", "Clock-\nwork"),
    16: ("Film roll", "#7a5c9e", "film"),
    17: ("Coin", "#d4af37", "coin"),
    18: ("Key card", "#4ab3a0", "key card"),
    19: ("Clock hand", "#e0e4ea", "clock hand", "Clock\nhand"),
    20: ("Wheel", "#a0a8b4", "wheel"),
    21: ("Oil can", "#6b7d3a", "oil can"),
}
NEVER_OFFERED = [5] + list(range(22, 31))

ITEMS = LevelItems(LEVEL, LEVEL5_ITEMS)
item_at, name_of, colour_of = ITEMS.at, ITEMS.name, ITEMS.colour


# The marks that pair each lock with its clue: (kind, colour, words); see artlib/dials.py.
LOCK_MARKS = {
    "A": ("triangle", RED, "a red triangle"),    # room 1 spot 3; the code screen, room 3
    "B": ("diamond", BLUE, "a blue diamond"),    # room 1 spot 5; the projector, room 3
    "C": ("square", GREEN, "a green square"),    # room 1 spot 6; the two card halves
}
LOCK_COLOURS = {"A": "#8c3a30", "B": "#2f4f86", "C": "#3f6b52"}

# Its cards' names keep one size; its later looks wear the plain card's frame.
CARDS = SpotCards(LEVEL, later_done=False)
spot = CARDS.spot


def tile_at(n, x, y, frames, size=60):
    """Item n's tile as a plain drawing (not a pick-up), for the animations of its use."""
    look = picture(LEVEL5_ITEMS[n][2], (x + 6, y + 8, size - 12, size - 22),
                   artlib.ink_on(colour_of(n)), colour_of(n))
    return [rect(x, y, size, size, fill=colour_of(n), stroke=PAPER, width=2, radius=8,
                 frames=frames)] + on_frames(look, frames)


def flight(n, frames, start, end):
    """Item n's tile moving from `start` to `end` over `frames` ((frame, t) pairs)."""
    out = []
    for f, t in frames:
        x = round(start[0] + (end[0] - start[0]) * t)
        y = round(start[1] + (end[1] - start[1]) * t)
        out += tile_at(n, x, y, f)
    return out


def target_for(room, name, item, w, h, shapes=()):
    """A use target for item n, shaped by `shapes`, with "Use: <item>" under it."""
    return room.target(name, w, h, name_of(item), shapes)


def use_closeup(room, k, title, before, using, done, thing, item, target_at, target_size,
                reward=(), reward_at=(400, 300), done_thing=(), target_shapes=()):
    """The three states of a use target: "a1" (1) with its `hitMc`, "a2" (2) where the use
    plays on, the item moving in on 2..6, "a3" (7) done with the rewards lying there. `thing`
    is drawn on every frame, `done_thing` on the last only."""
    tx, ty = target_at
    tw, th = target_size
    start_y = 400 if ty < 260 else 110
    motion = flight(item, steps(2, 6), (tx + tw // 2 - 30, start_y),
                    (tx + tw // 2 - 30, ty + th // 2 - 30))
    target = target_for(room, "Target%d" % k, item, tw, th, target_shapes)
    return item_use_closeup(room, k, title, (before, using, done), thing,
                            child(target, "hitMc", x=tx, y=ty, frames=1), motion, reward,
                            reward_at, done_thing)


def lock_closeup(room, k, title, hint_text, lock, positions, reward, open_text):
    """A four-dial lock whose dials go back to 1 after their last digit."""
    return dial_lock_closeup(room, "CloseUp%d" % k, title, hint_text, positions, positions,
                             reward, LOCK_COLOURS[lock], open_text, LOCK_MARKS[lock], dials=4)


def lock_look(lock, opened):
    """A lock's picture on its card: its door shut with the mark and four dials, or open."""
    return dial_door_look(LOCK_MARKS[lock], LOCK_COLOURS[lock], opened, dials=4)

"""What level 2's art scripts share: its symbol prefix, its 30 items and the pictures they need
beyond the library's, the marks of its four locks, how its spot cards look (artlib/cards.py
makes them), and the close-ups of a use target, a tap spot and a dial lock."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from artlib.pictures import PICTURES  # noqa: E402

LEVEL = "Level2"


# ---- pictures the library lacks (it has the hammer, the gem, the oil can, the torch, the egg,
# the pliers and the music box), 48 x 32 units ------------------------------------------------

def _photo(ink, hole):
    return [rect(6, 3, 36, 27, fill=ink, radius=2), rect(9, 6, 30, 17, fill=hole),
            polygon([(9, 23), (18, 12), (25, 19), (30, 14), (39, 23)], fill=ink),
            ellipse(31, 8, 5, 5, fill=ink)]


def _knife(ink, hole):
    return [polygon([(4, 20), (30, 8), (34, 12), (8, 24)], fill=ink),
            rect(30, 9, 15, 7, fill=ink, radius=3), rect(33, 11, 2, 3, fill=hole)]


def _pot(ink, hole):
    return [polygon([(14, 6), (34, 6), (31, 10), (40, 20), (32, 30), (16, 30), (8, 20),
                     (17, 10)], fill=ink), rect(12, 3, 24, 4, fill=ink, radius=2),
            rect(12, 17, 24, 2, fill=hole)]


def _book(ink, hole):
    return [rect(8, 3, 32, 27, fill=ink, radius=2), rect(11, 6, 3, 21, fill=hole),
            rect(34, 13, 8, 7, fill=ink, radius=1), ellipse(36, 15, 3, 3, fill=hole)]


def _winding_key(ink, hole):
    return [ellipse(2, 5, 14, 22, fill=ink), ellipse(16, 5, 14, 22, fill=ink),
            ellipse(6, 11, 6, 10, fill=hole), ellipse(20, 11, 6, 10, fill=hole),
            rect(28, 13, 18, 6, fill=ink, radius=2)]


def _box(ink, hole):
    return [rect(6, 10, 36, 20, fill=ink, radius=2), polygon([(4, 10), (12, 3), (44, 3),
                                                             (44, 10)], fill=ink),
            rect(20, 12, 8, 7, fill=hole, radius=1), rect(6, 10, 36, 2, fill=hole)]


def _trowel(ink, hole):
    return [polygon([(20, 14), (40, 3), (46, 12), (28, 22)], fill=ink),
            rect(6, 18, 16, 6, fill=ink, radius=3), rect(18, 16, 6, 4, fill=ink)]


def _chisel(ink, hole):
    return [rect(4, 12, 18, 9, fill=ink, radius=4), polygon([(22, 13), (42, 13), (46, 16),
                                                            (42, 20), (22, 20)], fill=ink),
            rect(8, 15, 10, 2, fill=hole)]


def _picture(ink, hole):
    return [rect(6, 2, 36, 28, fill=ink, radius=2), rect(10, 6, 28, 20, fill=hole),
            rect(13, 11, 4, 10, fill=ink), rect(19, 11, 4, 10, fill=ink),
            rect(25, 11, 4, 10, fill=ink), rect(31, 11, 4, 10, fill=ink)]


def _flute(ink, hole):
    s = [polygon([(2, 22), (44, 6), (46, 11), (4, 27)], fill=ink)]
    s += [ellipse(14 + 7 * i, 17 - 2.6 * i, 3, 3, fill=hole) for i in range(4)]
    return s


# The library's pictures come first: these only fill in what it lacks, so that no other
# level's art changes with this module loaded beside it.
for _kind, _draw in {
    "photo": _photo, "knife": _knife, "pot": _pot, "book": _book, "winding key": _winding_key,
    "box": _box, "trowel": _trowel, "chisel": _chisel, "picture": _picture, "flute": _flute,
}.items():
    PICTURES.setdefault(_kind, _draw)

# Level 2's items: id -> (name, colour, picture[, label]); see artlib/items.py.
LEVEL2_ITEMS = {
    1: ("Photo", "#d9cbb0", "photo"),
    2: ("Screwdriver", "#4a7bc8", "screwdriver", "Screw-\ndriver"),
    3: ("Hammer", "#9a6a44", "hammer"),
    4: ("Crank", "#8a8f99", "crank"),
    5: ("Small key", "#e6b85c", "key"),
    6: ("Knife", "#b9c2cc", "knife"),
    7: ("Gear", "#a0a8b4", "gear"),
    8: ("Battery", "#5b9e5a", "battery"),
    9: ("Clay pot", "#c0703c", "pot"),
    10: ("Diary", "#7a3d5c", "book"),
    11: ("Letter", "#e8dcc0", "envelope"),
    12: ("Red gem", "#d0344a", "gem"),
    13: ("Fuse", "#d98c3a", "fuse"),
    14: ("Magnet", "#c83d5a", "magnet"),
    15: ("Oil can", "#6b7d3a", "oil can"),
    16: ("Green gem", "#3aa85c", "gem"),
    17: ("Torch", "#e0c040", "torch"),
    18: ("Egg", "#f3efe6", "egg"),
    19: ("Tiny key", "#9fd3cc", "key"),
    20: ("Blue gem", "#3d6fd0", "gem"),
    21: ("Pliers", "#d05a3a", "pliers"),
    22: ("Winding key", "#c9a45a", "winding key", "Winding\nkey"),
    23: ("Wooden box", "#8a6240", "box"),
    24: ("Trowel", "#7d8a99", "trowel"),
    25: ("Music box", "#9a6bd0", "music box", "Music\nbox"),
    26: ("Chisel", "#5e8fa0", "chisel"),
    27: ("Coin", "#d4af37", "coin"),
    28: ("Picture", "#4ab3a0", "picture"),
    29: ("Bulb", "#fff2a8", "bulb"),
    30: ("Flute", "#b07a45", "flute"),
}

ITEMS = LevelItems(LEVEL, LEVEL2_ITEMS)
item_at, name_of, colour_of = ITEMS.at, ITEMS.name, ITEMS.colour


# The marks that pair each lock with its clue: (kind, colour, words); see artlib/dials.py.
LOCK_MARKS = {
    "A": ("triangle", RED, "a red triangle"),       # room 1 spot 2; the pedestal, room 2
    "B": ("diamond", BLUE, "a blue diamond"),       # room 1 spot 3; the lantern, room 4
    "C": ("square", GREEN, "a green square"),       # room 4 spot 3; the letter
    "D": ("star", "#9a6bd0", "a purple star"),      # room 4 spot 6; the photo
}

# Every dial of the level counts 1 to 9 and goes back to 1 after its 9.
DIAL_DIGITS = 9

# The twelve buttons of room 2's panel: their signs, and the picture's four, in order.
BUTTON_SIGNS = ["A", "B", "C", "D", "E", "F", "G", "H", "J", "K", "L", "M"]

# Its cards' names shrink to fit them; its later done looks keep the done card's frame.
CARDS = SpotCards(LEVEL, smallest_title=12)
spot = CARDS.spot


def item_flight(n, frames, start, end):
    """Item n's tile moving from `start` to `end` across `frames`, a simple sign of the use."""
    out = []
    for f, t in frames:
        x = round(start[0] + (end[0] - start[0]) * t)
        y = round(start[1] + (end[1] - start[1]) * t)
        out += [rect(x, y, 60, 60, fill=colour_of(n), stroke=PAPER, width=2, radius=8,
                     frames=f)]
    return out


def use_closeup(room, k, title, before, using, done, thing, item, target_at, target_size,
                reward=(), reward_at=(400, 300), done_thing=(), button=None):
    """The three states of a use target (or, with item 0, a tap spot): "a1" (1) with its
    `hitMc` (or `clickmc`, a button named `button`), "a2" (2) where the use plays on, the item
    moving in on 2..6 (a tap spot's place glowing brighter), "a3" (7) done with the reward lying
    there. `thing` is drawn on every frame, `done_thing` on the last only."""
    tx, ty = target_at
    tw, th = target_size
    if item:
        motion = item_flight(item, steps(2, 6),
                             (tx + tw // 2 - 30, 420 if ty < 300 else 120),
                             (tx + tw // 2 - 30, ty + th // 2 - 30))
        target_clip = room.target("Target%d" % k, tw, th, name_of(item))
        opener = child(target_clip, "hitMc", x=tx, y=ty, frames=1)
    else:
        motion = [rect(tx, ty, tw, th, fill="#ffd84a%02x" % round(40 + 120 * t), radius=10,
                       frames=f) for f, t in steps(2, 6)]
        opener = child(room.button(button or "Look closer"), "clickmc", x=tx, y=ty, frames=1)
    return item_use_closeup(room, k, title, (before, using, done), thing, opener, motion,
                            reward, reward_at, done_thing)


def lock_closeup(room, k, title, hint_text, lock, reward, colour, open_text):
    """A three-dial lock, its dials counting 1 to 9."""
    return dial_lock_closeup(room, "CloseUp%d" % k, title, hint_text, DIAL_DIGITS, DIAL_DIGITS,
                             reward, colour, open_text, LOCK_MARKS[lock], dials=3)


def lock_look(lock, colour, opened):
    """A lock's picture on its card: its door shut with the mark and three dials, or open."""
    return dial_door_look(LOCK_MARKS[lock], colour, opened, dials=3)

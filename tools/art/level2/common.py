"""What level 2's art scripts share: its symbol prefix, its 30 items and the pictures they need
beyond the library's, the marks of its four locks, and the looks its rooms repeat: a spot whose
own frames are its room views ("a1" before, "a3" once done, the mirrors of its rewards lying
there), and the close-ups of a use target, a tap spot and a dial lock."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402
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


def name_of(n):
    return LEVEL2_ITEMS[n][0]


def colour_of(n):
    return LEVEL2_ITEMS[n][1]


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

CARD_W, CARD_H = 170, 110
USE_FRAMES = 7  # a use close-up: a1 = 1, a2 = 2, the animation to a3 = 7


def item_at(n, x, y, scale=None, frames=None):
    """Item n lying in a view, as `obj<n>_0`."""
    return item_child(LEVEL, n, x, y, scale=scale, frames=frames)


def mirrors(items, frames, w=CARD_W):
    """The mirrors of `items` on a card's done frame, side by side along its foot."""
    size = 42
    x0 = (w - len(items) * (size + 4)) // 2
    return [item_at(n, x0 + i * (size + 4), 20, scale=0.6, frames=frames)
            for i, n in enumerate(items)]


def card_look(title, look, frames, w=CARD_W, h=CARD_H, done=False):
    """A spot's card in the room on `frames`: its frame, its picture and its name."""
    s = [
        rect(0, 4, w, h, fill=SHADOW, radius=14, frames=frames),
        rect(0, 0, w, h, fill="#ffffff1f", stroke=AMBER if done else MINT, width=2,
             radius=14, frames=frames),
    ]
    for shape in look:
        shape = dict(shape)
        shape["frames"] = frames
        s.append(shape)
    box = (0, h - 30, w, 26)
    s.append(caption(title, box, size=fitting_size(title, box, 18, 12, bold=True),
                     color=PAPER, bold=True, frames=frames))
    return s


def spot(P, spots, k, before, after, reward=(), more_frames=None, children=(), w=None):
    """Spot m<k>: "a1" (1) its card before its action, "a2" (2) the close-up m<k>_1 drawn in room
    coordinates, "a3" (3) the card once done with the mirrors of `reward`. `more_frames` adds
    [(label, look, mirrored items)] after frame 3; `children` are placed as they are."""
    title, sx, sy = spots[k][:3]
    w = w or (spots[k][3] if len(spots[k]) > 3 else CARD_W)
    h = spots[k][4] if len(spots[k]) > 4 else CARD_H
    extra = more_frames or []
    frames = 3 + len(extra)
    shapes = card_look(title, before, 1, w, h) + card_look(title, after, 3, w, h, done=True)
    kids = [child(P + "CloseUp%d" % k, "m%d_1" % k, x=-sx, y=-sy, frames=2)]
    kids += mirrors(list(reward), 3, w) if reward else []
    labels = [("a1", 1), ("a2", 2), ("a3", 3)]
    for i, (label, look, items) in enumerate(extra, start=4):
        shapes += card_look(title, look, i, w, h, done=True)
        kids += mirrors(list(items), i, w) if items else []
        labels.append((label, i))
    kids += list(children)
    return clip(frames=frames, labels=labels_at(*labels), shapes=shapes, children=kids)


def room_clip(P, spots, shapes, children=()):
    kids = [child("%sSpot%d" % (P, k), "m%d" % k, x=spots[k][1], y=spots[k][2])
            for k in sorted(spots)]
    return clip(shapes=shapes, children=kids + list(children))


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
    moving in on 2..6, "a3" (7) done with the reward lying there. `thing` is drawn on every
    frame, `done_thing` on the last only; the hint line follows the state."""
    shapes = closeup_backdrop(title) + list(thing)
    shapes += [hint(before, frames=1), hint(using, frames=[2, 6], color=PAPER),
               hint(done, frames=USE_FRAMES, color=AMBER)]
    tx, ty = target_at
    tw, th = target_size
    if item:
        shapes += item_flight(item, steps(2, 6), (tx + tw // 2 - 30, 420 if ty < 300 else 120),
                              (tx + tw // 2 - 30, ty + th // 2 - 30))
    else:
        for f, t in steps(2, 6):
            shapes.append(rect(tx, ty, tw, th, fill="#ffd84a%02x" % round(40 + 120 * t),
                               radius=10, frames=f))
    for s in done_thing:
        s = dict(s)
        s["frames"] = USE_FRAMES
        shapes.append(s)
    if item:
        target_clip = room.target("Target%d" % k, tw, th, name_of(item))
        kids = [child(target_clip, "hitMc", x=tx, y=ty, frames=1)]
    else:
        kids = [child(room.button(button or "Look closer"), "clickmc", x=tx, y=ty, frames=1)]
    xs = reward_at[0] - (len(reward) - 1) * 45
    kids += [room.item(n, xs + i * 90, reward_at[1], frames=USE_FRAMES)
             for i, n in enumerate(reward)]
    return room.add("CloseUp%d" % k, clip(frames=USE_FRAMES,
                                          labels=labels_at(("a1", 1), ("a2", 2),
                                                           ("a3", USE_FRAMES)),
                                          shapes=shapes, children=kids))


def lock_closeup(room, k, title, hint_text, lock, reward, colour, open_text):
    """A three-dial lock, its dials counting 1 to 9."""
    return dial_lock_closeup(room, "CloseUp%d" % k, title, hint_text, DIAL_DIGITS, DIAL_DIGITS,
                             reward, colour, open_text, LOCK_MARKS[lock], dials=3)


def lock_look(lock, colour, opened):
    """A lock's picture on its card: its door shut with the mark and three dials, or open."""
    mark = LOCK_MARKS[lock]
    if opened:
        return [rect(45, 10, 80, 56, fill=INSIDE, stroke=PAPER, width=2, radius=6),
                rect(33, 10, 14, 56, fill=colour, stroke=PAPER, width=2, radius=4)]
    s = [rect(45, 10, 80, 56, fill=colour, stroke=PAPER, width=2, radius=6)]
    s += mark_shapes(mark, 76, 13, 18)
    s += [rect(64 + d * 15, 38, 12, 18, fill=PAPER, radius=2) for d in range(3)]
    return s

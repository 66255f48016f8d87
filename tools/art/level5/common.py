"""What level 5's art scripts share: its symbol prefix, its 20 items and the picture they need
beyond the library's, the marks of its three locks, and the looks its rooms repeat: a spot whose
own frames are its room views ("a1" before, "a3" once done, the mirrors of its rewards lying
there), and the close-ups of a use target and of a tap spot."""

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


def name_of(n):
    return LEVEL5_ITEMS[n][0]


def colour_of(n):
    return LEVEL5_ITEMS[n][1]


# The marks that pair each lock with its clue: (kind, colour, words); see artlib/dials.py.
LOCK_MARKS = {
    "A": ("triangle", RED, "a red triangle"),    # room 1 spot 3; the code screen, room 3
    "B": ("diamond", BLUE, "a blue diamond"),    # room 1 spot 5; the projector, room 3
    "C": ("square", GREEN, "a green square"),    # room 1 spot 6; the two card halves
}
LOCK_COLOURS = {"A": "#8c3a30", "B": "#2f4f86", "C": "#3f6b52"}

CARD_W, CARD_H = 170, 110
USE_FRAMES = 7  # a use close-up: a1 = 1, a2 = 2, the animation to a3 = 7


def item_at(n, x, y, scale=None, frames=None):
    """Item n lying in a view, as `obj<n>_0`."""
    return item_child(LEVEL, n, x, y, scale=scale, frames=frames)


def framed(shapes, frames):
    """The shapes, each on `frames`."""
    out = []
    for s in shapes:
        s = dict(s)
        s["frames"] = frames
        out.append(s)
    return out


def mirrors(items, frames, w=CARD_W, y=20):
    """The mirrors of `items` on a card's done frame, side by side."""
    size = 42
    x0 = (w - len(items) * (size + 4)) // 2
    return [item_at(n, x0 + i * (size + 4), y, scale=0.6, frames=frames)
            for i, n in enumerate(items)]


def card_look(title, look, frames, w=CARD_W, h=CARD_H, done=False):
    """A spot's card in the room on `frames`: its frame, its picture and its name; a done
    card's frame is amber."""
    s = [
        rect(0, 4, w, h, fill=SHADOW, radius=14, frames=frames),
        rect(0, 0, w, h, fill="#ffffff1f", stroke=AMBER if done else MINT, width=2,
             radius=14, frames=frames),
    ]
    s += framed(look, frames)
    s.append(caption(title, (0, h - 30, w, 26), size=18, color=PAPER, bold=True,
                     frames=frames))
    return s


def spot(P, spots, k, before, after, reward=(), more_frames=None, children=()):
    """Spot m<k>: "a1" (1) its card before its step, "a2" (2) the close-up m<k>_1 drawn in room
    coordinates, "a3" (3) the card once done with the mirrors of `reward`. `more_frames` adds
    [(label, look, mirrored items)] after frame 3; `children` are placed as they are."""
    title, sx, sy = spots[k][:3]
    w = spots[k][3] if len(spots[k]) > 3 else CARD_W
    h = spots[k][4] if len(spots[k]) > 4 else CARD_H
    extra = more_frames or []
    frames = 3 + len(extra)
    shapes = card_look(title, before, 1, w, h) + card_look(title, after, 3, w, h, done=True)
    kids = [child(P + "CloseUp%d" % k, "m%d_1" % k, x=-sx, y=-sy, frames=2)]
    kids += mirrors(list(reward), 3, w) if reward else []
    labels = [("a1", 1), ("a2", 2), ("a3", 3)]
    for i, (label, look, items) in enumerate(extra, start=4):
        shapes += card_look(title, look, i, w, h)
        kids += mirrors(list(items), i, w) if items else []
        labels.append((label, i))
    kids += list(children)
    return clip(frames=frames, labels=labels_at(*labels), shapes=shapes, children=kids)


def room_clip(P, spots, shapes, children=()):
    kids = [child("%sSpot%d" % (P, k), "m%d" % k, x=spots[k][1], y=spots[k][2])
            for k in sorted(spots)]
    return clip(shapes=shapes, children=kids + list(children))


def tile_at(n, x, y, frames, size=60):
    """Item n's tile as a plain drawing (not a pick-up), for the animations of its use."""
    look = picture(LEVEL5_ITEMS[n][2], (x + 6, y + 8, size - 12, size - 22),
                   artlib.ink_on(colour_of(n)), colour_of(n))
    return [rect(x, y, size, size, fill=colour_of(n), stroke=PAPER, width=2, radius=8,
                 frames=frames)] + framed(look, frames)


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
    is drawn on every frame, `done_thing` on the last only; the hint line follows the state."""
    shapes = closeup_backdrop(title) + list(thing)
    shapes += [hint(before, frames=1), hint(using, frames=[2, 6], color=PAPER),
               hint(done, frames=USE_FRAMES, color=AMBER)]
    tx, ty = target_at
    tw, th = target_size
    start_y = 400 if ty < 260 else 110
    shapes += flight(item, steps(2, 6), (tx + tw // 2 - 30, start_y),
                     (tx + tw // 2 - 30, ty + th // 2 - 30))
    shapes += framed(done_thing, USE_FRAMES)
    target = target_for(room, "Target%d" % k, item, tw, th, target_shapes)
    kids = [child(target, "hitMc", x=tx, y=ty, frames=1)]
    xs = reward_at[0] - (len(reward) - 1) * 45
    kids += [room.item(n, xs + i * 90, reward_at[1], frames=USE_FRAMES)
             for i, n in enumerate(reward)]
    return room.add("CloseUp%d" % k, clip(frames=USE_FRAMES,
                                          labels=labels_at(("a1", 1), ("a2", 2),
                                                           ("a3", USE_FRAMES)),
                                          shapes=shapes, children=kids))


def lock_closeup(room, k, title, hint_text, lock, positions, reward, open_text):
    """A four-dial lock whose dials go back to 1 after their last digit."""
    return dial_lock_closeup(room, "CloseUp%d" % k, title, hint_text, positions, positions,
                             reward, LOCK_COLOURS[lock], open_text, LOCK_MARKS[lock], dials=4)


def lock_look(lock, opened):
    """A lock's picture on its card: its door shut with the mark and four dials, or open."""
    colour = LOCK_COLOURS[lock]
    if opened:
        return [rect(45, 10, 80, 56, fill=INSIDE, stroke=PAPER, width=2, radius=6),
                rect(33, 10, 14, 56, fill=colour, stroke=PAPER, width=2, radius=4)]
    s = [rect(45, 10, 80, 56, fill=colour, stroke=PAPER, width=2, radius=6)]
    s += mark_shapes(LOCK_MARKS[lock], 76, 13, 18)
    s += [rect(57 + d * 15, 38, 12, 18, fill=PAPER, radius=2) for d in range(4)]
    return s

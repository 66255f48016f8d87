"""Spots whose own frames are their room views, the rooms made of them, and the three-state
close-up of an item's use that such spots open on.

A spot of this kind shows "a1" (frame 1) its card before its step, "a2" (2) its close-up m<k>_1
drawn in room coordinates, "a3" (3) the card once done with the mirrors of its rewards lying
along its foot, and any further done looks after that. `spots` tables map k to (title, x, y)
or (title, x, y, w, h), the card of spot m<k> in the room container.
"""

from .items import item_child
from .shapes import (AMBER, INSIDE, MINT, PAPER, SHADOW, caption, child, clip, closeup_backdrop,
                     hint, labels_at, on_frames, rect)
from .pictures import mark_shapes
from .text import fitting_size

CARD_W, CARD_H = 170, 110
USE_FRAMES = 7  # a use close-up: a1 = 1, a2 = 2, the animation to a3 = 7
MIRROR_SIZE = 42


class SpotCards:
    """The spots of `level` ("Level2"). A card's name is written at `title_size`, or at the
    largest size down to `smallest_title` at which it fits; `later_done` tells whether the
    looks after "a3" wear the done card's amber frame too."""

    def __init__(self, level, title_size=18, smallest_title=None, later_done=True):
        self.level = level
        self.title_size = title_size
        self.smallest_title = smallest_title
        self.later_done = later_done

    def mirrors(self, items, frames, w=CARD_W):
        """The mirrors of `items` on a card's done frame, side by side along its foot."""
        x0 = (w - len(items) * (MIRROR_SIZE + 4)) // 2
        return [item_child(self.level, n, x0 + i * (MIRROR_SIZE + 4), 20, scale=0.6,
                           frames=frames) for i, n in enumerate(items)]

    def card_look(self, title, look, frames, w=CARD_W, h=CARD_H, done=False):
        """A spot's card in the room on `frames`: its frame (amber once done), its picture and
        its name."""
        s = [
            rect(0, 4, w, h, fill=SHADOW, radius=14, frames=frames),
            rect(0, 0, w, h, fill="#ffffff1f", stroke=AMBER if done else MINT, width=2,
                 radius=14, frames=frames),
        ]
        s += on_frames(look, frames)
        box = (0, h - 30, w, 26)
        size = self.title_size
        if self.smallest_title:
            size = fitting_size(title, box, size, self.smallest_title, bold=True)
        s.append(caption(title, box, size=size, color=PAPER, bold=True, frames=frames))
        return s

    def spot(self, P, spots, k, before, after, reward=(), more_frames=None, children=()):
        """Spot m<k> of the room whose symbols start with P: `before` and `after` are its
        card's looks on "a1" and "a3", `reward` the items mirrored on "a3". `more_frames` adds
        [(label, look, mirrored items)] after frame 3; `children` are placed as they are."""
        title, sx, sy = spots[k][:3]
        w = spots[k][3] if len(spots[k]) > 3 else CARD_W
        h = spots[k][4] if len(spots[k]) > 4 else CARD_H
        extra = more_frames or []
        shapes = (self.card_look(title, before, 1, w, h)
                  + self.card_look(title, after, 3, w, h, done=True))
        kids = [child(P + "CloseUp%d" % k, "m%d_1" % k, x=-sx, y=-sy, frames=2)]
        kids += self.mirrors(list(reward), 3, w) if reward else []
        labels = [("a1", 1), ("a2", 2), ("a3", 3)]
        for i, (label, look, items) in enumerate(extra, start=4):
            shapes += self.card_look(title, look, i, w, h, done=self.later_done)
            kids += self.mirrors(list(items), i, w) if items else []
            labels.append((label, i))
        kids += list(children)
        return clip(frames=3 + len(extra), labels=labels_at(*labels), shapes=shapes,
                    children=kids)


def room_clip(P, spots, shapes, children=()):
    """The room container: `shapes`, then spot m<k> at its place for each k, then `children`."""
    kids = [child("%sSpot%d" % (P, k), "m%d" % k, x=spots[k][1], y=spots[k][2])
            for k in sorted(spots)]
    return clip(shapes=shapes, children=kids + list(children))


def dial_door_look(mark, colour, opened, dials):
    """A dial lock's picture on its card: its door shut with the lock's mark and its dials
    centred under it, or open on the dark inside."""
    if opened:
        return [rect(45, 10, 80, 56, fill=INSIDE, stroke=PAPER, width=2, radius=6),
                rect(33, 10, 14, 56, fill=colour, stroke=PAPER, width=2, radius=4)]
    s = [rect(45, 10, 80, 56, fill=colour, stroke=PAPER, width=2, radius=6)]
    s += mark_shapes(mark, 76, 13, 18)
    first = 85 - (dials * 15 - 3) // 2
    s += [rect(first + d * 15, 38, 12, 18, fill=PAPER, radius=2) for d in range(dials)]
    return s


def item_use_closeup(room, k, title, lines, thing, opener, motion, reward=(),
                     reward_at=(400, 300), done_thing=()):
    """Close-up k's three states: "a1" (1) with `opener` (the child that takes the item or the
    tap), "a2" (2) where the use plays on, `motion` its shapes on 2..6, "a3" (7) done with the
    rewards lying side by side about `reward_at`. `thing` is drawn on every frame, `done_thing`
    on the last only; `lines` are the hint lines before, while and once done."""
    before, using, done = lines
    shapes = closeup_backdrop(title) + list(thing)
    shapes += [hint(before, frames=1), hint(using, frames=[2, 6], color=PAPER),
               hint(done, frames=USE_FRAMES, color=AMBER)]
    shapes += list(motion)
    shapes += on_frames(done_thing, USE_FRAMES)
    xs = reward_at[0] - (len(reward) - 1) * 45
    kids = [opener] + [room.item(n, xs + i * 90, reward_at[1], frames=USE_FRAMES)
                       for i, n in enumerate(reward)]
    return room.add("CloseUp%d" % k, clip(frames=USE_FRAMES,
                                          labels=labels_at(("a1", 1), ("a2", 2),
                                                           ("a3", USE_FRAMES)),
                                          shapes=shapes, children=kids))

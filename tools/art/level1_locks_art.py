"""What the art of rooms 2, 5 and 6 of level 1 shares: the spot cards, the three-state close-up
of a use target, and the four-dial lock, whose close-ups differ only in their thing, their
dials' range and their reward.

Each room's script makes a Room with its prefix ("Level1Scene2"), adds its clips through it
and writes them: every symbol it makes starts with the room's prefix, so the rooms' files never
clash.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from artlib import *  # noqa: E402,F403

OUT = os.environ.get("ART_OUT", "assets")

IRON = "#56606e"
INSIDE = "#10151d"


def note(text, y=452, frames=None, color=PAPER, size=22):
    return caption(text, (40, y, SCENE_W - 80, 36), size=size, color=color, bold=True,
                   frames=frames)


class Room:
    """The clips of one room: `spots` maps k to (title, x, y, w, h), the card of spot m<k> in
    the room container."""

    def __init__(self, prefix, spots):
        self.p = prefix
        self.spots = spots
        self.clips = {}

    def add(self, name, definition):
        self.clips[self.p + name] = definition
        return self.p + name

    def button(self, text, w=220, h=56, size=20):
        name = "Button" + "".join(word.capitalize() for word in text.split())
        if self.p + name not in self.clips:
            self.add(name, clip(shapes=button_shapes(w, h, text, size=size)))
        return self.p + name

    def target(self, name, w, h, wants, shapes=()):
        """A use target shaped like the thing it is (extra `shapes` under the outline), with
        what fits there written under it on one line, however narrow the target."""
        cw = max(w, 180)
        return self.add(name, clip(shapes=list(shapes) + [
            rect(0, 0, w, h, fill="#ffffff14", stroke=AMBER, width=3, radius=8),
            caption("Use: " + wants, ((w - cw) / 2, h + 4, cw, 24), size=16, color=AMBER,
                    bold=True),
        ]))

    def card(self, k, state, closeup):
        """Spot m<k>: frame 1 the card with its state clip m<k>_2, frame 2 the close-up m<k>_1
        drawn in room coordinates."""
        title, sx, sy, w, h = self.spots[k]
        children = [child(state, "m%d_2" % k, frames=1),
                    child(closeup, "m%d_1" % k, x=-sx, y=-sy, frames=2)]
        return self.add("Spot%d" % k, clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)),
                                           shapes=spot_shapes(title, w, h, glyph=False),
                                           children=children))

    def spot_children(self):
        return [child("%sSpot%d" % (self.p, k), "m%d" % k, x=self.spots[k][1],
                      y=self.spots[k][2]) for k in sorted(self.spots)]

    def write(self, filename):
        write_art(os.path.join(OUT, filename), self.clips)


def state_clip(looks, reward=None, mirror_at=(0, 0), labels=("a1", "a2")):
    """A card's state clip: frame f draws looks[f - 1] (a list of shapes), under the label
    labels[f - 1]; the reward's mirror lies on the last frame."""
    shapes = []
    for f, look in enumerate(looks, start=1):
        for s in look:
            s = dict(s)
            s["frames"] = f
            shapes.append(s)
    n = len(looks)
    children = []
    if reward:
        children.append(item_child(reward, mirror_at[0], mirror_at[1], scale=0.6, frames=n))
    return clip(frames=n, labels=labels_at(*[(labels[i], i + 1) for i in range(n)]),
                shapes=shapes, children=children)


def use_closeup(room, name, title, hint, thing, target_name, target_at, reward, reward_at,
                done_text, animation):
    """The three-state close-up of a use target: "a1" on frame 1 with `hitMc`, "a2" on frame 2
    (the use plays on into it), the animation `animation(frame, t)` on 2..7, "a3" on frame 7
    with the reward lying there."""
    shapes = closeup_backdrop(title, hint) + list(thing)
    for f, t in steps(2, 7):
        shapes += animation(f, t)
    shapes.append(note(done_text, frames=7))
    children = [child(target_name, "hitMc", x=target_at[0], y=target_at[1], frames=1),
                item_child(reward, reward_at[0], reward_at[1], frames=7)]
    return room.add(name, clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)),
                               shapes=shapes, children=children))


# ---- the four-dial lock ------------------------------------------------------------------------

DIAL_W, DIAL_H, DIAL_GAP = 64, 84, 26
DIALS_Y = 214


def dial_symbol(room, positions, wrap):
    return room.add("Dial%d" % positions, dial_clip(positions, wrap, w=DIAL_W, h=DIAL_H))


def dial_lock_closeup(room, name, title, hint, positions, wrap, reward, colour, inside_text):
    """A door in `colour` held by a four-dial lock. "a1" (1): the door shut, a button to look at
    the lock; "a2" (2): the dials c1..c4, positions 1..`positions`; "a3" (3): the door swings
    open on 3..8; "a4" (8): open, the reward inside."""
    dial = dial_symbol(room, positions, wrap)
    door_x, door_y, door_w, door_h = 225, 116, 420, 300
    shapes = closeup_backdrop(title, hint)
    shapes += [
        # the door, shut, with a small lock plate
        rect(door_x, door_y, door_w, door_h, fill=colour, stroke=PAPER, width=3, radius=10,
             frames=1),
        rect(door_x + 150, door_y + 110, 120, 60, fill=IRON, stroke=MUTED, width=2, radius=6,
             frames=1),
    ]
    for d in range(4):
        shapes.append(rect(door_x + 160 + d * 26, door_y + 124, 20, 32, fill=PAPER, radius=3,
                           frames=1))
    shapes += [
        caption("A four-digit lock. Its code is written somewhere in these rooms.",
                (door_x, door_y + 186, door_w, 30), size=18, color=PAPER, bold=True, frames=1),
        # the lock, close: a plate behind the dials
        rect(240, 150, 390, 230, fill=IRON, stroke=MINT, width=3, radius=14, frames=2),
        caption("A four-digit lock", (240, 160, 390, 34), size=22, color=PAPER, bold=True,
                frames=2),
        caption("Tap a dial to turn it: 1 to %d, then 1 again." % positions, (240, 320, 390, 30),
                size=18, color=MUTED, frames=2),
        caption("The code is written somewhere in these rooms.", (40, 396, SCENE_W - 80, 30),
                size=20, color=AMBER, bold=True, frames=2),
    ]
    for f, t in steps(3, 8):
        # the door swings towards the player on its left hinge, the inside showing
        shapes += [
            rect(door_x, door_y, door_w, door_h, fill=INSIDE, stroke=PAPER, width=3, radius=10,
                 frames=f),
            rect(door_x, door_y, max(round(door_w * (1 - t)), 24), door_h, fill=colour,
                 stroke=PAPER, width=3, radius=10, frames=f),
        ]
    shapes += [
        caption(inside_text, (door_x + 40, door_y + 200, door_w - 40, 30), size=20,
                color=PAPER, bold=True, frames=8),
        note("The lock clicks and the door swings open.", frames=8),
    ]
    children = [child(room.button("Look at the lock"), "clickmc", x=325, y=door_y + 230,
                      frames=1)]
    x0 = 435 - (4 * DIAL_W + 3 * DIAL_GAP) // 2
    for d in range(1, 5):
        children.append(child(dial, "c%d" % d, x=x0 + (d - 1) * (DIAL_W + DIAL_GAP), y=DIALS_Y,
                              frames=2))
    children.append(item_child(reward, 400, door_y + 110, frames=8))
    return room.add(name, clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                          ("a4", 8)),
                               shapes=shapes, children=children))


def lock_state(colour, reward):
    """The card of a dial-lock door: "a1" shut with its dials, "a2" open with the reward's
    mirror."""
    shut = [rect(50, 8, 80, 56, fill=colour, stroke=PAPER, width=2, radius=6)]
    shut += [rect(60 + d * 15, 28, 12, 18, fill=PAPER, radius=2) for d in range(4)]
    opened = [rect(50, 8, 80, 56, fill=INSIDE, stroke=PAPER, width=2, radius=6),
              rect(38, 8, 14, 56, fill=colour, stroke=PAPER, width=2, radius=4)]
    return state_clip([shut, opened], reward, mirror_at=(69, 15))

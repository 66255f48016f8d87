"""A room's clips: its spot cards, their state clips, the three-state close-up of a use
target, and the exit door with its lock.

A room script makes a Room with its level's prefix and its number, adds its clips through it and
writes them: every symbol it makes starts with the room's prefix ("Level1Scene2"), so the rooms'
files never clash.

Every close-up is the spot's sub-clip m<k>_1, placed at minus the spot's position so that it
draws in room coordinates, and begins with an opaque backdrop over the whole room.
"""

import math

from .items import item_child
from .shapes import (AMBER, BRASS, INK, LIGHT, NIGHT, PAPER, WOOD, WOOD_DARK, button_shapes,
                     caption, child, clip, closeup_backdrop, ellipse, hint as hint_line,
                     labels_at, on_frames, polygon, rect, spot_shapes, steps, target_shapes)
from .write import write_art


def spot_card(prefix, spots, k, body, closeup=None):
    """Spot k of a room: frame 1 its card in the room (with `body`, its state clip, where it has
    one), frame 2 the close-up (`<prefix>CloseUp<k>` unless named), placed so that it draws in
    room coordinates. `spots` maps k to (title, x, y, w, h)."""
    title, sx, sy, w, h = spots[k]
    children = list(body)
    children.append(child(closeup or "%sCloseUp%d" % (prefix, k), "m%d_1" % k, x=-sx, y=-sy,
                          frames=2))
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)),
                shapes=spot_shapes(title, w, h, glyph=False), children=children)


def state_clip(looks, reward=None, mirror_at=(0, 0), labels=("a1", "a2"), level=None):
    """A card's state clip: frame f draws looks[f - 1] (a list of shapes), under the label
    labels[f - 1]; the mirror of the reward (an item of `level`) lies on the last frame."""
    shapes = []
    for f, look in enumerate(looks, start=1):
        shapes += on_frames(look, f)
    n = len(looks)
    children = []
    if reward:
        if level is None:
            raise ValueError("a state clip with a reward needs the level its item belongs to")
        children.append(item_child(level, reward, mirror_at[0], mirror_at[1], scale=0.6,
                                   frames=n))
    return clip(frames=n, labels=labels_at(*[(labels[i], i + 1) for i in range(n)]),
                shapes=shapes, children=children)


class Room:
    """The clips of room `scene` of `level` ("Level1"): `spots` maps k to (title, x, y, w, h),
    the card of spot m<k> in the room container."""

    def __init__(self, level, scene, spots):
        self.level = level
        self.p = "%sScene%d" % (level, scene)
        self.spots = spots
        self.clips = {}

    def add(self, name, definition):
        self.clips[self.p + name] = definition
        return self.p + name

    def item(self, n, x, y, scale=None, frames=None):
        """The level's item n lying in a view, as `obj<n>_0`."""
        return item_child(self.level, n, x, y, scale=scale, frames=frames)

    def button(self, text, w=220, h=56, size=20):
        name = "Button" + "".join(word.capitalize() for word in text.split())
        if self.p + name not in self.clips:
            self.add(name, clip(shapes=button_shapes(w, h, text, size=size)))
        return self.p + name

    def target(self, name, w, h, wants, shapes=()):
        """A use target shaped like the thing it is (extra `shapes` under the outline), with
        what fits there written under it."""
        return self.add(name, clip(shapes=list(shapes) + target_shapes(w, h, wants)))

    def state(self, name, looks, reward=None, mirror_at=(0, 0), labels=("a1", "a2")):
        """A card's state clip (see state_clip), its reward one of this level's items."""
        return self.add(name, state_clip(looks, reward, mirror_at, labels, level=self.level))

    def card(self, k, state, closeup=None):
        """Spot m<k>: frame 1 the card with its state clip m<k>_2, frame 2 the close-up m<k>_1
        drawn in room coordinates."""
        return self.add("Spot%d" % k, spot_card(self.p, self.spots, k,
                                                [child(state, "m%d_2" % k, frames=1)], closeup))

    def spot_children(self):
        return [child("%sSpot%d" % (self.p, k), "m%d" % k, x=self.spots[k][1],
                      y=self.spots[k][2]) for k in sorted(self.spots)]

    def write(self, path):
        write_art(path, self.clips)


def use_closeup(room, name, title, hint, thing, target_name, target_at, reward, reward_at,
                done_text, animation, using=None):
    """The three-state close-up of a use target: "a1" on frame 1 with `hitMc`, "a2" on frame 2
    (the use plays on into it), the animation `animation(frame, t)` on 2..7, "a3" on frame 7
    with the reward lying there. The line under the title follows the state: `hint` before the
    use, `using` (if any) while it plays, `done_text` once done, which must hold as well after
    the reward is picked up."""
    shapes = closeup_backdrop(title) + list(thing) + [hint_line(hint, frames=1)]
    if using:
        shapes.append(hint_line(using, frames=[2, 6], color=PAPER))
    for f, t in steps(2, 7):
        shapes += animation(f, t)
    shapes.append(hint_line(done_text, frames=7, color=AMBER))
    children = [child(target_name, "hitMc", x=target_at[0], y=target_at[1], frames=1),
                room.item(reward, reward_at[0], reward_at[1], frames=7)]
    return room.add(name, clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)),
                               shapes=shapes, children=children))


EXIT_DOOR_FRAMES = 30  # about a second from the first swing to open


def exit_door_clip(w, h, panels, knob, exit_box, way_out_y, frames=EXIT_DOOR_FRAMES):
    """The exit door that opens, w x h: "a1" (1) shut, with its two `panels` ((x, y, w, h)) and
    its `knob` ((x, y, size)); "a2" (2) it swings in on its left hinge, its face narrowing to an
    edge over the daylight of the way out, "EXIT" written in `exit_box` ((y, h, size)) and
    "Way out" at `way_out_y` once open; "a3" (frames - 1) the swing's end; "a4" (frames) open,
    as a continued game finds it."""
    kx, ky, ks = knob
    exit_y, exit_h, exit_size = exit_box
    shapes = [rect(0, 0, w, h, fill=WOOD, stroke=WOOD_DARK, width=3, frames=1)]
    shapes += [rect(*box, stroke=WOOD_DARK, width=2, frames=1) for box in panels]
    shapes += [
        ellipse(kx, ky, ks, ks, fill=BRASS, frames=1),
        rect(0, 0, w, h, fill=LIGHT, frames=[2, frames]),
        caption("EXIT", (0, exit_y, w, exit_h), size=exit_size, color=INK, bold=True,
                frames=[2, frames]),
        caption("Way out", (0, way_out_y, w, 30), size=18, color=INK, frames=frames),
    ]
    for f, t in steps(2, frames - 1):
        shapes.append(rect(0, 0, max(round(w * (1 - t)), 12), h, fill=WOOD, stroke=WOOD_DARK,
                           width=3, frames=f))
    shapes.append(rect(0, 0, 12, h, fill=WOOD, stroke=WOOD_DARK, width=3, frames=frames))
    return clip(frames=frames,
                labels=labels_at(("a1", 1), ("a2", 2), ("a3", frames - 1), ("a4", frames)),
                shapes=shapes)


def _door_key_end_on(angle, colour, frames):
    """The door key seen end-on in the keyhole, turned by `angle` degrees."""
    cx, cy = 435, 300
    a = math.radians(angle)

    def at(dx, dy):
        return (round(cx + dx * math.cos(a) - dy * math.sin(a)),
                round(cy + dx * math.sin(a) + dy * math.cos(a)))

    bow = [at(-14, -70), at(14, -70), at(14, -20), at(-14, -20)]
    return [
        polygon(bow, fill=colour, stroke=INK, width=2, frames=frames),
        ellipse(cx - 12, cy - 12, 24, 24, fill=colour, stroke=INK, width=2, frames=frames),
    ]


def exit_lock_closeup(before, key_colour, keyhole):
    """The exit door's lock: "a1" (1) with the use target `keyhole` on its keyhole and the line
    `before`, "a2" (2) the key (of `key_colour`) turning a quarter on 2..8, "a3" (8) unlocked."""
    shapes = closeup_backdrop("Exit door") + [
        hint_line(before, frames=1),
        hint_line("The key turns in the lock...", frames=[2, 7], color=PAPER),
        hint_line("Click! The door is unlocked.", frames=8, color=AMBER),
        rect(150, 100, 570, 370, fill=WOOD, stroke=WOOD_DARK, width=4),
        rect(345, 160, 180, 280, fill=BRASS, stroke=WOOD_DARK, width=4, radius=16),
        ellipse(420, 250, 30, 30, fill=NIGHT),
        polygon([(427, 270), (443, 270), (450, 330), (420, 330)], fill=NIGHT),
    ]
    for f, t in steps(2, 8):
        shapes += _door_key_end_on(round(t * 90), key_colour, frames=f)
    return clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 8)), shapes=shapes,
                children=[child(keyhole, "hitMc", x=395, y=230, frames=1)])

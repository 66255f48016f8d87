"""Writes assets/level5_scene1.json: room 1 of level 5, the clock room (the container
Level5Scene1), its six spots with their close-ups and the wheel on its wall.

    m1  Cupboard    its door has no handle; the handle (item 11) opens it on the small key
                    (item 1)
    m2  Wall clock  it has lost its hand; the clock hand (item 19) goes on, a tap sets it going,
                    and the close-up closes by itself: the wheel beside it turns
    m3  Red box     lock A, marked with a red triangle: 6 3 7 10 (the code screen of room 3);
                    the screwdriver (item 2) inside
    m4  Hatch       shut until the wheel has turned; the key card (item 18) inside
    m5  Blue box    lock B, marked with a blue diamond: 3 2 4 7 (the projector of room 3); the
                    blue key (item 3) inside
    m6  Green box   lock C, marked with a green square: 3 4 2 6 (the two halves of a card, in
                    their windows); the fuse (item 4) inside
    wheel           a cog wheel on the wall, geared to the clock: "a1" still, "a2" turning,
                    "a3" at rest once it has turned
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level5.common import *  # noqa: E402,F403

P = LEVEL + "Scene1"
CUPBOARD = "#6b4f3a"

SPOTS = {
    1: ("Cupboard", 40, 80),
    2: ("Wall clock", 250, 80),
    3: ("Red box", 100, 300),
    4: ("Hatch", 660, 80),
    5: ("Blue box", 350, 300),
    6: ("Green box", 600, 300),
}
WHEEL_AT = (505, 125)   # the wheel's hub, in room coordinates
WHEEL_R = 52
WHEEL_FRAMES = 24      # a1 = 1, a2 = 2, turning to a3 = 24


def cog(cx, cy, r, angle, fill, frames=None, teeth=10):
    """A cog wheel centred on (cx, cy), turned by `angle` degrees."""
    points = []
    for i in range(teeth * 2):
        a = math.radians(angle + i * 180 / teeth)
        rr = r if i % 2 == 0 else r * 0.8
        points.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    spoke = []
    for i in range(3):
        a = math.radians(angle + i * 120)
        spoke.append(polygon([(round(cx + 6 * math.sin(a), 1), round(cy - 6 * math.cos(a), 1)),
                              (round(cx - 6 * math.sin(a), 1), round(cy + 6 * math.cos(a), 1)),
                              (round(cx + r * 0.7 * math.cos(a) - 6 * math.sin(a), 1),
                               round(cy + r * 0.7 * math.sin(a) + 6 * math.cos(a), 1)),
                              (round(cx + r * 0.7 * math.cos(a) + 6 * math.sin(a), 1),
                               round(cy + r * 0.7 * math.sin(a) - 6 * math.cos(a), 1))],
                             fill=INSIDE, frames=frames))
    return [polygon(points, fill=fill, stroke=PAPER, width=2, frames=frames)] + spoke + [
        ellipse(cx - 8, cy - 8, 16, 16, fill=PAPER, frames=frames)]


# ---- the wheel on the wall -------------------------------------------------------------------

def wheel():
    """The cog drawn once, round its hub, and placed turned a little further on each frame."""
    cx, cy = WHEEL_R + 10, WHEEL_R + 10
    children = [child(P + "Cog", x=cx, y=cy, rotation=round(t * 360) % 360, frames=f)
                for f, t in steps(1, WHEEL_FRAMES)]
    shapes = [
        caption("Geared to the clock", (-20, 2 * WHEEL_R + 24, 2 * WHEEL_R + 60, 24), size=15,
                color=MUTED, frames=[1, WHEEL_FRAMES - 1]),
        caption("It turned: the hatch", (-40, 2 * WHEEL_R + 20, 2 * WHEEL_R + 100, 22),
                size=15, color=AMBER, bold=True, frames=WHEEL_FRAMES),
        caption("has sprung open", (-40, 2 * WHEEL_R + 40, 2 * WHEEL_R + 100, 22), size=15,
                color=AMBER, bold=True, frames=WHEEL_FRAMES),
        polygon([(2 * WHEEL_R + 28, 30), (2 * WHEEL_R + 44, 40), (2 * WHEEL_R + 28, 50)],
                fill=AMBER, frames=WHEEL_FRAMES),
    ]
    return clip(frames=WHEEL_FRAMES,
                labels=labels_at(("a1", 1), ("a2", 2), ("a3", WHEEL_FRAMES)), shapes=shapes,
                children=children)


# ---- m1: the cupboard ------------------------------------------------------------------------

def cupboard_look(opened):
    s = [rect(55, 6, 60, 68, fill=CUPBOARD, stroke=WOOD_DARK, width=2, radius=3)]
    if opened:
        s += [rect(59, 10, 52, 60, fill=INSIDE), rect(45, 8, 12, 64, fill=CUPBOARD,
                                                       stroke=WOOD_DARK, width=2)]
    else:
        s += [rect(84, 10, 2, 60, fill=WOOD_DARK), ellipse(92, 36, 6, 6, fill=INSIDE)]
    return s


def cupboard_closeup(room):
    thing = [rect(255, 120, 360, 310, fill=INSIDE, stroke=WOOD_DARK, width=4, radius=6)]
    thing += on_frames([rect(255, 120, 360, 310, fill=CUPBOARD, stroke=WOOD_DARK, width=4,
                          radius=6),
                     rect(433, 126, 4, 298, fill=WOOD_DARK),
                     ellipse(454, 262, 16, 16, fill=INSIDE)], [1, 6])
    done = [rect(225, 120, 34, 310, fill=CUPBOARD, stroke=WOOD_DARK, width=3, radius=4),
            rect(275, 300, 320, 8, fill=WOOD)]
    return use_closeup(room, 1, "Cupboard",
                       "A cupboard. Its door has lost its handle: only a hole is left.",
                       "The handle fits the hole...",
                       "The door swings open on a small key.",
                       thing, 11, (430, 240), (60, 60), reward=(1,), reward_at=(400, 230),
                       done_thing=done)


# ---- m2: the wall clock ----------------------------------------------------------------------

CLOCK_FRAMES = 9  # a1 = 1, a2 = 2, a3 = 3 (turning on 3..8), a4 = 9


def clock_face(cx, cy, r, frames):
    s = [ellipse(cx - r, cy - r, 2 * r, 2 * r, fill=PAPER, stroke=WOOD_DARK, width=6,
                 frames=frames)]
    for i in range(12):
        a = math.radians(i * 30)
        s.append(rect(round(cx + (r - 16) * math.sin(a)) - 3,
                      round(cy - (r - 16) * math.cos(a)) - 3, 6, 6, fill=INK, frames=frames))
    s.append(ellipse(cx - 7, cy - 7, 14, 14, fill=INK, frames=frames))
    return s


def hand_at(cx, cy, length, angle, frames):
    a = math.radians(angle)
    ex, ey = cx + length * math.sin(a), cy - length * math.cos(a)
    px, py = 5 * math.cos(a), 5 * math.sin(a)
    return [polygon([(round(cx - px, 1), round(cy - py, 1)), (round(cx + px, 1),
                                                               round(cy + py, 1)),
                     (round(ex, 1), round(ey, 1))], fill=INK, frames=frames)]


def clock_look(going):
    s = [rect(60, 6, 50, 70, fill=WOOD, stroke=WOOD_DARK, width=2, radius=6),
         ellipse(67, 12, 36, 36, fill=PAPER)]
    if going:
        s += [rect(84, 18, 2, 13, fill=INK), rect(85, 29, 12, 2, fill=INK),
              rect(80, 52, 10, 20, fill=BRASS)]
    else:
        s += [rect(84, 18, 2, 13, fill=INK)]
    return s


def clock_closeup(room):
    cx, cy, r = 435, 245, 120
    shapes = closeup_backdrop("Wall clock")
    shapes += [
        hint("The clock has lost its long hand. A cog wheel is geared to it.", frames=1),
        hint("The hand is on. Wind it, and the clock may turn the wheel.", frames=2),
        hint("The clock whirs round...", frames=[3, 8], color=PAPER),
        hint("Tick, tock: the clock is going. The wheel beside it turns.", frames=CLOCK_FRAMES,
             color=AMBER),
        rect(cx - r - 30, cy - r - 30, 2 * r + 60, 2 * r + 150, fill=WOOD, stroke=WOOD_DARK,
             width=4, radius=16),
    ]
    shapes += clock_face(cx, cy, r, None)
    shapes += hand_at(cx, cy, 60, 300, [1, CLOCK_FRAMES])
    shapes += hand_at(cx, cy, 100, 0, 2)
    for f, t in steps(3, 8):
        shapes += hand_at(cx, cy, 100, round(t * 720), f)
    shapes += hand_at(cx, cy, 100, 60, CLOCK_FRAMES)
    # the pendulum: still, then swinging
    shapes += [rect(cx - 4, cy + r + 4, 8, 80, fill=BRASS, frames=[1, 2]),
               ellipse(cx - 18, cy + r + 70, 36, 36, fill=BRASS, frames=[1, 2])]
    for f, t in steps(3, CLOCK_FRAMES):
        dx = round(30 * math.sin(t * math.pi * 3))
        shapes += [polygon([(cx - 4, cy + r + 4), (cx + 4, cy + r + 4), (cx + 4 + dx, cy + r + 80),
                            (cx - 4 + dx, cy + r + 80)], fill=BRASS, frames=f),
                   ellipse(cx - 18 + dx, cy + r + 70, 36, 36, fill=BRASS, frames=f)]
    shapes += cog(700, 200, 60, 0, BRASS)
    target = target_for(room, "ClockTarget", 19, 110, 110,
                        [ellipse(20, 20, 70, 70, stroke=GREY, width=3)])
    kids = [child(target, "hitMc", x=cx - 55, y=cy - 55, frames=1),
            child(room.button("Wind the clock"), "clickmc", x=610, y=400, frames=2)]
    return room.add("CloseUp2", clip(frames=CLOCK_FRAMES,
                                     labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                      ("a4", CLOCK_FRAMES)),
                                     shapes=shapes, children=kids))


# ---- m4: the hatch ---------------------------------------------------------------------------

def hatch_look(opened):
    s = [rect(45, 8, 80, 64, fill=IRON, stroke=MUTED, width=2, radius=4)]
    if opened:
        s += [rect(51, 14, 68, 52, fill=INSIDE, radius=2)]
    else:
        s += [rect(51, 14, 68, 52, fill=STEEL, stroke=MUTED, width=2, radius=2),
              ellipse(80, 34, 10, 10, fill=BRASS)]
    return s


def hatch_closeup(room):
    shapes = closeup_backdrop("Hatch")
    shapes += [
        hint("The hatch sprang open when the wheel turned. A key card lies inside.",
             frames=1, color=PAPER),
        rect(235, 130, 400, 300, fill=IRON, stroke=MUTED, width=4, radius=8),
        rect(255, 150, 360, 260, fill=INSIDE, radius=6),
        rect(165, 150, 74, 260, fill=STEEL, stroke=MUTED, width=3, radius=6),
    ]
    return room.add("CloseUp4", clip(labels=labels_at(("a1", 1)), shapes=shapes,
                                     children=[room.item(18, 400, 250)]))


def build(out):
    room = Room(LEVEL, 1, SPOTS)
    cupboard_closeup(room)
    clock_closeup(room)
    lock_closeup(room, 3, "Red box", "A red box with a lock of four dials.", "A", 10, 2,
                 "A screwdriver lies inside.")
    hatch_closeup(room)
    lock_closeup(room, 5, "Blue box", "A blue box with a lock of four dials.", "B", 9, 3,
                 "A blue key lies inside.")
    lock_closeup(room, 6, "Green box", "A green box with a lock of four dials.", "C", 9, 4,
                 "A fuse lies inside.")
    c = room.clips
    c[P + "Cog"] = clip(shapes=cog(0, 0, WHEEL_R, 0, BRASS))
    c[P + "Wheel"] = wheel()
    c[P + "Spot1"] = spot(P, SPOTS, 1, cupboard_look(False), cupboard_look(True), reward=(1,))
    c[P + "Spot2"] = spot(P, SPOTS, 2, clock_look(False), clock_look(True))
    c[P + "Spot3"] = spot(P, SPOTS, 3, lock_look("A", False), lock_look("A", True), reward=(2,))
    c[P + "Spot4"] = spot(P, SPOTS, 4, hatch_look(False), hatch_look(True))
    c[P + "Spot5"] = spot(P, SPOTS, 5, lock_look("B", False), lock_look("B", True), reward=(3,))
    c[P + "Spot6"] = spot(P, SPOTS, 6, lock_look("C", False), lock_look("C", True), reward=(4,))
    # The wheel stands under the spots: it takes no taps and covers none.
    c[P] = clip(shapes=[
        rect(0, 250, SCENE_W, 6, fill=STEEL),
        rect(0, 460, SCENE_W, 8, fill=STEEL),
        ellipse(200, 480, 470, 56, fill="#4a3d5a", stroke="#6a5a7a", width=3),
        caption("A door leads on to the right.", (596, 520, 264, 24), size=16, color=MUTED),
    ], children=[child(P + "Wheel", "wheel", x=WHEEL_AT[0] - WHEEL_R - 10,
                       y=WHEEL_AT[1] - WHEEL_R - 10)]
        + [child("%sSpot%d" % (P, k), "m%d" % k, x=SPOTS[k][1], y=SPOTS[k][2])
           for k in sorted(SPOTS)])
    write_art(os.path.join(out, "level5_scene1.json"), c)


if __name__ == "__main__":
    main(build)

"""Writes assets/level1_scene5.json: room 5 of level 1 (the container Level1Scene5) and its four
spots with their close-ups.

    m1  Locker         the key card (item 25) opens it; it gives the lever (item 14)
    m2  Clockwork box  the crank (item 5), then the gear (item 12); it gives the note (item 15)
    m3  Strongbox      a four-dial lock (4 5 7 2, dials 1..7); it gives the knob (item 16)
    m4  Narrow pipe    a look inside, then the magnet (item 11) lifts the hook (item 17) out

The strongbox carries a green square, as its clue does, the wall panel of room 3.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403

R = Room(LEVEL, 5, {
    1: ("Locker", 120, 100, 180, 120),
    2: ("Clockwork box", 360, 100, 180, 120),
    3: ("Strongbox", 600, 100, 180, 120),
    4: ("Narrow pipe", 360, 320, 180, 120),
})
LOCKER = "#5b6f4a"
STRONGBOX = "#3f6b52"
STRONGBOX_MARK = LOCK_MARKS["strongbox"]
CLOCKWORK = "#8c6a3c"


# ---- m1: the locker --------------------------------------------------------------------------

def locker():
    thing = [
        rect(250, 120, 260, 320, fill=INSIDE, stroke=MUTED, width=3, radius=8),
        rect(540, 200, 100, 150, fill=IRON, stroke=MUTED, width=3, radius=10),
        caption("Card reader", (530, 356, 120, 24), size=16, color=MUTED),
        ellipse(580, 214, 20, 20, fill=RED, frames=[1, 6]),
        ellipse(580, 214, 20, 20, fill=GREEN, frames=7),
    ]

    def door(f, t):
        return [rect(250, 120, max(round(260 * (1 - t)), 20), 320, fill=LOCKER, stroke=PAPER,
                     width=3, radius=8, frames=f)]

    reader = R.target("CardTarget", 80, 60, "Key card", [rect(10, 26, 60, 8, fill=INSIDE)])
    shapes_door = [rect(250, 120, 260, 320, fill=LOCKER, stroke=PAPER, width=3, radius=8,
                        frames=1)]
    return use_closeup(R, "CloseUp1", "Locker", "A steel locker. Its lock reads key cards.",
                       thing + shapes_door, reader, (550, 250), 14, (345, 240),
                       "The reader beeps and the locker door swings open.", door,
                       using="The card slides through the reader...")


def locker_state():
    shut = [rect(60, 6, 60, 60, fill=LOCKER, stroke=PAPER, width=2, radius=4),
            rect(104, 26, 10, 16, fill=IRON)]
    opened = [rect(60, 6, 60, 60, fill=INSIDE, stroke=PAPER, width=2, radius=4),
              rect(50, 6, 12, 60, fill=LOCKER, stroke=PAPER, width=2, radius=3)]
    return R.state("LockerState", [shut, opened], 14, mirror_at=(69, 14))


# ---- m2: the clockwork box, two uses in one close-up -------------------------------------------

SHAFT = (300, 230)   # the crank's shaft
GEAR = (520, 220)    # the gear's place
DRAWER_Y = 350       # the top of the drawer under the box


def crank_at(angle, frames):
    """The crank's handle on its shaft, turned by `angle` degrees."""
    a = math.radians(angle)
    sx, sy = SHAFT
    ex, ey = sx + 60 * math.cos(a), sy + 60 * math.sin(a)
    return [
        polygon([(sx - 6 * math.sin(a), sy + 6 * math.cos(a)),
                 (sx + 6 * math.sin(a), sy - 6 * math.cos(a)),
                 (ex + 6 * math.sin(a), ey - 6 * math.cos(a)),
                 (ex - 6 * math.sin(a), ey + 6 * math.cos(a))],
                fill=LEVEL1_ITEMS[5][1], stroke=PAPER, width=2, frames=frames),
        ellipse(round(ex) - 10, round(ey) - 10, 20, 20, fill=PAPER, frames=frames),
    ]


def gear_at(angle, frames):
    (cx, cy), r = GEAR, 44
    points = []
    for i in range(16):
        a = math.radians(angle + i * 22.5)
        rr = r if i % 2 == 0 else r - 12
        points.append((round(cx + rr * math.cos(a)), round(cy + rr * math.sin(a))))
    return [polygon(points, fill=LEVEL1_ITEMS[12][1], stroke=PAPER, width=2, frames=frames),
            ellipse(cx - 10, cy - 10, 20, 20, fill=INSIDE, frames=frames)]


def clockwork_box():
    # a1 = 1 (the crank wanted), a2 = 2, the crank turning on 2..6, a3 = 7 (the gear wanted),
    # a4 = 8, the gear turning and the drawer opening on 8..12, a5 = 13
    sx, sy = SHAFT
    gx, gy = GEAR
    shapes = closeup_backdrop("Clockwork box")
    shapes += [
        hint("A box of wheels and springs. Its shaft has no crank.", frames=1),
        hint("The crank turns...", frames=[2, 6], color=PAPER),
        hint("The crank turns, but inside a gear is missing.", frames=7, color=PAPER),
        hint("The gear fits and the wheels start to turn...", frames=[8, 12], color=PAPER),
        hint("The wheels whirr and a drawer opens under the box.", frames=13, color=AMBER),
        rect(210, 110, 450, DRAWER_Y - 110, fill=CLOCKWORK, stroke=PAPER, width=3, radius=12),
        ellipse(sx - 15, sy - 15, 30, 30, fill=INSIDE, stroke=MUTED, width=2),
        ellipse(gx - 54, gy - 54, 108, 108, fill=INSIDE, stroke=MUTED, width=2),
        caption("An empty gear place", (gx - 90, gy + 68, 180, 24), size=16, color=PAPER,
                frames=1),
        rect(260, DRAWER_Y, 350, 30, fill=WOOD_DARK, stroke=PAPER, width=2, radius=4,
             frames=[1, 8]),
    ]
    for f, t in steps(2, 7):
        shapes += crank_at(-90 + t * 360, f)
    shapes += crank_at(-90, [8, 13])
    for f, t in steps(8, 13):
        shapes += gear_at(t * 90, f)
        shapes.append(rect(260, DRAWER_Y, 350, round(30 + t * 90), fill=WOOD, stroke=PAPER,
                           width=2, radius=4, frames=f))
    shapes.append(rect(280, DRAWER_Y + 14, 310, 96, fill=WOOD_DARK, radius=4, frames=13))
    children = [
        child(R.target("CrankTarget", 90, 90, "Crank", [ellipse(30, 30, 30, 30, fill=INSIDE)]),
              "hitMc", x=sx - 45, y=sy - 45, frames=1),
        child(R.target("GearTarget", 120, 120, "Gear"), "hitMc1", x=gx - 60, y=gy - 60,
              frames=7),
        level1_item(15, 400, DRAWER_Y + 27, frames=13),
    ]
    return R.add("CloseUp2", clip(frames=13, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7),
                                                              ("a4", 8), ("a5", 13)),
                                  shapes=shapes, children=children))


def clockwork_state():
    box = [rect(44, 8, 92, 52, fill=CLOCKWORK, stroke=PAPER, width=2, radius=6),
           ellipse(56, 24, 16, 16, fill=INSIDE)]
    crank = [rect(62, 14, 6, 18, fill=LEVEL1_ITEMS[5][1])]
    drawer = [rect(50, 52, 80, 14, fill=WOOD, stroke=PAPER, width=1)]
    return R.state("ClockworkState", [box, box + crank, box + crank + drawer], 15,
                   mirror_at=(92, 12), labels=("a1", "a2", "a3"))


# ---- m4: the narrow pipe, a look inside and then the magnet -------------------------------------

def narrow_pipe():
    # a1 = 1 (the pipe from outside), a2 = 2 (looking down it), a3 = 3, the hook rising on 3..8,
    # a4 = 8
    shapes = closeup_backdrop("Narrow pipe")
    shapes += [
        hint("A narrow pipe comes up through the floor.", frames=1),
        hint("Looking down the pipe: it is far too narrow for a hand.", frames=2),
        hint("The magnet goes down the pipe on its string...", frames=[3, 7], color=PAPER),
        hint("The magnet pulls the hook up and out.", frames=8, color=AMBER),
        rect(335, 130, 200, 260, fill=IRON, stroke=MUTED, width=4, radius=10, frames=1),
        ellipse(335, 110, 200, 50, fill=INSIDE, stroke=MUTED, width=4, frames=1),
        caption("Something rattles far down inside.", (235, 300, 400, 28), size=18,
                color=PAPER, bold=True, frames=1),
        ellipse(235, 120, 400, 320, fill=INSIDE, stroke=IRON, width=14, frames=[2, 7]),
        caption("A hook lies at the bottom.", (40, 450, SCENE_W - 80, 30), size=20,
                color=MUTED, bold=True, frames=2),
        rect(335, 130, 200, 260, fill=IRON, stroke=MUTED, width=4, radius=10, frames=8),
        ellipse(335, 110, 200, 50, fill=INSIDE, stroke=MUTED, width=4, frames=8),
    ]
    for f, t in steps(3, 7):
        size = round(40 + t * 60)
        shapes += [
            rect(433, 120, 4, round(160 * (1 - t)) + 20, fill=MUTED, frames=f),
            rect(435 - size // 2, round(280 - t * 120), size, size // 2,
                 fill=LEVEL1_ITEMS[17][1], stroke=PAPER, width=2, radius=6, frames=f),
        ]
    children = [
        child(R.button("Look inside"), "clickmc", x=325, y=400, frames=1),
        child(R.target("MagnetTarget", 120, 80, "Magnet",
                       [rect(40, 30, 40, 20, fill=LEVEL1_ITEMS[17][1], radius=6)]),
              "hitMc", x=375, y=240, frames=2),
        level1_item(17, 400, 200, frames=8),
    ]
    return R.add("CloseUp4", clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                             ("a4", 8)),
                                  shapes=shapes, children=children))


def pipe_state():
    pipe = [rect(65, 14, 50, 50, fill=IRON, stroke=MUTED, width=2),
            ellipse(65, 6, 50, 16, fill=INSIDE, stroke=MUTED, width=2)]
    # done: the magnet that fished the hook out clings to the rim
    magnet = picture("magnet", (42, 4, 30, 22), LEVEL1_ITEMS[11][1], PAPER)
    return R.state("PipeState", [pipe, pipe + magnet], 17, mirror_at=(100, 16))


# ---- the room --------------------------------------------------------------------------------

def room():
    shapes = [
        rect(0, 448, SCENE_W, 8, fill=STEEL),
        rect(600, 300, 180, 130, fill="#ffffff0a", stroke=STEEL, width=2, radius=10),
        caption("A worn rug", (600, 350, 180, 30), size=16, color=MUTED),
    ]
    return clip(shapes=shapes, children=R.spot_children())


def build(out):
    R.card(1, locker_state(), locker())
    R.card(2, clockwork_state(), clockwork_box())
    R.card(3, lock_state(R, "StrongboxState", STRONGBOX, 16, STRONGBOX_MARK),
           dial_lock_closeup(R, "CloseUp3", "Strongbox", "A heavy box with a code lock.",
                             7, 8, 16, STRONGBOX, "The strongbox stands open.",
                             STRONGBOX_MARK))
    R.card(4, pipe_state(), narrow_pipe())
    R.add("", room())
    R.write(os.path.join(out, "level1_scene5.json"))


if __name__ == "__main__":
    main(build)

"""Writes assets/level1_scene6.json: room 6 of level 1, the end of the corridor (the container
Level1Scene6), its three spots with their close-ups, and the tin box lying on its floor.

    m1  Vent cover   the screwdriver (item 13) takes its screws out; it gives the zip pull (18)
    m2  Wall safe    a four-dial lock (5 4 2 7, dials 1..7); it gives the switch (item 19)
    m3  Slide maker  the film roll (item 2) goes in; it cuts the slide (item 20)
    obj21_0          the tin box (item 21), picked up from the floor

The wall safe carries a purple star, as its clue does, the poster of room 3.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403

R = Room(LEVEL, 6, {
    1: ("Vent cover", 120, 110, 180, 120),
    2: ("Wall safe", 360, 110, 180, 120),
    3: ("Slide maker", 600, 110, 180, 120),
})
SAFE = "#5e4a78"
SAFE_MARK = LOCK_MARKS["safe"]
MACHINE = "#3f7a6a"
TIN_AT = (400, 350)


# ---- m1: the vent cover ----------------------------------------------------------------------

def screw(x, y, frames=None):
    return [ellipse(x, y, 26, 26, fill=MUTED, stroke=GREY, width=2, frames=frames),
            rect(x + 4, y + 11, 18, 4, fill=GREY, frames=frames)]


def vent_cover():
    thing = [rect(245, 130, 380, 280, fill=INSIDE, stroke=IRON, width=4, radius=8)]
    thing.append(rect(245, 130, 380, 280, fill=STEEL, stroke=MUTED, width=4, radius=8,
                      frames=1))
    for i in range(6):
        thing.append(rect(275, 170 + i * 36, 320, 12, fill=INSIDE, radius=4, frames=1))
    for x, y in ((255, 140), (589, 140), (255, 374), (589, 374)):
        thing += screw(x, y, frames=[1, 3])

    def cover_off(f, t):
        if t < 0.4 or t >= 1:
            return []
        lift = round((t - 0.4) / 0.6 * 260)
        return [rect(245 + lift, 130 + lift // 3, 380, 280, fill=STEEL, stroke=MUTED, width=4,
                     radius=8, frames=f)]

    screws = R.target("ScrewTarget", 150, 60, "Screwdriver",
                      [ellipse(62, 17, 26, 26, fill=MUTED, stroke=GREY, width=2)])
    return use_closeup(R, "CloseUp1", "Vent cover", "A vent in the wall, its cover screwed "
                       "tight.", thing, screws, (360, 240), 18, (400, 240),
                       "The screws come out and the cover drops away.", cover_off,
                       using="The screws turn...")


def vent_state():
    shut = [rect(50, 8, 80, 54, fill=STEEL, stroke=MUTED, width=2, radius=4)]
    shut += [rect(58, 16 + i * 12, 64, 5, fill=INSIDE) for i in range(4)]
    opened = [rect(50, 8, 80, 54, fill=INSIDE, stroke=IRON, width=2, radius=4)]
    return R.state("VentState", [shut, opened], 18, mirror_at=(69, 14))


# ---- m3: the slide maker ---------------------------------------------------------------------

def slide_maker():
    thing = [
        rect(225, 150, 420, 220, fill=MACHINE, stroke=PAPER, width=3, radius=14),
        rect(255, 190, 120, 120, fill=INSIDE, stroke=MUTED, width=2, radius=60),
        rect(480, 300, 120, 40, fill=INSIDE, stroke=MUTED, width=2, radius=6),
        caption("Out", (480, 342, 120, 24), size=16, color=PAPER),
        caption("It cuts film into slides.", (380, 170, 250, 24), size=18, color=PAPER,
                bold=True),
    ]

    def cutting(f, t):
        return [
            ellipse(265, 200, 100, 100, fill=LEVEL1_ITEMS[2][1], stroke=PAPER, width=2, frames=f),
            rect(375, 236, round(30 + t * 150), 24, fill="#5a4870", stroke=PAPER, width=1,
                 frames=f),
        ]

    spool = R.target("FilmTarget", 120, 120, "Film roll",
                     [ellipse(40, 40, 40, 40, fill=GREY)])
    return use_closeup(R, "CloseUp3", "Slide maker", "A machine with an empty spool.", thing,
                       spool, (255, 190), 20, (505, 236),
                       "The film runs through and a slide drops out.", cutting,
                       using="The film runs through the machine...")


def maker_state():
    machine = [rect(44, 10, 92, 50, fill=MACHINE, stroke=PAPER, width=2, radius=8),
               ellipse(54, 20, 28, 28, fill=INSIDE)]
    filled = [rect(44, 10, 92, 50, fill=MACHINE, stroke=PAPER, width=2, radius=8),
              ellipse(54, 20, 28, 28, fill=LEVEL1_ITEMS[2][1])]
    return R.state("MakerState", [machine, filled], 20, mirror_at=(88, 14))


# ---- the room --------------------------------------------------------------------------------

def room():
    shapes = [
        rect(0, 448, SCENE_W, 8, fill=STEEL),
        rect(300, 330, 270, 120, fill="#ffffff0a", stroke=STEEL, width=2, radius=12),
        caption("The corridor ends here.", (560, 470, 300, 24), size=16, color=MUTED),
        caption("A worn rug", (300, 426, 270, 22), size=15, color=MUTED),
    ]
    children = R.spot_children()
    children.append(level1_item(21, TIN_AT[0], TIN_AT[1]))
    return clip(shapes=shapes, children=children)


def build(out):
    R.card(1, vent_state(), vent_cover())
    R.card(2, lock_state(R, "SafeState", SAFE, 19, SAFE_MARK),
           dial_lock_closeup(R, "CloseUp2", "Wall safe", "A safe set into the wall, with a code "
                             "lock.", 7, 8, 19, SAFE, "The safe stands open.", SAFE_MARK))
    R.card(3, maker_state(), slide_maker())
    R.add("", room())
    R.write(os.path.join(out, "level1_scene6.json"))


if __name__ == "__main__":
    main(build)

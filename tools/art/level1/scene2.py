"""Writes assets/level1_scene2.json: room 2 of level 1 (the container Level1Scene2), its five
spots with their close-ups, and the projector standing in the room.

    m1  Key box       the fuse (item 10) powers it; it gives the door key (item 6)
    m2  Tool cabinet  a four-dial lock (5 2 3 6, dials 1..6); it gives the crowbar (item 7)
    m3  Floor grate   the hook (item 17) fishes the scissors (item 8) out
    m4  Wheel drawer  three wheels stepped up and down (6 7 8); it gives the fuse (item 10)
    m5  Mailbox       a four-dial lock (7 8 9 6, dials 1..10); it gives the envelope (item 9)
    Projector         the slide (item 20), then the cable (item 24): it shines onto room 4's wall

The two dial locks carry their marks (common.LOCK_MARKS), the tool cabinet a red triangle, the
mailbox a blue diamond, as their clues do in rooms 3 and 4.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403

R = Room(LEVEL, 2, {
    1: ("Key box", 100, 80, 180, 120),
    2: ("Tool cabinet", 320, 80, 180, 120),
    3: ("Floor grate", 540, 80, 180, 120),
    4: ("Wheel drawer", 100, 300, 180, 120),
    5: ("Mailbox", 320, 300, 180, 120),
})
PROJECTOR_AT = (540, 270)
CABINET = "#7d3f3a"
MAILBOX = "#3f6d8f"
CABINET_MARK = LOCK_MARKS["cabinet"]
MAILBOX_MARK = LOCK_MARKS["mailbox"]


# ---- m1: the key box -------------------------------------------------------------------------

def key_box():
    thing = [
        rect(235, 130, 400, 270, fill=STEEL, stroke=MUTED, width=4, radius=12),
        rect(265, 160, 200, 200, fill="#9fd3cc33", stroke=PAPER, width=3, radius=8,
             frames=[1, 6]),
        caption("Glass door", (265, 164, 200, 24), size=16, color=MUTED, frames=[1, 6]),
        # open: the glass door swung aside on its hinge
        rect(265, 160, 200, 200, stroke=GREY, width=2, radius=8, frames=7),
        rect(241, 160, 26, 200, fill="#9fd3cc33", stroke=PAPER, width=3, radius=6, frames=7),
        # the door key on its hook, until the door opens on it
        ellipse(344, 214, 40, 40, stroke=LEVEL1_ITEMS[6][1], width=6, frames=[1, 6]),
        rect(360, 252, 8, 70, fill=LEVEL1_ITEMS[6][1], frames=[1, 6]),
        rect(368, 300, 18, 8, fill=LEVEL1_ITEMS[6][1], frames=[1, 6]),
        rect(500, 170, 90, 150, fill=NIGHT, stroke=MUTED, width=2, radius=8),
        ellipse(530, 140, 26, 26, fill=RED, frames=[1, 6]),
        ellipse(530, 140, 26, 26, fill=GREEN, frames=7),
    ]

    def fuse_going_in(f, t):
        y = round(110 + t * 90)
        return [rect(525, y, 40, 90, fill=LEVEL1_ITEMS[10][1], stroke=GREY, width=2, radius=6,
                     frames=f)]

    holder = R.target("FuseTarget", 70, 130, "Fuse",
                      [rect(20, 10, 30, 110, fill=INSIDE, radius=4)])
    return use_closeup(R, "CloseUp1", "Key box",
                       "A key hangs behind the glass. The red light says: no power.", thing,
                       holder, (510, 180), 6, (330, 225),
                       "The light turns green and the glass door swings open.", fuse_going_in,
                       using="The fuse slides into its holder...")


def key_box_state():
    shut = [rect(55, 8, 70, 56, fill=STEEL, stroke=PAPER, width=2, radius=6),
            rect(64, 16, 36, 40, fill="#9fd3cc33", stroke=PAPER, width=1),
            ellipse(106, 14, 12, 12, fill=RED)]
    opened = [rect(55, 8, 70, 56, fill=STEEL, stroke=PAPER, width=2, radius=6),
              ellipse(106, 14, 12, 12, fill=GREEN)]
    return R.state("KeyBoxState", [shut, opened], 6, mirror_at=(58, 12))


# ---- m3: the floor grate -----------------------------------------------------------------------

def floor_grate():
    thing = [
        rect(245, 150, 380, 240, fill=INSIDE, stroke=IRON, width=6, radius=6),
        caption("Something shiny lies down there, out of reach.", (205, 396, 460, 28), size=18,
                color=MUTED, frames=1),
    ]
    for i in range(1, 8):
        thing.append(rect(245 + i * 47, 150, 8, 240, fill=IRON))

    def fishing(f, t):
        depth = round(340 - t * 170)
        return [
            rect(433, 120, 4, max(depth - 120, 4), fill=MUTED, frames=f),
            rect(415, depth, 40, 24, fill=LEVEL1_ITEMS[8][1], stroke=GREY, width=2, radius=4,
                 frames=f),
        ]

    hook_target = R.target("HookTarget", 200, 120, "Hook")
    return use_closeup(R, "CloseUp3", "Floor grate",
                       "An iron grate in the floor, its bars too close for a hand.", thing,
                       hook_target, (335, 200), 8, (400, 160),
                       "The hook catches the scissors and lifts them out.", fishing,
                       using="The hook goes down between the bars...")


def grate_state():
    bars = [rect(40, 14, 100, 46, fill=INSIDE, stroke=IRON, width=3)]
    bars += [rect(40 + i * 20, 14, 4, 46, fill=IRON) for i in range(1, 5)]
    shut = bars + [rect(82, 44, 16, 10, fill=LEVEL1_ITEMS[8][1])]
    return R.state("GrateState", [shut, bars], 8, mirror_at=(69, 12))


# ---- m4: the wheel drawer and its up/down lock ------------------------------------------------

WHEEL_W, WHEEL_H = 64, 84
WHEEL_XS = [300, 403, 506]


def wheel_button(up):
    if up:
        arrow = polygon([(32, 8), (54, 38), (10, 38)], fill=PAPER)
    else:
        arrow = polygon([(10, 8), (54, 8), (32, 38)], fill=PAPER)
    return clip(shapes=[
        rect(0, 3, WHEEL_W, 46, fill=SHADOW, radius=10),
        rect(0, 0, WHEEL_W, 46, fill=TEAL, stroke=MINT, width=2, radius=10),
        arrow,
    ])


def wheel_drawer():
    # a1 = 1 (the drawer shut), a2 = 2 (the wheels), a3 = 3, the drawer sliding out on 3..8,
    # a4 = 8
    up = R.add("WheelUp", wheel_button(True))
    down = R.add("WheelDown", wheel_button(False))
    wheel = R.add("Wheel", dial_clip(9, 9, w=WHEEL_W, h=WHEEL_H))
    shapes = closeup_backdrop("Wheel drawer")
    shapes += [
        hint("A drawer held shut by a lock of three wheels.", frames=1),
        hint("Up and down turn each wheel, 1 to 9.", frames=2),
        hint("The wheels click into place and the drawer slides out.", frames=[3, 8],
             color=AMBER),
        rect(215, 130, 440, 290, fill=WOOD, stroke=WOOD_DARK, width=4, radius=8),
        rect(255, 170, 360, 90, fill=WOOD_DARK, stroke=BRASS, width=3, radius=6, frames=1),
        caption("Three wheels, 1 to 9.", (215, 270, 440, 30), size=18, color=PAPER, bold=True,
                frames=1),
        rect(265, 130, 340, 300, fill=IRON, stroke=MINT, width=3, radius=14, frames=2),
        caption("Their code is written somewhere in these rooms.", (40, 436, SCENE_W - 80, 30),
                size=18, color=AMBER, bold=True, frames=2),
    ]
    for i in range(3):
        shapes.append(rect(280 + i * 103 + 15, 186, 30, 40, fill=PAPER, radius=4, frames=1))
    for f, t in steps(3, 8):
        shapes += [
            rect(215, 130, 440, 290, fill=INSIDE, stroke=WOOD_DARK, width=4, radius=8, frames=f),
            rect(round(215 - t * 40), round(250 + t * 40), round(440 + t * 80), 130, fill=WOOD,
                 stroke=WOOD_DARK, width=4, radius=8, frames=f),
        ]
    children = [child(R.button("Look at the lock"), "clickmc", x=325, y=330, frames=1)]
    for i, x in enumerate(WHEEL_XS, start=1):
        children += [
            child(up, "d%d" % i, x=x, y=146, frames=2),
            child(wheel, "m%d" % i, x=x, y=212, frames=2),
            child(down, "c%d" % i, x=x, y=318, frames=2),
        ]
    children.append(level1_item(10, 400, 320, frames=8))
    return R.add("CloseUp4", clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                             ("a4", 8)),
                                  shapes=shapes, children=children))


def drawer_state():
    shut = [rect(40, 10, 100, 50, fill=WOOD, stroke=WOOD_DARK, width=2, radius=4)]
    shut += [rect(62 + i * 20, 24, 12, 20, fill=PAPER, radius=2) for i in range(3)]
    opened = [rect(40, 10, 100, 50, fill=INSIDE, stroke=WOOD_DARK, width=2, radius=4),
              rect(30, 34, 120, 28, fill=WOOD, stroke=WOOD_DARK, width=2, radius=4)]
    return R.state("DrawerState", [shut, opened], 10, mirror_at=(69, 8))


# ---- the projector -----------------------------------------------------------------------------

def projector():
    # a1 = 1, a2 = 2, the slide going in on 2..7, a3 = 8, a4 = 9, the cable and the lamp on 9..14,
    # a5 = 15. Drawn from its place in the room; the beam reaches out to the right.
    slide = LEVEL1_ITEMS[20][1]
    cable = LEVEL1_ITEMS[24][1]
    shapes = [
        caption("Projector", (0, 0, 210, 30), size=20, color=PAPER, bold=True),
        rect(0, 40, 210, 120, fill=STEEL, stroke=MINT, width=3, radius=12),
        ellipse(196, 66, 44, 64, fill=GREY, stroke=PAPER, width=3, frames=[1, 12]),
        ellipse(196, 66, 44, 64, fill=AMBER, stroke=PAPER, width=3, frames=[13, 15]),
        rect(20, 56, 110, 14, fill=INSIDE, radius=4),
        rect(112, 112, 86, 34, fill=INSIDE, stroke=MUTED, width=2, radius=6),
        caption("The slide holder is empty.", (-50, 180, 320, 50), size=17, color=MUTED,
                frames=1),
        caption("The slide is in.\nThe lamp needs power.", (-50, 180, 320, 50), size=17,
                color=MUTED, frames=8),
        caption("It shines through the doorway,\nonto the wall of room 4.", (-50, 180, 320, 50),
                size=17, color=AMBER, bold=True, frames=15),
    ]
    for f, t in steps(2, 7):
        shapes.append(rect(40, round(t * 48), 70, 30, fill=slide, stroke=PAPER, width=2, radius=4,
                           frames=f))
    shapes.append(rect(40, 48, 70, 20, fill=slide, stroke=PAPER, width=2, radius=4,
                       frames=[8, 15]))
    for f, t in steps(9, 15):
        # the cable comes in from the left to the socket, then the lamp lights and the beam
        # spreads towards the doorway
        head = round(-20 + t * 132)
        shapes.append(rect(-20, 124, head + 44, 10, fill=cable, stroke=MUTED, width=1, radius=4,
                           frames=f))
        if t > 0:
            reach = round(t * 22)
            shapes.append(polygon([(238, 98), (238 + reach, 86 - reach),
                                   (238 + reach, 110 + reach)], fill="#ffd84a66", frames=f))
    children = [
        child(R.target("SlideTarget", 110, 40, "Slide"), "hitMc", x=20, y=44, frames=1),
        child(R.target("CableTarget", 90, 40, "Cable"), "hitMc1", x=110, y=108, frames=8),
    ]
    return R.add("Projector", clip(frames=15, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 8),
                                                               ("a4", 9), ("a5", 15)),
                                   shapes=shapes, children=children))


# ---- the room --------------------------------------------------------------------------------

def room():
    shapes = [
        rect(0, 448, SCENE_W, 8, fill=STEEL),
        rect(760, 40, 100, 170, fill="#1b2430", stroke=MUTED, width=3, radius=4),
        caption("Doorway", (760, 214, 100, 20), size=14, color=MUTED),
    ]
    children = R.spot_children()
    children.append(child(projector(), "Projector", x=PROJECTOR_AT[0], y=PROJECTOR_AT[1]))
    return clip(shapes=shapes, children=children)


def build(out):
    R.card(1, key_box_state(), key_box())
    R.card(2, lock_state(R, "CabinetState", CABINET, 7, CABINET_MARK),
           dial_lock_closeup(R, "CloseUp2", "Tool cabinet", "A red cabinet with a code lock.",
                             6, 7, 7, CABINET, "The cabinet stands open.", CABINET_MARK))
    R.card(3, grate_state(), floor_grate())
    R.card(4, drawer_state(), wheel_drawer())
    R.card(5, lock_state(R, "MailboxState", MAILBOX, 9, MAILBOX_MARK),
           dial_lock_closeup(R, "CloseUp5", "Mailbox", "A blue mailbox with a code lock.",
                             10, 11, 9, MAILBOX, "The mailbox stands open.", MAILBOX_MARK))
    R.add("", room())
    R.write(os.path.join(out, "level1_scene2.json"))


if __name__ == "__main__":
    main(build)

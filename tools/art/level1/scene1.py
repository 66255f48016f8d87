"""Writes assets/level1_scene1.json: room 1 of level 1 (the container Level1Scene1) and its five
spots with their close-ups.

    m1  Power socket   the switch (item 19) goes in and the lamp lights; the close-up closes by
                       itself
    m2  Button panel   red, green and blue buttons pressed in the right order give the small key
    m3  Puzzle box     two rings of light and dark tiles; solved or skipped it gives the film roll
    m4  Crate          the crowbar (item 7) opens it; the battery and the crank lie in the room
    m5  Bag            the zip pull (item 18) opens its zip; the wood block lies inside

Every close-up is the spot's sub-clip m<k>_1, placed at minus the spot's position so that it
draws in room coordinates, and begins with an opaque backdrop over the whole room.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403


# Where the spots stand in the room, and their cards' sizes.
SPOTS = {
    1: ("Power socket", 110, 118, 170, 120),
    2: ("Button panel", 350, 118, 170, 120),
    3: ("Puzzle box", 590, 118, 170, 120),
    4: ("Crate", 200, 320, 200, 130),
    5: ("Bag", 490, 320, 170, 120),
}

R = Room(LEVEL, 1, SPOTS)
P = R.p


# ---- the room --------------------------------------------------------------------------------

def room():
    shapes = [
        # a window on the back wall, the skirting and a rug
        rect(380, 14, 150, 84, fill="#1b2430", stroke=MUTED, width=3, radius=4),
        rect(453, 14, 4, 84, fill=MUTED),
        rect(380, 54, 150, 4, fill=MUTED),
        rect(0, 392, SCENE_W, 8, fill=STEEL),
        ellipse(150, 474, 430, 56, fill="#5a3d4a", stroke="#7a5566", width=3),
        caption("A door leads on to the right.", (596, 490, 264, 24), size=16, color=MUTED),
    ]
    return clip(shapes=shapes, children=R.spot_children())


# ---- m1: the power socket --------------------------------------------------------------------

def socket_state():
    # a1: the empty socket and a dark lamp; a2: the switch in it and the lamp lit
    plate = [rect(46, 10, 46, 50, fill=PAPER, stroke=GREY, width=2, radius=6)]
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=plate + [
        rect(61, 21, 16, 28, fill=NIGHT, radius=3, frames=1),
        ellipse(104, 18, 26, 26, fill=GREY, stroke=MUTED, width=2, frames=1),
        rect(56, 17, 26, 36, fill=LEVEL1_ITEMS[19][1], stroke=GREY, width=2, radius=4,
             frames=2),
        rect(64, 21, 10, 14, fill=GREY, radius=2, frames=2),
        ellipse(98, 12, 38, 38, fill="#ffd84a55", frames=2),
        ellipse(104, 18, 26, 26, fill=AMBER, stroke=PAPER, width=2, frames=2),
    ])


def socket_closeup():
    # a1 = 1, a2 = 2 (the use), the switch going in on 3..6, a3 = 7
    shapes = closeup_backdrop("Power socket")
    shapes += [
        hint("A plate on the wall with an empty socket, and a lamp beside it.", frames=1),
        hint("The switch clicks in and the lamp lights: the power is on.", frames=[2, 7],
             color=PAPER),
        rect(330, 150, 210, 270, fill=PAPER, stroke=GREY, width=3, radius=14),
        rect(375, 210, 120, 150, fill=NIGHT, radius=8),
        ellipse(640, 170, 60, 60, fill=GREY, stroke=MUTED, width=3, frames=[1, 6]),
        ellipse(640, 170, 60, 60, fill=AMBER, stroke=PAPER, width=3, frames=7),
        caption("Lamp", (620, 236, 100, 24), size=16, color=MUTED),
    ]
    for f, t in steps(2, 7):
        y = round(120 + t * 100)
        shapes += [
            rect(385, y, 100, 130, fill=LEVEL1_ITEMS[19][1], stroke=GREY, width=2, radius=6,
                 frames=f),
            rect(420, y + 30, 30, 60, fill=GREY, radius=4, frames=f),
        ]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=[child(P + "SocketTarget", "hitMc", x=375, y=210, frames=1)])


# ---- m2: the button panel and its order puzzle -------------------------------------------------

ORDER_BUTTONS = {1: ("Red", RED), 2: ("Green", GREEN), 3: ("Blue", BLUE)}


def panel_state():
    # a1: the cover shut; a2: the drawer out, the small key's mirror in it
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(45, 8, 80, 44, fill=STEEL, stroke=MINT, width=2, radius=6),
        ellipse(55, 22, 16, 16, fill=RED),
        ellipse(77, 22, 16, 16, fill=GREEN),
        ellipse(99, 22, 16, 16, fill=BLUE),
        rect(35, 46, 100, 14, fill=WOOD, stroke=WOOD_DARK, width=2, frames=2),
    ], children=[level1_item(1, 128, 6, scale=0.7, frames=2)])


def order_button(k):
    name, colour = ORDER_BUTTONS[k]
    return clip(shapes=[
        ellipse(0, 6, 140, 140, fill=SHADOW),
        ellipse(0, 0, 140, 140, fill=colour, stroke=PAPER, width=4),
        caption(str(k), (0, 20, 140, 60), size=48, color=PAPER, bold=True),
        caption(name, (0, 80, 140, 34), size=24, color=PAPER, bold=True),
    ])


def panel_closeup():
    # a1 = 1 (cover shut), a2 = 2 (the buttons), a3 = 3, the drawer sliding out on 3..8, a4 = 8
    shapes = closeup_backdrop("Button panel")
    shapes += [
        hint("Three buttons under a cover, and a drawer below them.", frames=1),
        hint("Press the buttons in the right order: the order is shown somewhere else.",
             frames=2),
        hint("A drawer slides out of the panel.", frames=[3, 8]),
        rect(140, 140, 590, 200, fill=STEEL, stroke=MINT, width=3, radius=16),
        rect(300, 150, 270, 180, fill=GREY, stroke=MUTED, width=3, radius=12, frames=1),
        caption("Cover", (300, 166, 270, 30), size=20, color=PAPER, bold=True, frames=1),
        rect(250, 360, 370, 26, fill=WOOD_DARK, radius=4, frames=[1, 2]),
    ]
    for f, t in steps(3, 8):
        shapes.append(rect(250, 360, 370, round(26 + t * 84), fill=WOOD, stroke=WOOD_DARK,
                           width=3, radius=4, frames=f))
    children = [child(P + "OpenCover", "clickmc", x=345, y=230, frames=1)]
    children += [child("%sOrderButton%d" % (P, k), "c%d" % k, x=190 + (k - 1) * 180, y=166,
                       frames=2) for k in ORDER_BUTTONS]
    children.append(level1_item(1, 400, 372, frames=8))
    return clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 8)),
                shapes=shapes, children=children)


# ---- m3: the puzzle box and its rotation puzzle ------------------------------------------------

TILE = 50
RING1 = list(range(1, 15))
RING2 = [15, 16, 4, 17, 18, 19, 20, 21, 22, 23, 24, 7]
RING1_COLOUR = GOLD
RING2_COLOUR = "#6fb3d9"


def ring_layout():
    """Tile centres of the two rings. Ring 1 is a circle of 14 places, ring 2 one of 12; both
    run clockwise and cross at tiles 4 (above) and 7 (below), which lie on both."""
    gap1 = math.radians(360 / 14 * 3)          # ring 1, from tile 4 to tile 7
    half = 160 * math.sin(gap1 / 2)
    r1, r2 = 160, half / math.sin(math.radians(45))  # ring 2 spans them in 3 of 12 places
    c1 = (332, 292)
    c2 = (c1[0] + 160 * math.cos(gap1 / 2) + r2 * math.cos(math.radians(45)), c1[1])
    at = {}
    for i, tile in enumerate(RING1, start=1):
        a = -gap1 / 2 + math.radians((i - 4) * 360 / 14)
        at[tile] = (c1[0] + r1 * math.cos(a), c1[1] + r1 * math.sin(a))
    for j, tile in enumerate(RING2, start=1):
        a = math.radians(225 + (j - 3) * 30)
        at.setdefault(tile, (c2[0] + r2 * math.cos(a), c2[1] + r2 * math.sin(a)))
    return c1, r1, c2, r2, at


def tile():
    # face 1 light, face 2 dark
    return clip(frames=2, shapes=[
        ellipse(0, 0, TILE, TILE, fill=PAPER, stroke=GREY, width=3, frames=1),
        ellipse(0, 0, TILE, TILE, fill=NIGHT, stroke=MINT, width=3, frames=2),
    ])


def ring_button(k):
    colour = RING1_COLOUR if k == 1 else RING2_COLOUR
    side = "left" if k == 1 else "right"
    return clip(frames=2, shapes=[
        rect(0, 4, 116, 96, fill=SHADOW, radius=12),
        rect(0, 0, 116, 96, fill=TEAL, stroke=colour, width=4, radius=12, frames=1),
        rect(0, 3, 116, 96, fill=SLATE, stroke=colour, width=4, radius=12, frames=2),
        caption("Turn the %s ring" % side, (6, 8, 104, 56), size=17, color=PAPER, bold=True,
                frames=1),
        caption("Turning...", (6, 11, 104, 56), size=17, color=MUTED, bold=True, frames=2),
        ellipse(46, 66, 24, 24, fill=colour),
    ])


def box_state():
    # a1: the lid shut, two rings on it; a2: the lid open, the film roll's mirror inside
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(30, 16, 110, 44, fill=WOOD, stroke=WOOD_DARK, width=2, radius=4),
        ellipse(52, 20, 36, 36, stroke=RING1_COLOUR, width=3, frames=1),
        ellipse(76, 20, 36, 36, stroke=RING2_COLOUR, width=3, frames=1),
        rect(36, 22, 98, 32, fill=INSIDE, radius=3, frames=2),
        rect(30, 4, 110, 12, fill=WOOD_DARK, radius=3, frames=2),
    ], children=[level1_item(2, 64, 12, scale=0.6, frames=2)])


def box_closeup():
    # a1 = 1 (the lid), a2 = 2 (the rings), a3 = 3, the lid lifting on 3..8, a4 = 8
    c1, r1, c2, r2, at = ring_layout()
    shapes = closeup_backdrop("Puzzle box")
    shapes += [
        hint("A wooden box. Its lid holds two rings of tiles.", frames=1),
        hint("Goal: the gold ring all light, the rest of the blue ring all dark.", frames=2,
             color=AMBER),
        hint("The lid springs open.", frames=[3, 8], color=PAPER),
        rect(220, 150, 430, 250, fill=WOOD, stroke=WOOD_DARK, width=4, radius=10, frames=1),
        ellipse(300, 190, 150, 150, stroke=RING1_COLOUR, width=6, frames=1),
        ellipse(400, 200, 130, 130, stroke=RING2_COLOUR, width=6, frames=1),
        ellipse(c1[0] - r1, c1[1] - r1, 2 * r1, 2 * r1, stroke=RING1_COLOUR, width=8, frames=2),
        ellipse(c2[0] - r2, c2[1] - r2, 2 * r2, 2 * r2, stroke=RING2_COLOUR, width=8, frames=2),
        rect(220, 150, 430, 250, fill=WOOD_DARK, stroke=WOOD, width=4, radius=10, frames=[3, 8]),
    ]
    for f, t in steps(3, 8):
        h = round(250 - t * 218)
        shapes.append(rect(220, round(150 - t * 32), 430, h, fill=WOOD, stroke=WOOD_DARK,
                           width=4, radius=8, frames=f))
    children = [child(P + "LookAtLid", "clickmc", x=335, y=412, frames=1)]
    for n in range(1, 25):
        x, y = at[n]
        children.append(child(P + "Tile", "m%d" % n, x=round(x - TILE / 2),
                              y=round(y - TILE / 2), frames=2))
    children += [
        child(P + "RingButton1", "r1", x=22, y=244, frames=2),
        child(P + "RingButton2", "r2", x=SCENE_W - 22 - 116, y=244, frames=2),
        child(P + "Skip", "skipbtn", x=SCENE_W - 24 - 150, y=470, frames=2, visible=False),
        level1_item(2, 400, 250, frames=8),
    ]
    return clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 8)),
                shapes=shapes, children=children)


# ---- m4: the crate -----------------------------------------------------------------------------

def crate_state():
    # a1: nailed shut; a2: open, the battery and the crank lying in it to be picked up
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(30, 10, 140, 56, fill=WOOD, stroke=WOOD_DARK, width=3, frames=1),
        rect(30, 30, 140, 6, fill=WOOD_DARK, frames=1),
        rect(10, 8, 180, 60, fill=WOOD_DARK, stroke=WOOD, width=3, frames=2),
    ], children=[level1_item(4, 34, 8, scale=0.75, frames=2),
                 level1_item(5, 114, 8, scale=0.75, frames=2)])


def crate_closeup():
    # a1 = 1, a2 = 2 (the use), the lid prised off on 3..6, a3 = 7
    shapes = closeup_backdrop("Crate")
    shapes += [
        hint("A wooden crate, its lid nailed down tight.", frames=1),
        hint("The lid comes off. What was inside rolls out into the room.", frames=[2, 7],
             color=PAPER),
        rect(235, 210, 400, 220, fill=WOOD, stroke=WOOD_DARK, width=4),
    ]
    for y in (260, 320, 380):
        shapes.append(rect(235, y, 400, 5, fill=WOOD_DARK))
    shapes.append(rect(235, 214, 400, 40, fill=NIGHT, frames=[2, 7]))
    for f, t in steps(1, 7):
        x, y = round(225 + t * 160), round(180 - t * 60)
        shapes.append(rect(x, y, 420, 34, fill=WOOD, stroke=WOOD_DARK, width=4, frames=f))
    for x in (240, 620):
        shapes.append(ellipse(x, 190, 12, 12, fill=BRASS, stroke=WOOD_DARK, frames=1))
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=[child(P + "CrateTarget", "hitMc", x=345, y=170, frames=1)])


# ---- m5: the bag and its zip -----------------------------------------------------------------

def bag_state():
    # a1: zipped shut; a2: open, the wood block's mirror in it
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(40, 14, 90, 48, fill="#6b4f7a", stroke=PAPER, width=2, radius=14),
        rect(50, 20, 70, 4, fill=GREY, frames=1),
        rect(50, 16, 70, 10, fill=NIGHT, frames=2),
    ], children=[level1_item(3, 64, 10, scale=0.6, frames=2)])


def zip_clip():
    # the bag as seen from the close-up's first state: a1 zipped, a2 open with the wood block
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(0, 0, 360, 230, fill="#6b4f7a", stroke=PAPER, width=3, radius=40),
        rect(40, 30, 280, 10, fill=GREY, frames=1),
        rect(300, 26, 18, 18, fill=NIGHT, stroke=MUTED, width=2, frames=1),
        caption("The zip has no pull.", (0, 90, 360, 30), size=20, color=PAPER, bold=True,
                frames=1),
        rect(30, 20, 300, 110, fill=NIGHT, radius=20, frames=2),
    ], children=[level1_item(3, 145, 40, frames=2)])


def bag_closeup():
    # a1 = 1 (the bag), a2 = 2 (the zip's slider), a3 = 3 (the use), the zip opening on 3..8,
    # a4 = 8
    shapes = closeup_backdrop("Bag")
    shapes += [
        hint("A cloth bag with a zip along its top.", frames=1),
        hint("The slider of the zip: its pull is missing.", frames=2),
        hint("The zip runs open.", frames=[3, 8], color=PAPER),
        rect(160, 150, 550, 260, fill="#6b4f7a", stroke=PAPER, width=3, radius=30,
             frames=[2, 8]),
        rect(200, 250, 470, 12, fill=GREY, frames=[2, 3]),
        rect(380, 236, 40, 40, fill=NIGHT, stroke=MUTED, width=3, radius=6, frames=2),
    ]
    for f, t in steps(3, 8):
        w = round(t * 430)
        shapes.append(rect(220, 234, max(w, 6), round(20 + t * 130), fill=NIGHT, radius=12,
                           frames=f))
        shapes.append(rect(round(200 + t * 430), 236, 40, 40, fill=LEVEL1_ITEMS[18][1],
                           stroke=GREY, width=2, radius=6, frames=f))
    children = [
        child(P + "Zip", "zip", x=255, y=150, frames=1),
        child(P + "LookCloser", "clickmc", x=345, y=400, frames=1),
        child(P + "ZipTarget", "hitMc", x=335, y=218, frames=2),
        level1_item(3, 400, 290, frames=8),
    ]
    return clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 8)),
                shapes=shapes, children=children)


# ---- the buttons and targets -----------------------------------------------------------------

def build(out):
    R.clips.update({
        P + "SocketState": socket_state(),
        P + "SocketTarget": target(120, 150, "Switch"),
        P + "CloseUp1": socket_closeup(),
        P + "PanelState": panel_state(),
        P + "OpenCover": button("Open the cover"),
        P + "CloseUp2": panel_closeup(),
        P + "BoxState": box_state(),
        P + "LookAtLid": button("Look at the lid"),
        P + "Tile": tile(),
        P + "RingButton1": ring_button(1),
        P + "RingButton2": ring_button(2),
        P + "Skip": button("Skip puzzle", w=150, h=50, size=18),
        P + "CloseUp3": box_closeup(),
        P + "CrateState": crate_state(),
        P + "CrateTarget": target(180, 60, "Crowbar"),
        P + "CloseUp4": crate_closeup(),
        P + "BagState": bag_state(),
        P + "Zip": zip_clip(),
        P + "LookCloser": button("Look closer"),
        P + "ZipTarget": target(130, 76, "Zip pull"),
        P + "CloseUp5": bag_closeup(),
    })
    for k in ORDER_BUTTONS:
        R.add("OrderButton%d" % k, order_button(k))
    R.card(1, P + "SocketState")
    R.card(2, P + "PanelState")
    R.card(3, P + "BoxState")
    R.card(4, P + "CrateState")
    R.card(5, P + "BagState")
    R.add("", room())
    R.write(os.path.join(out, "level1_scene1.json"))


if __name__ == "__main__":
    main(build)

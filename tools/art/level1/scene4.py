"""Writes assets/level1_scene4.json: room 4 of level 1 (the container Level1Scene4) and its five
spots with their close-ups.

    m1  Dark panel  too dark to read until the projector of room 2 lights it; behind its cover
                    the order of room 1's buttons: red x6, then green x3, then blue x4
    m2  Block tray  the wood block (item 3) completes a sliding-block puzzle; solved, a drawer
                    opens on the magnet (item 11)
    m3  Toy robot   the battery (item 4) wakes it; its chest opens on the gear (item 12)
    m4  Coin box    the coin (item 23) drops the screwdriver (item 13) into its tray
    m5  Flip board  the lever (item 14) flips its cards to 7 8 9 6; it bears the blue diamond of
                    room 2's mailbox

Every close-up is the spot's sub-clip m<k>_1, placed at minus the spot's position so that it
draws in room coordinates, and begins with an opaque backdrop over the whole room.

The sliding blocks: four blocks b1..b4 in the walls `box`, each to slide onto its own mark
s1..s4 with the arrows r1..r4 (up, right, down, left). A block slides 3 units a frame while an
arrow is held and stops against a wall or another block, so every block here is placed on the
3-unit grid of its mark. The blocks start packed in the middle, the marks are the corners, each
block's corner across from it:

    b4 b3        marks:  1 . . 2
    b2 b1                3 . . 4
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403


# Where the spots stand in the room, and their cards' sizes.
SPOTS = {
    1: ("Dark panel", 110, 100, 170, 120),
    2: ("Block tray", 350, 100, 170, 120),
    3: ("Toy robot", 590, 100, 170, 120),
    4: ("Coin box", 200, 320, 170, 120),
    5: ("Flip board", 500, 320, 170, 120),
}

ORDER = [("Red", RED, 6), ("Green", GREEN, 3), ("Blue", BLUE, 4)]
FLIP_MARK = LOCK_MARKS["mailbox"]   # the flip board's code opens room 2's mailbox
DOORWAY = (14, 40, 54, 170)         # on the left wall, where the projector's light comes from
BEAM = "#fff2a833"

R = Room(LEVEL, 4, SPOTS)
P = R.p


# ---- the room --------------------------------------------------------------------------------

def room():
    shapes = [
        rect(0, 268, SCENE_W, 6, fill=STEEL),
        rect(0, 508, SCENE_W, 8, fill=STEEL),
        rect(0, 516, SCENE_W, 44, fill="#2a2f38"),
        rect(*DOORWAY, fill="#1b2430", stroke=MUTED, width=3, radius=4),
    ]
    return clip(shapes=shapes, children=R.spot_children())


# ---- m1: the dark panel and the order clue ---------------------------------------------------

def order_rows(x, y, size, gap, right, frames=None):
    """The clue: a coloured dot and its count for each of room 1's buttons, in order, the words
    between the dots and `right`, all in one size that fits the longest."""
    texts = [("then " if i else "") + "%s x%d" % (name, count)
             for i, (name, _, count) in enumerate(ORDER)]
    box_w = right - (x + size + 16)
    text_size = min(fitting_size(t, (0, 0, box_w, size), round(size * 0.7), bold=True)
                    for t in texts)
    s = []
    for i, ((name, colour, count), text) in enumerate(zip(ORDER, texts)):
        yy = y + i * gap
        s.append(ellipse(x, yy, size, size, fill=colour, stroke=PAPER, width=2, frames=frames))
        s.append(caption(text, (x + size + 16, yy, box_w, size), size=text_size, color=PAPER,
                         bold=True, align="left", frames=frames))
    return s


def beam(frames=None):
    """The projector's light coming in from the left across the panel's card, kept within the
    card so that only the card answers a tap there."""
    return [polygon([(3, 14), (35, 8), (35, 58), (3, 72)], fill=BEAM, frames=frames)]


def lit_clip():
    # the projector's beam on the panel, shown once the projector has run
    return clip(shapes=beam() + [
        rect(35, 6, 100, 54, fill="#6b6440", stroke=LIGHT, width=2, radius=4),
        caption("Lit up now", (35, 6, 100, 54), size=16, color=LIGHT, bold=True),
    ])


def panel_state():
    # a1: dark, it needs light (the beam `lit` over it once the projector runs);
    # a2: the cover open, the three colours showing
    s = [
        rect(35, 6, 100, 54, fill=NIGHT, stroke=GREY, width=2, radius=4, frames=1),
        caption("Too dark: needs light", (35, 6, 100, 54), size=13, color=MUTED, bold=True,
                frames=1),
        rect(35, 6, 100, 54, fill=STEEL, stroke=MUTED, width=2, radius=4, frames=2),
    ] + beam(frames=2)
    for i, (name, colour, count) in enumerate(ORDER):
        s.append(ellipse(47 + i * 28, 22, 22, 22, fill=colour, frames=2))
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=s,
                children=[child(P + "Lit", "lit", frames=1, visible=False)])


def panel_closeup():
    # a1 = 1 (the cover), a2 = 2 (the tap), the cover sliding away on 2..7, a3 = 8 (the clue)
    shapes = closeup_backdrop("Dark panel")
    shapes += [
        hint("The projector's light falls on a panel behind a frosted cover.", frames=1),
        hint("The cover slides aside...", frames=[2, 7], color=PAPER),
        hint("An order is painted on the panel.", frames=8, color=AMBER),
        rect(200, 120, 470, 300, fill="#3d4657", stroke=LIGHT, width=4, radius=10),
        polygon([(14, 92), (200, 120), (200, 420), (14, 466)], fill="#fff2a81f"),
    ]
    shapes += order_rows(222, 160, 56, 85, right=656, frames=[2, 8])
    for f, t in steps(1, 7):
        x = round(210 + t * 450)
        shapes.append(rect(x, 130, max(660 - x, 4), 280, fill="#c7ced9", stroke=PAPER,
                           width=2, radius=6, frames=f))
    shapes.append(caption("Frosted cover", (210, 240, 450, 40), size=24, color=INK, bold=True,
                          frames=1))
    return clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 8)), shapes=shapes,
                children=[child(P + "SlideCover", "clickmc", x=345, y=424, frames=1)])


# ---- m2: the block tray and its sliding blocks -----------------------------------------------

BLOCK = 60
WALL = 12
BOX_X, BOX_Y = 120, 112           # the walls' top left
IN_W, IN_H = 330, 270             # the inside
IN_X, IN_Y = BOX_X + WALL, BOX_Y + WALL
# Start places and marks, inside the walls (see the module's note).
STARTS = {1: (165, 135), 2: (105, 135), 3: (165, 75), 4: (105, 75)}
MARKS = {1: (0, 0), 2: (IN_W - BLOCK, 0), 3: (0, IN_H - BLOCK), 4: (IN_W - BLOCK, IN_H - BLOCK)}
BLOCK_COLOURS = {1: LEVEL1_ITEMS[3][1], 2: TEAL, 3: "#7a5c9e", 4: "#b5483b"}
HIT = 20                          # the goal areas in the lower middle of blocks and marks

# m2_1's frames: a1 = 1 (the tray), a2 = 2 (the gap), the wood block dropping in on 3..7,
# a4 = 8 (the puzzle), a5 = 9 (solved: the drawer sliding out on 9..14), a6 = 15 (the magnet)
A1, A2, A3, A4, A5, A6 = 1, 2, 3, 8, 9, 15


def inside(x, y):
    return IN_X + x, IN_Y + y


def hit_clip():
    return clip(shapes=[rect(0, 0, HIT, HIT, fill=PAPER)])


def block_clip(i):
    # No outline outside the block's square: blocks take part in the overlap test, and a packed
    # row of them must not touch.
    return clip(shapes=[
        rect(0, 0, BLOCK, BLOCK, fill=BLOCK_COLOURS[i], radius=6),
        rect(3, 3, BLOCK - 6, BLOCK - 6, stroke=PAPER, width=2, radius=4),
        caption(str(i), (0, 0, BLOCK, 36), size=26, color=PAPER, bold=True),
    ], children=[child(P + "BlockHit", "hit", x=(BLOCK - HIT) // 2, y=BLOCK - HIT - 4)])


def mark_clip(i):
    return clip(shapes=[
        rect(0, 0, BLOCK, BLOCK, fill="#ffffff14", stroke=BLOCK_COLOURS[i], width=3, radius=6),
        caption(str(i), (0, 0, BLOCK, 36), size=22, color=BLOCK_COLOURS[i], bold=True),
    ], children=[child(P + "MarkHit", "hit", x=(BLOCK - HIT) // 2, y=BLOCK - HIT - 4)])


def walls_clip():
    return clip(shapes=[wall(0, 0, IN_W + 2 * WALL, IN_H + 2 * WALL, WALL, fill=WOOD_DARK)])


ARROWS = {  # r<i>: its place and its arrow, up, right, down, left
    1: ((650, 140), [(35, 14), (58, 50), (12, 50)]),
    2: ((730, 220), [(56, 35), (20, 12), (20, 58)]),
    3: ((650, 300), [(35, 56), (58, 20), (12, 20)]),
    4: ((570, 220), [(14, 35), (50, 12), (50, 58)]),
}


def arrow_clip(i):
    return clip(shapes=[
        rect(0, 3, 70, 70, fill=SHADOW, radius=12),
        rect(0, 0, 70, 70, fill=TEAL, stroke=MINT, width=2, radius=12),
        polygon(ARROWS[i][1], fill=PAPER),
    ])


def tray_look(frames, with_b1):
    """The blocks at their start places and the marks, as drawn shapes (outside the puzzle)."""
    s = [wall(BOX_X, BOX_Y, IN_W + 2 * WALL, IN_H + 2 * WALL, WALL, fill=WOOD_DARK,
              frames=frames),
         rect(IN_X, IN_Y, IN_W, IN_H, fill="#2a2f38", frames=frames)]
    for i, (mx, my) in MARKS.items():
        x, y = inside(mx, my)
        s.append(rect(x, y, BLOCK, BLOCK, stroke=BLOCK_COLOURS[i], width=3, radius=6,
                      frames=frames))
    for i, (bx, by) in STARTS.items():
        if i == 1 and not with_b1:
            continue
        x, y = inside(bx, by)
        s += [rect(x, y, BLOCK, BLOCK, fill=BLOCK_COLOURS[i], stroke=PAPER, width=2, radius=6,
                   frames=frames),
              caption(str(i), (x, y, BLOCK, 36), size=26, color=PAPER, bold=True,
                      frames=frames)]
    return s


def tray_state():
    # a1: the tray with a gap; a2: all four blocks; a3: solved, its drawer open on the magnet
    s = [rect(30, 4, 110, 58, fill=WOOD, stroke=WOOD_DARK, width=2, radius=4)]
    places = {1: (86, 34), 2: (58, 34), 3: (86, 8), 4: (58, 8)}
    for i, (x, y) in places.items():
        # block 1 is the wood block: there only once it has been put in
        s.append(rect(x, y, 24, 24, fill=BLOCK_COLOURS[i], stroke=PAPER,
                      frames=[2, 3] if i == 1 else None))
    s.append(rect(112, 30, 50, 30, fill=NIGHT, frames=3))
    return clip(frames=3, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3)), shapes=s,
                children=[level1_item(11, 118, 26, scale=0.5, frames=3)])


def tray_closeup():
    shapes = closeup_backdrop("Block tray")
    shapes += [
        hint("A tray of sliding blocks, numbered 1 to 4.", frames=A1),
        hint("Block 1 is missing: its place is empty.", frames=A2),
        hint("The wood block fits the empty place.", frames=[A3, A4 - 1], color=PAPER),
        hint("Press a block, then hold an arrow to slide it. Each block to its own number.",
             frames=A4, color=PAPER),
        hint("Every block is home. A drawer slides out of the tray.", frames=[A5, A6],
             color=AMBER),
        # a1: the tray seen from the room, smaller
        rect(260, 140, 350, 250, fill=WOOD, stroke=WOOD_DARK, width=4, radius=8, frames=A1),
        caption("Sliding blocks", (260, 150, 350, 34), size=24, color=PAPER, bold=True,
                frames=A1),
    ]
    for i, (bx, by) in STARTS.items():
        x, y = 330 + bx * 0.6, 200 + by * 0.6
        if i != 1:
            shapes.append(rect(round(x), round(y), 36, 36, fill=BLOCK_COLOURS[i], stroke=PAPER,
                               width=2, radius=4, frames=A1))
    shapes += tray_look([A2, A4 - 1], with_b1=False)
    gx, gy = inside(*STARTS[1])
    for f, t in steps(A3, A4 - 1):
        y = round(gy - 90 + t * 90)
        shapes += [rect(gx, y, BLOCK, BLOCK, fill=BLOCK_COLOURS[1], stroke=PAPER, width=2,
                        radius=6, frames=f),
                   caption("1", (gx, y, BLOCK, 36), size=26, color=PAPER,
                           bold=True, frames=f)]
    # the puzzle itself is made of children on a4; the floor under them is drawn here
    shapes.append(rect(IN_X, IN_Y, IN_W, IN_H, fill="#2a2f38", frames=A4))
    # solved: the blocks at home and a drawer sliding out below the tray
    solved = [A5, A6]
    shapes += [wall(BOX_X, BOX_Y, IN_W + 2 * WALL, IN_H + 2 * WALL, WALL, fill=WOOD_DARK,
                    frames=solved),
               rect(IN_X, IN_Y, IN_W, IN_H, fill="#2a2f38", frames=solved)]
    for i, (mx, my) in MARKS.items():
        x, y = inside(mx, my)
        shapes += [rect(x, y, BLOCK, BLOCK, fill=BLOCK_COLOURS[i], stroke=AMBER, width=3,
                        radius=6, frames=solved),
                   caption(str(i), (x, y, BLOCK, 36), size=26, color=PAPER,
                           bold=True, frames=solved)]
    for f, t in steps(A5, A6):
        w = round(10 + t * 280)
        shapes.append(rect(BOX_X + IN_W + 2 * WALL, 250, w, 140, fill=WOOD, stroke=WOOD_DARK,
                           width=3, frames=f))
        shapes.append(rect(BOX_X + IN_W + 2 * WALL + 6, 262, max(w - 16, 4), 116, fill=NIGHT,
                           frames=f))

    children = [
        child(P + "Block1", "b1", x=round(330 + STARTS[1][0] * 0.6),
              y=round(200 + STARTS[1][1] * 0.6), scale=0.6, frames=A1),
        child(P + "LookAtTray", "clickmc", x=325, y=410, frames=A1),
        child(P + "GapTarget", "hitMc", x=gx, y=gy, frames=A2),
        child(P + "Walls", "box", x=BOX_X, y=BOX_Y, frames=A4),
    ]
    for i, (mx, my) in MARKS.items():
        x, y = inside(mx, my)
        children.append(child("%sMark%d" % (P, i), "s%d" % i, x=x, y=y, frames=A4))
    for i, (bx, by) in STARTS.items():
        x, y = inside(bx, by)
        children.append(child("%sBlock%d" % (P, i), "b%d" % i, x=x, y=y, frames=A4))
    for i, ((x, y), _) in ARROWS.items():
        children.append(child("%sArrow%d" % (P, i), "r%d" % i, x=x, y=y, frames=A4))
    children.append(level1_item(11, 640, 285, frames=A6))
    return clip(frames=A6,
                labels=labels_at(("a1", A1), ("a2", A2), ("a3", A3), ("a4", A4), ("a5", A5),
                                 ("a6", A6)),
                shapes=shapes, children=children)


# ---- m3: the toy robot -----------------------------------------------------------------------

def robot_shapes(x, y, s, frames=None, eyes=GREY):
    def r(dx, dy, w, h, **kw):
        return rect(round(x + dx * s), round(y + dy * s), round(w * s), round(h * s),
                    frames=frames, **kw)
    return [
        r(30, 0, 60, 50, fill="#a0a8b4", stroke=PAPER, width=2, radius=8),
        ellipse(round(x + 42 * s), round(y + 15 * s), round(12 * s), round(12 * s), fill=eyes,
                frames=frames),
        ellipse(round(x + 66 * s), round(y + 15 * s), round(12 * s), round(12 * s), fill=eyes,
                frames=frames),
        r(20, 55, 80, 80, fill="#a0a8b4", stroke=PAPER, width=2, radius=8),
        r(0, 60, 16, 60, fill="#8a8f99", radius=6),
        r(104, 60, 16, 60, fill="#8a8f99", radius=6),
    ]


def robot_state():
    # a1: the robot, asleep; a2: its chest open, the gear's mirror inside
    s = robot_shapes(45, 2, 0.45)
    s += [rect(60, 34, 40, 28, fill=NIGHT, frames=2)]
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=s,
                children=[level1_item(12, 64, 32, scale=0.4, frames=2)])


def robot_closeup():
    # a1 = 1, a2 = 2 (the use), the robot waking and its chest opening on 2..6, a3 = 7
    shapes = closeup_backdrop("Toy robot")
    shapes += [
        hint("A tin toy robot. The battery hatch on its side is empty.", frames=1),
        hint("The robot whirs, its eyes light up and its chest opens...", frames=[2, 6],
             color=PAPER),
        hint("Its chest is open.", frames=7, color=PAPER),
    ]
    shapes += robot_shapes(255, 110, 2.5, frames=1)
    shapes += robot_shapes(255, 110, 2.5, frames=[2, 7], eyes=AMBER)
    for f, t in steps(2, 7):
        w = round(120 * t)
        shapes.append(rect(345, 290, max(w, 4), 120, fill=NIGHT, frames=f))
        shapes.append(rect(345 + w, 290, max(120 - w, 4), 120, fill="#8a8f99", stroke=PAPER,
                           width=2, frames=f))
    shapes.append(rect(345, 290, 120, 120, fill="#8a8f99", stroke=PAPER, width=2, frames=1))
    shapes.append(caption("Battery hatch", (600, 250, 160, 24), size=16, color=MUTED,
                          frames=1))
    children = [
        child(P + "HatchTarget", "hitMc", x=600, y=280, frames=1),
        level1_item(12, 370, 315, frames=7),
    ]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


# ---- m4: the coin box ------------------------------------------------------------------------

def coinbox_state():
    # a1: the box; a2: the screwdriver's mirror in its tray
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(45, 2, 80, 60, fill=RED, stroke=PAPER, width=2, radius=6),
        rect(70, 10, 14, 4, fill=NIGHT),
        rect(55, 40, 60, 16, fill=NIGHT),
        # its light: off until the coin is in, then green, the tray's flap down
        ellipse(104, 7, 11, 11, fill=GREY, stroke=PAPER, frames=1),
        ellipse(104, 7, 11, 11, fill=GREEN, stroke=PAPER, frames=2),
        rect(55, 54, 60, 6, fill=GREY, radius=2, frames=2),
    ], children=[level1_item(13, 66, 26, scale=0.4, frames=2)])


def coinbox_closeup():
    # a1 = 1, a2 = 2 (the use), the coin dropping on 2..6, a3 = 7
    shapes = closeup_backdrop("Coin box")
    shapes += [
        hint("A red box with a coin slot. A sign says: one coin, one tool.", frames=1),
        hint("The coin rattles down inside...", frames=[2, 6], color=PAPER),
        hint("Clunk! A tool drops into the tray.", frames=7, color=PAPER),
        rect(270, 110, 330, 370, fill=RED, stroke=PAPER, width=4, radius=14),
        rect(415, 150, 40, 10, fill=NIGHT),
        caption("One coin, one tool", (270, 230, 330, 30), size=20, color=PAPER, bold=True),
        rect(320, 330, 230, 110, fill=NIGHT, radius=8),
    ]
    for f, t in steps(2, 6):
        shapes.append(ellipse(420, round(120 + t * 60), 30, 30, fill=LEVEL1_ITEMS[23][1],
                              stroke=INK, frames=f))
    children = [
        child(P + "SlotTarget", "hitMc", x=400, y=125, frames=1),
        level1_item(13, 400, 350, frames=7),
    ]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


# ---- m5: the flip board ----------------------------------------------------------------------

def flipboard_state():
    # a1: blank cards, no lever; a2: the cards flipped to 7 8 9 6
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(12, 4, 130, 56, fill=NIGHT, stroke=GREY, width=2, radius=6),
        caption("_  _  _  _", (12, 4, 130, 56), size=20, color=MUTED, bold=True, frames=1),
    ] + code([7, 8, 9, 6], (16, 4, 122, 56), 24, PAPER, frames=2)
        + mark_shapes(FLIP_MARK, 146, 6, 18))


def flipboard_closeup():
    # a1 = 1, a2 = 2 (the use), the lever pulled and the cards flipping on 2..6, a3 = 7
    shapes = closeup_backdrop("Flip board")
    shapes += [
        hint("A board of four blank flip cards. Its lever is missing.", frames=1),
        hint("The lever comes down and the cards flip...", frames=[2, 6], color=PAPER),
        hint("The cards show a code.", frames=7, color=AMBER),
        rect(130, 140, 470, 220, fill=NIGHT, stroke=GREY, width=4, radius=10),
        rect(650, 180, 60, 200, fill=STEEL, stroke=MUTED, width=3, radius=8),
        ellipse(665, 195, 30, 30, fill=NIGHT, frames=1),
    ]
    shapes += mark_shapes(FLIP_MARK, 343, 370, 44)
    for i, d in enumerate([7, 8, 9, 6]):
        x = 150 + i * 112
        shapes.append(rect(x, 160, 96, 180, fill="#2a2f38", stroke=GREY, width=2, radius=6))
        shapes.append(rect(x, 249, 96, 2, fill=GREY))
        shapes.append(caption("?", (x, 160, 96, 180), size=60, color=GREY, bold=True,
                              frames=1))
        for f, t in steps(2, 6):
            shown = d if t >= 0.99 else (d + f) % 10
            shapes.append(caption(str(shown), (x, 160, 96, 180), size=100, color=PAPER,
                                  bold=True, frames=f))
        shapes.append(caption(str(d), (x, 160, 96, 180), size=100, color=PAPER, bold=True,
                              frames=7))
    for f, t in steps(2, 7):
        y = round(190 + t * 140)
        shapes += [rect(672, 210, 16, max(y - 210, 4), fill=LEVEL1_ITEMS[14][1], frames=f),
                   ellipse(660, y, 40, 40, fill=LEVEL1_ITEMS[14][1], stroke=PAPER, width=2,
                           frames=f)]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=[child(P + "LeverTarget", "hitMc", x=640, y=180, frames=1)])


def build(out):
    R.clips.update({
        P + "Lit": lit_clip(),
        P + "PanelState": panel_state(),
        P + "SlideCover": button("Slide the cover"),
        P + "CloseUp1": panel_closeup(),
        P + "TrayState": tray_state(),
        P + "LookAtTray": button("Look at the tray", w=220),
        P + "GapTarget": target(BLOCK, BLOCK, "Wood block"),
        P + "BlockHit": hit_clip(),
        P + "MarkHit": hit_clip(),
        P + "Walls": walls_clip(),
        P + "CloseUp2": tray_closeup(),
        P + "RobotState": robot_state(),
        P + "HatchTarget": target(80, 90, "Battery"),
        P + "CloseUp3": robot_closeup(),
        P + "CoinBoxState": coinbox_state(),
        P + "SlotTarget": target(70, 50, "Coin"),
        P + "CloseUp4": coinbox_closeup(),
        P + "FlipBoardState": flipboard_state(),
        P + "LeverTarget": target(80, 80, "Lever"),
        P + "CloseUp5": flipboard_closeup(),
    })
    for i in range(1, 5):
        R.add("Block%d" % i, block_clip(i))
        R.add("Mark%d" % i, mark_clip(i))
        R.add("Arrow%d" % i, arrow_clip(i))
    R.card(1, P + "PanelState")
    R.card(2, P + "TrayState")
    R.card(3, P + "RobotState")
    R.card(4, P + "CoinBoxState")
    R.card(5, P + "FlipBoardState")
    R.add("", room())
    R.write(os.path.join(out, "level1_scene4.json"))


if __name__ == "__main__":
    main(build)

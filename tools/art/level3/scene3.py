"""Writes assets/level3_scene3.json: room 3 of level 3, the cellar (the container
Level3Scene3), its five spots with their close-ups, the flooded pit in its floor and the pump
handle lying there.

    m1    Ship's locker  a five-dial lock (5 3 4 3 6, dials 1..10) with a blue diamond, as its
                         clue by the shed's lantern; it gives the crank (item 4)
    m2    Card safe      the key card (item 14) opens it on the hose (item 15)
    m3    Slide viewer   the slide (item 10) shows 4 3 6 by a red triangle, the code of the
                         shed's tool locker
    m4    Pump           the hose (item 15), then the pump handle (item 16); pumped, it drains
                         the pit and the close-up closes by itself
    m5    Air vent       the screwdriver (item 1) takes its cover off; the scissors (item 2) lie
                         behind it
    hole  Flooded pit    drains by itself once the pump has run; the door key (item 17) lies at
                         its bottom
    obj16_0              the pump handle (item 16), picked up from the floor
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level3.common import *  # noqa: E402,F403

R = Room(LEVEL, 3, {
    1: ("Ship's locker", 100, 70, 170, 120),
    2: ("Card safe", 340, 70, 170, 120),
    3: ("Slide viewer", 580, 70, 170, 120),
    4: ("Pump", 330, 262, 170, 120),
    5: ("Air vent", 100, 262, 170, 120),
})
SHIP = "#3f5a7a"
SHIP_MARK = LOCK_MARKS["ship"]
TOOLS_MARK = LOCK_MARKS["tools"]
SAFE = "#4b5563"
PUMP = "#4a6b5a"
HOLE_AT = (560, 286)
HANDLE_AT = (140, 430)
VIEWER = "#6b5a7a"


# ---- m2: the card safe -----------------------------------------------------------------------

def card_safe():
    thing = [
        rect(245, 130, 300, 300, fill=INSIDE, stroke=MUTED, width=4, radius=10),
        rect(570, 200, 90, 140, fill=IRON, stroke=MUTED, width=3, radius=10),
        rect(585, 250, 60, 8, fill=NIGHT),
        caption("Card", (570, 206, 90, 24), size=16, color=MUTED),
        ellipse(605, 300, 20, 20, fill=RED, frames=[1, 6]),
        ellipse(605, 300, 20, 20, fill=GREEN, frames=7),
        rect(245, 130, 300, 300, fill=SAFE, stroke=MUTED, width=4, radius=10, frames=1),
        ellipse(425, 262, 36, 36, fill=MUTED, frames=1),
        rect(441, 240, 4, 20, fill=GREY, frames=1),
    ]

    def door(f, t):
        w = max(round(300 * (1 - t)), 22)
        s = [rect(245, 130, w, 300, fill=SAFE, stroke=MUTED, width=4, radius=10, frames=f)]
        if w > 80:
            s.append(ellipse(245 + w - 60, 262, 36, 36, fill=MUTED, frames=f))
        return s

    slot = R.target("CardTarget", 70, 40, "Key card")
    return use_closeup(R, "CloseUp2", "Card safe", "A steel safe. Its reader wants a key card.",
                       thing, slot, (580, 234), 15, (360, 246), "The light turns green and "
                       "the safe door opens.", door, using="The reader beeps...")


def card_safe_state():
    shut = [rect(55, 8, 70, 54, fill=SAFE, stroke=MUTED, width=2, radius=4),
            ellipse(80, 27, 16, 16, fill=MUTED), rect(112, 20, 6, 12, fill=RED)]
    opened = [rect(55, 8, 70, 54, fill=INSIDE, stroke=MUTED, width=2, radius=4),
              rect(43, 8, 14, 54, fill=SAFE, stroke=MUTED, width=2, radius=3)]
    return R.state("CardSafeState", [shut, opened], 15, mirror_at=(69, 14))


# ---- m3: the slide viewer --------------------------------------------------------------------

def slide_viewer():
    # a1 = 1 (empty), a2 = 2 (the use), the slide going in over 2..6, a3 = 7 (the picture)
    shapes = closeup_backdrop("Slide viewer")
    shapes += [
        hint("A slide viewer on a shelf. Its slot is empty and its screen blank.", frames=1),
        hint("The slide drops into the slot and the lamp comes on...", frames=[2, 6],
             color=PAPER),
        hint("On the screen: a red triangle and three numbers.", frames=7, color=AMBER),
        rect(205, 120, 460, 300, fill=VIEWER, stroke=PAPER, width=3, radius=18),
        rect(235, 145, 400, 220, fill=NIGHT, stroke=MUTED, width=3, radius=8, frames=[1, 6]),
        rect(235, 145, 400, 220, fill="#fffbea", stroke=MUTED, width=3, radius=8, frames=7),
        rect(350, 376, 170, 16, fill=INSIDE, radius=4),
    ]
    for f, t in steps(2, 6):
        shapes.append(rect(375, round(330 + t * 46), 120, 40, fill=LEVEL3_ITEMS[10][1],
                           stroke=PAPER, width=2, radius=3, frames=f))
    shapes += mark_shapes(TOOLS_MARK, 260, 160, 56, frames=7)
    shapes += [caption("Tool locker", (330, 164, 280, 48), size=26, color=INK, bold=True,
                       frames=7)]
    shapes += code(TOOLS_CODE, (285, 226, 300, 120), 88, INK, frames=7)
    children = [child(R.target("SlideTarget", 170, 40, "Slide"), "hitMc", x=350, y=364,
                      frames=1)]
    return R.add("CloseUp3", clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)),
                                  shapes=shapes, children=children))


def viewer_state():
    box = [rect(50, 8, 80, 52, fill=VIEWER, stroke=PAPER, width=2, radius=6)]
    blank = box + [rect(56, 14, 68, 34, fill=NIGHT, radius=3)]
    shown = box + [rect(56, 14, 68, 34, fill="#fffbea", radius=3),
                   polygon([(62, 42), (70, 20), (78, 42)], fill=TOOLS_MARK[1])]
    shown += code(TOOLS_CODE, (80, 16, 48, 28), 13, INK)
    return R.state("ViewerState", [blank, shown])


# ---- m4: the pump ----------------------------------------------------------------------------

PUMP_HOSE = 7      # a3: the hose on, the handle wanted
PUMP_FRAMES = 16   # a5: pumped


def pump_body(frames=None):
    return [
        rect(320, 200, 120, 220, fill=PUMP, stroke=PAPER, width=3, radius=12, frames=frames),
        rect(300, 400, 160, 30, fill=IRON, radius=6, frames=frames),
        rect(440, 260, 60, 26, fill=IRON, radius=4, frames=frames),
        rect(364, 150, 32, 56, fill=IRON, radius=4, frames=frames),
        # the outlet, where the pumped water runs away down the cellar's drain
        rect(270, 300, 50, 18, fill=IRON, radius=4, frames=frames),
        rect(250, 424, 70, 10, fill=INSIDE, radius=3, frames=frames),
        caption("Drain", (230, 436, 110, 22), size=16, color=MUTED, frames=frames),
    ]


def handle_at(angle, frames):
    """The pump handle on top of the shaft, raised by `angle` degrees."""
    a = math.radians(-angle)
    cx, cy = 380, 160
    ex, ey = cx - 150 * math.cos(a), cy + 150 * math.sin(a)
    colour = LEVEL3_ITEMS[16][1]
    return [polygon([(cx, cy - 7), (round(ex, 1), round(ey - 7, 1)), (round(ex, 1),
                                                                       round(ey + 7, 1)),
                     (cx, cy + 7)], fill=colour, stroke=WOOD_DARK, width=2, frames=frames),
            ellipse(cx - 10, cy - 10, 20, 20, fill=BRASS, frames=frames)]


def hose_shapes(length, frames):
    colour = LEVEL3_ITEMS[15][1]
    return [rect(500, 264, 20, 18, fill=colour, radius=4, frames=frames),
            rect(510, 270, round(length), 14, fill=colour, radius=6, frames=frames)]


def pump():
    # a1 = 1 (hitMc: the hose), a2 = 2, the hose going on over 2..6, a3 = 7 (hitMc1: the
    # handle), a4 = 8, pumping over 8..16, a5 = 16 (the water gone down the hose)
    shapes = closeup_backdrop("Pump")
    shapes += [
        hint("A hand pump by the flooded pit: no hose to reach the water, no handle.",
             frames=1),
        hint("The hose goes on and down into the pit...", frames=[2, 6], color=PAPER),
        hint("The hose is on. The pump still needs its handle.", frames=PUMP_HOSE, color=AMBER),
        hint("Pump, pump, pump: the water runs out through the hose...",
             frames=[PUMP_HOSE + 1, PUMP_FRAMES - 1], color=PAPER),
        hint("The pit is draining.", frames=PUMP_FRAMES, color=AMBER),
        # the pit's rim beside it, and the hose running over it
        rect(560, 380, 280, 60, fill=WATER, stroke=IRON, width=4, radius=20),
        caption("Pit", (560, 444, 280, 24), size=16, color=MUTED),
    ]
    shapes += pump_body()
    for f, t in steps(2, PUMP_HOSE):
        shapes += hose_shapes(20 + t * 240, frames=f)
    shapes += hose_shapes(260, frames=[PUMP_HOSE + 1, PUMP_FRAMES])
    shapes.append(rect(760, 284, 14, 110, fill=LEVEL3_ITEMS[15][1], radius=6,
                       frames=[PUMP_HOSE, PUMP_FRAMES]))
    for f, t in steps(PUMP_HOSE + 1, PUMP_FRAMES):
        shapes += handle_at(20 * math.sin(t * math.pi * 4), frames=f)
        if f > PUMP_HOSE + 1:
            shapes.append(rect(276, 318, 14, 100, fill="#9fd3cc", radius=6, frames=f))
    children = [
        child(R.target("HoseTarget", 70, 50, "Hose"), "hitMc", x=440, y=248, frames=1),
        child(R.target("HandleTarget", 80, 60, "Pump handle"), "hitMc1", x=340, y=128,
              frames=PUMP_HOSE),
    ]
    return R.add("CloseUp4", clip(frames=PUMP_FRAMES,
                                  labels=labels_at(("a1", 1), ("a2", 2), ("a3", PUMP_HOSE),
                                                   ("a4", PUMP_HOSE + 1),
                                                   ("a5", PUMP_FRAMES)),
                                  shapes=shapes, children=children))


def pump_state():
    body = [rect(70, 12, 30, 50, fill=PUMP, stroke=PAPER, width=2, radius=5),
            rect(100, 26, 14, 8, fill=IRON)]
    hosed = body + [rect(112, 26, 30, 8, fill=LEVEL3_ITEMS[15][1], radius=3)]
    return R.state("PumpState", [body, hosed])


# ---- m5: the air vent ------------------------------------------------------------------------

def screw(x, y, frames=None):
    return [ellipse(x, y, 26, 26, fill=MUTED, stroke=GREY, width=2, frames=frames),
            rect(x + 4, y + 11, 18, 4, fill=GREY, frames=frames)]


def air_vent():
    thing = [rect(245, 130, 380, 280, fill=INSIDE, stroke=IRON, width=4, radius=8),
             rect(245, 130, 380, 280, fill=STEEL, stroke=MUTED, width=4, radius=8, frames=1)]
    for i in range(6):
        thing.append(rect(275, 170 + i * 36, 320, 12, fill=INSIDE, radius=4, frames=1))
    for x, y in ((255, 140), (589, 140), (255, 374), (589, 374)):
        thing += screw(x, y, frames=[1, 3])

    def cover_off(f, t):
        if t < 0.4 or t >= 1:
            return []
        aside = round((t - 0.4) / 0.6 * 200)
        return [rect(245 + aside, 130 + aside // 5, 380, 280, fill=STEEL, stroke=MUTED,
                     width=4, radius=8, frames=f)]

    screws = R.target("ScrewTarget", 150, 60, "Screwdriver",
                      [ellipse(62, 17, 26, 26, fill=MUTED, stroke=GREY, width=2)])
    return use_closeup(R, "CloseUp5", "Air vent", "A vent low in the wall, its cover screwed "
                       "tight. Something glints behind it.", thing, screws, (360, 240), 2,
                       (400, 240), "The screws come out and the cover drops away.", cover_off,
                       using="The screws turn...")


def vent_state():
    shut = [rect(50, 8, 80, 54, fill=STEEL, stroke=MUTED, width=2, radius=4)]
    shut += [rect(58, 16 + i * 12, 64, 5, fill=INSIDE) for i in range(4)]
    opened = [rect(50, 8, 80, 54, fill=INSIDE, stroke=IRON, width=2, radius=4)]
    return R.state("VentState", [shut, opened], 2, mirror_at=(69, 14))


# ---- the flooded pit -------------------------------------------------------------------------

HOLE_W, HOLE_H = 250, 220
HOLE_FRAMES = 30  # a1 = 1 flooded, a2 = 2, draining on 2..30, a3 = 30 empty


def hole_clip():
    """The scene clip `hole`: a pit in the cellar floor, "a1" full of water, "a2" draining as
    the pump runs, "a3" empty with the door key at its bottom."""
    px, py, pw, ph = 10, 40, HOLE_W - 20, HOLE_H - 70
    shapes = [
        caption("Flooded pit", (0, 8, HOLE_W, 26), size=18, color=PAPER, bold=True, frames=1),
        caption("The pit drains...", (0, 8, HOLE_W, 26), size=18, color=PAPER, bold=True,
                frames=[2, HOLE_FRAMES - 1]),
        caption("The pit is empty.", (0, 8, HOLE_W, 26), size=18, color=AMBER, bold=True,
                frames=HOLE_FRAMES),
        rect(px - 8, py - 8, pw + 16, ph + 16, fill=GREY, stroke=MUTED, width=3, radius=24),
        rect(px, py, pw, ph, fill=INSIDE, radius=18),
        rect(px, py, pw, ph, fill=WATER, radius=18, frames=1),
        ellipse(px + 40, py + 30, 60, 14, stroke="#9fd3cc", width=2, frames=1),
        ellipse(px + 120, py + 80, 70, 14, stroke="#9fd3cc", width=2, frames=1),
        caption("Too dark to see the bottom.", (0, HOLE_H - 26, HOLE_W, 24), size=14,
                color=MUTED, frames=1),
    ]
    for f, t in steps(2, HOLE_FRAMES):
        if f == HOLE_FRAMES:
            break
        depth = round(ph * (1 - t))
        shapes.append(rect(px, py + ph - max(depth, 14), pw, max(depth, 14), fill=WATER,
                           radius=18, frames=f))
    children = [R.item(17, HOLE_W // 2 - 35, py + ph // 2 - 35, frames=HOLE_FRAMES)]
    return clip(frames=HOLE_FRAMES,
                labels=labels_at(("a1", 1), ("a2", 2), ("a3", HOLE_FRAMES)),
                shapes=shapes, children=children)


# ---- the room --------------------------------------------------------------------------------

def room():
    # rough stone blocks on the wall (the level clip's background), under the room's title
    shapes = []
    for row, y in enumerate(range(62, 400, 60)):
        for x in range(-40 + (row % 2) * 60, SCENE_W, 120):
            left = max(x, 8)
            shapes.append(rect(left, y, min(x + 112, SCENE_W) - left, 52, fill="#3b3b47",
                               radius=6))
    shapes += [
        rect(0, 400, SCENE_W, 8, fill=STEEL),
        rect(0, 408, SCENE_W, 152, fill="#2a2a31"),
        caption("The steps lead back up to the shed on the left.", (430, 530, 430, 22),
                size=15, color=MUTED),
    ]
    children = R.spot_children()
    children.append(child(R.p + "Hole", "hole", x=HOLE_AT[0], y=HOLE_AT[1]))
    children.append(R.item(16, HANDLE_AT[0], HANDLE_AT[1]))
    return clip(shapes=shapes, children=children)


def build(out):
    R.card(1, lock_state(R, "ShipState", SHIP, 4, SHIP_MARK, dials=5),
           dial_lock_closeup(R, "CloseUp1", "Ship's locker", "An old ship's locker, shut with "
                             "a code lock.", 10, 11, 4, SHIP, "The locker stands open.",
                             SHIP_MARK, dials=5))
    R.card(2, card_safe_state(), card_safe())
    R.card(3, viewer_state(), slide_viewer())
    R.card(4, pump_state(), pump())
    R.card(5, vent_state(), air_vent())
    R.add("Hole", hole_clip())
    R.add("", room())
    R.write(os.path.join(out, "level3_scene3.json"))


if __name__ == "__main__":
    main(build)

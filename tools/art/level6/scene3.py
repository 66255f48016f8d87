"""Writes assets/level6_scene3.json: room 3 of level 6, the hall (the container Level6Scene3),
and its six spots with their close-ups.

    m1  Winch           the lever (item 6), then the oil can (item 13): the basket comes up
                        with the magnet (item 16), and the oil can is used up
    m2  Chest           a three-dial lock (5 7 6, dials 1..10) whose code comes in two halves,
                        the calendar's and the projector's; it gives the screwdriver (item 14)
    m3  Umbrella stand  a tap pulls the umbrellas out; the crowbar (item 11) was among them
    m4  Wall chart      looking is enough: 6 2 5, room 2's sideboard
    m5  Post box        a two-dial lock (2 4, dials 1..5); it gives the film roll (item 12)
    m6  Exit door       the door key (item 4) unlocks it; the door `door` swings open and the
                        level ends
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level6.common import *  # noqa: E402,F403

W, H = 160, 130
R = Room(LEVEL, 3, {
    1: ("Winch", 75, 56, W, H),
    2: ("Chest", 255, 56, W, H),
    3: ("Umbrellas", 435, 56, W, H),
    4: ("Wall chart", 75, 290, W, H),
    5: ("Post box", 255, 290, W, H),
    6: ("Exit door", 620, 40, 180, 400),
})
CHEST, POSTBOX = "#6b4a2a", "#b8453a"
ROPE = "#c2a36b"

DOOR_W, DOOR_H = 124, 300
DOOR_X, DOOR_Y = 28, 10
DOOR_FRAMES = 30  # a1 = 1 shut, a2 = 2, the opening to a3 = 29 (about a second), a4 = 30 open


# ---- m1: the winch ---------------------------------------------------------------------------

def winch_shapes(x, y, k, lever, basket_up, frames=None):
    def r(a, b, w, h, **kw):
        return rect(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                    frames=frames, **kw)

    def e(a, b, w, h, **kw):
        return ellipse(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                       frames=frames, **kw)
    s = [r(0, 0, 40, 260, fill=WOOD_DARK), r(220, 0, 40, 260, fill=WOOD_DARK),
         r(20, 20, 220, 24, fill=WOOD), e(90, 60, 80, 80, fill=IRON, stroke=PAPER, width=3),
         e(115, 85, 30, 30, fill=INSIDE)]
    if lever:
        s += [r(125, 20, 10, 80, fill=colour(6)), r(118, 10, 24, 16, fill=colour(6), radius=4)]
    s.append(r(128, 140, 4, 60 if basket_up else 150, fill=ROPE))
    by = 190 if basket_up else 280
    s += [r(80, by, 100, 60, fill=ROPE, stroke=WOOD_DARK, width=3, radius=8)]
    return s


def winch_state():
    looks = [winch_shapes(42, 2, 0.2, False, False), winch_shapes(42, 2, 0.2, True, False),
             winch_shapes(42, 2, 0.2, True, True)]
    return R.state("WinchState", looks, 16, mirror_at=(56, 30), labels=("a1", "a2", "a3"))


def winch_closeup():
    def draw(f):
        up = f >= 13
        s = winch_shapes(300, 110, 1, f >= 2, up)
        if 8 <= f <= 12:
            s.append(ellipse(400, 150, 30, 30, fill=colour(13), stroke=PAPER, width=2))
            s.append(rect(428, 250, 4, 150 - (f - 8) * 20, fill=AMBER))
        if f < 13:
            s.append(rect(380, 390, 100, 8, fill=INSIDE))
        return on_frames(s, f)

    lever = R.target("LeverTarget", 80, 80, "Lever")
    oil = R.target("OilTarget", 90, 90, "Oil can")
    lines = [(1, "A winch over a shaft. Its handle is missing; a basket hangs below.", MUTED),
             ([2, 6], "The lever fits the winch...", PAPER),
             (7, "The winch is rusted solid and will not turn.", MUTED),
             ([8, 12], "Oil on the axle, and it turns; the basket comes up...", PAPER),
             (13, "The basket is up. The oil can is empty now.", AMBER)]
    return two_uses(R, "CloseUp1", "Winch", lines, draw, lever, (390, 170), oil, (385, 165),
                    reward=16, reward_at=(395, 300))


# ---- m3: the umbrella stand --------------------------------------------------------------------

def stand_shapes(x, y, k, full, frames=None):
    def r(a, b, w, h, **kw):
        return rect(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                    frames=frames, **kw)
    s = []
    if full:
        for i, c in enumerate((BLUE, RED, GREEN)):
            s += [r(30 + i * 50, 0, 12, 150, fill=c), r(20 + i * 50, 0, 32, 18, fill=c,
                                                        radius=8)]
    s += [r(0, 100, 180, 160, fill="#5a6a50", stroke=PAPER, width=3, radius=10)]
    return s


def stand_state():
    return R.state("StandState", [stand_shapes(57, 4, 0.25, True),
                                  stand_shapes(57, 4, 0.25, False)], 11, mirror_at=(52, 4))


def stand_closeup():
    def looks(f):
        t = progress(f, 2, 7)
        s = stand_shapes(345, 130, 1, False)
        if f < 7:
            for i, c in enumerate((BLUE, RED, GREEN)):
                lift = round(t * 200) if f > 1 else 0
                dx = (i - 1) * round(t * 220)
                s += [rect(375 + i * 50 + dx, 130 - lift, 12, 150, fill=c),
                      rect(365 + i * 50 + dx, 130 - lift, 32, 18, fill=c, radius=8)]
        return on_frames(s, f)

    lines = [(1, "An umbrella stand, packed tight. Something clinks at the bottom.", MUTED),
             ([2, 6], "Out come the umbrellas...", PAPER),
             (7, "Only a crowbar was left at the bottom.", AMBER)]
    children = [child(R.button("Pull the umbrellas out", w=260), "clickmc", x=305, y=410,
                      frames=1),
                item(11, 400, 260, frames=7)]
    return staged(R, "CloseUp3", "Umbrella stand", lines, looks, children,
                  [("a1", 1), ("a2", 2), ("a3", 7)])


# ---- m4: the wall chart ----------------------------------------------------------------------

def chart_icon():
    return clip(shapes=[rect(45, 6, 70, 60, fill=PAPER, stroke=MUTED, width=2),
                        polygon([(52, 56), (70, 36), (86, 46), (108, 16)], stroke=GREEN,
                                width=3)])


def chart_closeup():
    shapes = closeup_backdrop("Wall chart")
    shapes += [
        hint("A chart of the tides, with three numbers circled.", frames=1),
        rect(200, 110, 470, 340, fill=PAPER, stroke=MUTED, width=4),
        # the tide, rising and falling over the days of the chart
        polygon([(204, 446), (204, 380), (290, 300), (370, 350), (450, 230), (530, 290),
                 (666, 180), (666, 446)], fill="#4a7bc855", stroke=BLUE, width=3),
    ]
    shapes += clue("sideboard", (330, 160, 300, 110), 84, badge=70)
    for i in range(3):
        shapes.append(ellipse(330 + i * 100, 160, 100, 110, stroke=RED, width=3))
    return R.add("CloseUp4", clip(labels=labels_at(("a1", 1)), shapes=shapes))


# ---- m6: the exit door -------------------------------------------------------------------------

def door_clip():
    return R.add("Door", exit_door_clip(DOOR_W, DOOR_H, [(14, 20, DOOR_W - 28, 110),
                                                         (14, 160, DOOR_W - 28, 120)],
                                        (DOOR_W - 26, 146, 14), (100, 44, 28), 150, DOOR_FRAMES))


def door_state(door):
    s = [rect(DOOR_X - 8, DOOR_Y - 8, DOOR_W + 16, DOOR_H + 8, fill=NIGHT, stroke=GREY,
              width=3)]
    s += [
        rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3, frames=1),
        rect(DOOR_X + DOOR_W - 36, DOOR_Y + 130, 28, 44, fill=BRASS, radius=4, frames=1),
        ellipse(DOOR_X + DOOR_W - 27, DOOR_Y + 138, 10, 10, fill=NIGHT, frames=1),
        rect(DOOR_X + DOOR_W - 24, DOOR_Y + 146, 4, 16, fill=NIGHT, frames=1),
        caption("Locked", (DOOR_X, DOOR_Y + 40, DOOR_W, 30), size=20, color=PAPER, bold=True,
                frames=1),
    ]
    return R.add("DoorState", clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=s,
                                   children=[child(door, "door", x=DOOR_X, y=DOOR_Y,
                                                   frames=2)]))


def lock_closeup():
    def draw(f, t):
        s = [rect(180, 100, 510, 350, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(350, 150, 170, 260, fill=BRASS, stroke=WOOD_DARK, width=4, radius=16),
             ellipse(420, 230, 30, 30, fill=NIGHT),
             polygon([(427, 250), (443, 250), (450, 310), (420, 310)], fill=NIGHT)]
        if f >= 2:
            a = round(t * 90)
            s += [rect(415, 215 - (a // 6), 40 if a > 45 else 16, 16 if a > 45 else 60,
                       fill=colour(4), stroke=INK, width=2, radius=4),
                  ellipse(423, 233, 24, 24, fill=colour(4), stroke=INK, width=2)]
        return on_frames(s, f)

    children = [child(R.target("KeyholeTarget", 80, 110, "Door key"), "hitMc", x=395, y=210,
                      frames=1)]
    lines = [(1, "The front door. Its lock wants a big key.", MUTED),
             ([2, 7], "The key turns in the lock...", PAPER),
             (8, "Click! The door is unlocked.", AMBER)]

    def looks(f):
        return draw(f, 0 if f == 1 else (f - 2) / 6)
    return staged(R, "CloseUp6", "Exit door", lines, looks, children,
                  [("a1", 1), ("a2", 2), ("a3", 8)])


# ---- the room --------------------------------------------------------------------------------

def room():
    # a coat rail with two coats between the rows of spots, and a tiled floor
    shapes = [
        rect(80, 214, 510, 8, fill=WOOD_DARK, radius=3),
        polygon([(160, 222), (200, 222), (214, 276), (146, 276)], fill="#5a4a6a"),
        polygon([(430, 222), (466, 222), (478, 272), (418, 272)], fill="#3f5a4a"),
    ]
    shapes += [ellipse(x, 216, 10, 10, fill=BRASS) for x in (176, 300, 444, 560)]
    shapes += [
        rect(0, 448, SCENE_W, 8, fill=STEEL),
        rect(0, 456, SCENE_W, 44, fill="#2e2a36"),
    ]
    shapes += [rect(x, 456, 2, 44, fill="#00000033") for x in range(40, SCENE_W, 80)]
    shapes += [
        caption("The hall. The front door leads out.", (80, 466, 420, 24), size=16,
                color=MUTED, align="left"),
    ]
    return clip(shapes=shapes, children=R.spot_children())


def build(out):
    R.card(1, winch_state(), winch_closeup())
    R.card(2, lock_state(R, "ChestState", CHEST, 14, LOCK_MARKS["chest"], dials=3),
           dial_lock_closeup(R, "CloseUp2", "Chest", "An iron-bound chest with a code lock.", 10,
                             11, 14, CHEST, "The chest's lid is up.", LOCK_MARKS["chest"],
                             dials=3))
    R.card(3, stand_state(), stand_closeup())
    R.add("Spot4", spot_card(R.p, R.spots, 4, [child(R.add("ChartIcon", chart_icon()),
                                                      frames=1)], chart_closeup()))
    R.card(5, lock_state(R, "PostboxState", POSTBOX, 12, LOCK_MARKS["postbox"], dials=2),
           dial_lock_closeup(R, "CloseUp5", "Post box", "A red post box with a small code lock.",
                             5, 6, 12, POSTBOX, "The post box is open.", LOCK_MARKS["postbox"],
                             dials=2))
    R.card(6, door_state(door_clip()), lock_closeup())
    R.add("", room())
    R.write(os.path.join(out, "level6_scene3.json"))


if __name__ == "__main__":
    main(build)

"""Writes assets/level3_scene2.json: room 2 of level 3, the boat shed (the container
Level3Scene2), its three spots with their close-ups, the fishing rod by the water barrel, and the
tin box lying on its floor.

    m1     Iron box     a padlocked box; the iron key (item 8) opens it on the envelope (item 9)
    m2     Tool locker  a three-dial lock (4 3 6, dials 1..6) with a red triangle, as its clue in
                        the cellar's slide viewer; it gives the gear (item 11)
    m3     Lantern      the battery (item 3) lights it, and its light shows 5 3 4 3 6 painted on
                        the wall by a blue diamond, the code of the cellar's ship's locker
    stick  Fishing rod  the magnet (item 7) on its line fishes the iron key (item 8) out of the
                        barrel; it stands in the shed itself, not in a close-up
    obj6_0              the tin box (item 6), picked up from the floor
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level3.common import *  # noqa: E402,F403

R = Room(LEVEL, 2, {
    1: ("Iron box", 100, 320, 170, 120),
    2: ("Tool locker", 100, 90, 170, 120),
    3: ("Lantern", 330, 90, 170, 120),
})
LOCKER = "#8a4a3a"
LOCKER_MARK = LOCK_MARKS["tools"]
SHIP_MARK = LOCK_MARKS["ship"]
IRON_BOX = "#56606e"
STICK_AT = (510, 96)
TIN_AT = (360, 396)
LAMP_LIT = "#ffe9a0"


# ---- m1: the iron box ------------------------------------------------------------------------

def padlock(x, y, s, open_by=0.0, frames=None):
    """A padlock whose body's top left is (x, y), `s` its scale; its shackle lifted by
    `open_by` (0 shut, 1 open)."""
    lift = round(open_by * 20 * s)
    return [
        ellipse(x + round(8 * s), y - round(30 * s) - lift, round(44 * s), round(56 * s),
                stroke=MUTED, width=max(2, round(8 * s)), frames=frames),
        rect(x, y, round(60 * s), round(50 * s), fill=BRASS, stroke=WOOD_DARK,
             width=max(1, round(3 * s)), radius=round(6 * s), frames=frames),
        ellipse(x + round(24 * s), y + round(12 * s), round(12 * s), round(12 * s), fill=NIGHT,
                frames=frames),
        rect(x + round(28 * s), y + round(20 * s), round(4 * s), round(16 * s), fill=NIGHT,
             frames=frames),
    ]


def iron_box():
    thing = [
        rect(225, 210, 420, 210, fill=IRON_BOX, stroke=MUTED, width=4, radius=8),
        rect(225, 210, 420, 24, fill="#6a7584", stroke=MUTED, width=3, radius=6, frames=1),
        rect(245, 240, 380, 160, fill=INSIDE, frames=7),
    ]
    thing += padlock(405, 250, 1.0, frames=1)

    def lid_opens(f, t):
        s = padlock(405, 250, 1.0, open_by=t, frames=f) if f < 7 else []
        s.append(rect(225, round(210 - t * 90), 420, 24 + round(t * 20), fill="#6a7584",
                      stroke=MUTED, width=3, radius=6, frames=f))
        return s

    lock = R.target("PadlockTarget", 80, 80, "Iron key")
    return use_closeup(R, "CloseUp1", "Iron box", "A heavy iron box, shut with a padlock.",
                       thing, lock, (395, 240), 9, (400, 280), "The padlock springs open and "
                       "the lid lifts.", lid_opens, using="The key turns in the padlock...")


def iron_box_state():
    shut = [rect(48, 18, 84, 44, fill=IRON_BOX, stroke=MUTED, width=2, radius=4)]
    shut += padlock(82, 30, 0.27)
    opened = [rect(48, 18, 84, 44, fill=IRON_BOX, stroke=MUTED, width=2, radius=4),
              rect(52, 22, 76, 22, fill=INSIDE)]
    return R.state("IronBoxState", [shut, opened], 9, mirror_at=(69, 10))


# ---- m3: the lantern -------------------------------------------------------------------------

def lantern_shapes(x, y, s, lit, frames=None):
    """A battery lantern whose top left is (x, y), `s` its scale."""
    def r(dx, dy, w, h, **kw):
        return rect(x + round(dx * s), y + round(dy * s), round(w * s), round(h * s),
                    frames=frames, **kw)
    glass = LAMP_LIT if lit else "#3a4250"
    return [
        ellipse(x + round(30 * s), y, round(40 * s), round(30 * s), stroke=IRON,
                width=max(2, round(5 * s)), frames=frames),
        r(10, 20, 80, 20, fill=IRON, radius=round(6 * s)),
        r(16, 40, 68, 90, fill=glass, stroke=IRON, width=max(1, round(4 * s))),
        r(10, 130, 80, 36, fill=IRON, radius=round(6 * s)),
    ]


def lantern():
    # a1 = 1 (dark), a2 = 2 (the use), the light coming on over 2..6, a3 = 7 (the code shows)
    shapes = closeup_backdrop("Lantern")
    shapes += [
        hint("A battery lantern hangs from a beam. Its battery case is empty.", frames=1),
        hint("The lantern flickers on...", frames=[2, 6], color=PAPER),
        hint("In its light, a code shows painted on the wall.", frames=7, color=AMBER),
        # the shed's wall behind it
        rect(40, 110, SCENE_W - 80, 330, fill="#33414b", radius=8),
    ]
    shapes += lantern_shapes(130, 140, 1.6, lit=False, frames=[1, 6])
    shapes += lantern_shapes(130, 140, 1.6, lit=True, frames=7)
    for f, t in steps(2, 6):
        shapes.append(rect(156, 204, 109, 144, fill="#ffe9a0%02x" % round(40 + t * 160),
                           frames=f))
    # the light falling on the wall, and what is painted there
    shapes += [
        polygon([(290, 230), (800, 130), (800, 430), (290, 330)], fill="#ffe9a033", frames=7),
        rect(380, 190, 380, 190, fill="#fff6d6", stroke=BRASS, width=3, radius=10, frames=7),
    ]
    shapes += mark_shapes(SHIP_MARK, 400, 205, 60, frames=7)
    shapes += [caption("Ship's locker", (470, 210, 270, 50), size=24, color=INK, bold=True,
                       frames=7)]
    shapes += code(SHIP_CODE, (400, 270, 340, 90), 64, INK, frames=7)
    children = [child(R.target("BatteryTarget", 110, 56, "Battery"), "hitMc", x=155, y=350,
                      frames=1)]
    return R.add("CloseUp3", clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)),
                                  shapes=shapes, children=children))


def lantern_state():
    dark = lantern_shapes(72, 4, 0.33, lit=False)
    lit = [ellipse(58, 8, 64, 56, fill="#ffe9a055")] + lantern_shapes(72, 4, 0.33, lit=True)
    return R.state("LanternState", [dark, lit])


# ---- the fishing rod by the water barrel -----------------------------------------------------

STICK_FRAMES = 24  # a1 = 1, a2 = 2, the line dipping and coming up on 2..24, a3 = 24
LINE_X = 170
TIP_Y = 14
LINE_END = 138      # where the line's end hangs at rest


def stick_clip():
    """The scene clip `stick`: a fishing rod leaning over a water barrel. "a1" with the bare
    line and its use target, "a2" the magnet dipping into the barrel, "a3" the iron key caught
    on it."""
    magnet = LEVEL3_ITEMS[7][1]
    shapes = [
        # the barrel, the water in it and its hoops
        rect(94, 200, 152, 140, fill=WOOD, stroke=WOOD_DARK, width=3, radius=16),
        ellipse(94, 186, 152, 34, fill=WATER, stroke=WOOD_DARK, width=3),
        rect(94, 240, 152, 6, fill=IRON),
        rect(94, 300, 152, 6, fill=IRON),
        caption("Water barrel", (94, 344, 152, 22), size=15, color=MUTED),
        # the rod, leaning against the wall
        polygon([(4, 336), (16, 336), (LINE_X + 3, TIP_Y), (LINE_X - 3, TIP_Y)],
                fill="#a07a52", stroke=WOOD_DARK, width=1),
        rect(18, 280, 22, 34, fill=IRON, radius=6),
        caption("Fishing rod", (0, 40, 140, 22), size=15, color=MUTED),
        # the hook's end of the line at rest, bare
        rect(LINE_X - 1, TIP_Y, 2, LINE_END - TIP_Y, fill=PAPER, frames=1),
    ]
    for f, t in steps(2, STICK_FRAMES):
        # down into the water for the first half, up again for the second
        depth = round(110 * (1 - abs(1 - 2 * t)))
        end = LINE_END + depth
        shapes += [rect(LINE_X - 1, TIP_Y, 2, end - TIP_Y, fill=PAPER, frames=f),
                   rect(LINE_X - 12, end, 24, 18, fill=magnet, radius=4, frames=f)]
        if end > 200:
            shapes.append(ellipse(94, 186, 152, 34, fill=WATER, stroke=WOOD_DARK, width=3,
                                  frames=f))
            shapes.append(ellipse(LINE_X - 20, 196, 40, 12, stroke="#9fd3cc", width=2,
                                  frames=f))
    shapes.append(caption("Caught!", (LINE_X + 34, LINE_END + 10, 90, 24), size=18,
                          color=AMBER, bold=True, frames=STICK_FRAMES))
    children = [
        child(R.target("RodTarget", 60, 60, "Magnet"), "hitMc", x=LINE_X - 30,
              y=LINE_END - 30, frames=1),
        R.item(8, LINE_X - 35, LINE_END + 14, frames=STICK_FRAMES),
    ]
    return clip(frames=STICK_FRAMES,
                labels=labels_at(("a1", 1), ("a2", 2), ("a3", STICK_FRAMES)),
                shapes=shapes, children=children)


# ---- the room --------------------------------------------------------------------------------

def room():
    # board walls (the level clip's background) over a dirt floor
    shapes = [rect(x, 58, 3, 342, fill="#283640") for x in range(40, SCENE_W, 70)]
    shapes += [
        rect(0, 400, SCENE_W, 8, fill=WOOD_DARK),
        rect(0, 408, SCENE_W, 152, fill="#3a3226"),
        # a rowing boat drawn up on the floor, its oars across it
        polygon([(300, 474), (760, 474), (800, 470), (770, 500), (720, 518), (330, 518),
                 (306, 500)], fill="#7d5a3a", stroke=WOOD_DARK, width=3),
        rect(306, 474, 470, 8, fill="#9a7650"),
        rect(420, 482, 16, 34, fill=WOOD_DARK),
        rect(600, 482, 16, 34, fill=WOOD_DARK),
        polygon([(330, 466), (700, 452), (702, 458), (332, 472)], fill="#b58f62",
                stroke=WOOD_DARK, width=1),
        caption("The cabin is to the left, the cellar to the right.", (430, 526, 430, 22),
                size=15, color=MUTED),
    ]
    children = R.spot_children()
    children.append(child(R.p + "Stick", "stick", x=STICK_AT[0], y=STICK_AT[1]))
    children.append(R.item(6, TIN_AT[0], TIN_AT[1]))
    return clip(shapes=shapes, children=children)


def build(out):
    R.card(1, iron_box_state(), iron_box())
    R.card(2, lock_state(R, "LockerState", LOCKER, 11, LOCKER_MARK, dials=3),
           dial_lock_closeup(R, "CloseUp2", "Tool locker", "A tall locker for tools, with a "
                             "code lock.", 6, 7, 11, LOCKER, "The locker stands open.",
                             LOCKER_MARK, dials=3))
    R.card(3, lantern_state(), lantern())
    R.add("Stick", stick_clip())
    R.add("", room())
    R.write(os.path.join(out, "level3_scene2.json"))


if __name__ == "__main__":
    main(build)

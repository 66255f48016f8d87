"""Writes assets/level3_scene1.json: room 1 of level 3, the cabin (the container Level3Scene1),
and its six spots with their close-ups. The level starts and ends here.

    m1  Cupboard    the knob (item 12) lets its door be pulled open; the purse (item 13) inside
    m2  Coat        a tap on its pocket finds the screwdriver (item 1)
    m3  Parcel      the scissors (item 2) cut its string; the battery (item 3) inside
    m4  Music box   the gear (item 11) sets it playing; its drawer opens on the knob (item 12)
    m5  Exit door   the door key (item 17) turns in its lock; the close-up closes by itself and
                    the door m5_2 swings open in the cabin, which ends the level
    m6  Wall clock  the crank (item 4) winds it; its little door opens on the small key (item 5)

Every close-up is the spot's sub-clip m<k>_1, placed at minus the spot's position so that it
draws in room coordinates, and begins with an opaque backdrop over the whole room.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level3.common import *  # noqa: E402,F403

R = Room(LEVEL, 1, {
    1: ("Cupboard", 100, 228, 170, 120),
    2: ("Coat", 100, 70, 170, 120),
    3: ("Parcel", 100, 386, 170, 120),
    4: ("Music box", 610, 228, 170, 120),
    5: ("Exit door", 350, 96, 170, 330),
    6: ("Wall clock", 610, 70, 170, 120),
})
CUPBOARD = "#6d5238"
COAT = "#5d6f8c"
PARCEL = "#b9925a"
MUSIC_BOX = "#7a3f5e"
CLOCK = "#8a6a3a"


# ---- m1: the cupboard ------------------------------------------------------------------------

def cupboard():
    thing = [
        rect(255, 120, 360, 320, fill=CUPBOARD, stroke=WOOD_DARK, width=4, radius=6),
        rect(275, 140, 320, 280, fill=INSIDE, radius=4),
        rect(285, 300, 300, 8, fill=WOOD_DARK),
        rect(275, 140, 320, 280, fill=WOOD, stroke=WOOD_DARK, width=4, radius=4, frames=1),
        rect(300, 165, 270, 100, stroke=WOOD_DARK, width=3, frames=1),
        rect(300, 290, 270, 100, stroke=WOOD_DARK, width=3, frames=1),
        ellipse(548, 272, 16, 16, fill=NIGHT, frames=1),
        caption("The knob is missing.", (300, 226, 270, 30), size=18, color=PAPER, bold=True,
                frames=1),
    ]

    def door_opens(f, t):
        w = max(round(320 * (1 - t)), 22)
        s = [rect(275, 140, w, 280, fill=WOOD, stroke=WOOD_DARK, width=4, radius=4, frames=f)]
        if w > 60:
            s.append(ellipse(275 + w - 34, 266, 24, 24, fill=LEVEL3_ITEMS[12][1], stroke=PAPER,
                             width=2, frames=f))
        return s

    knob = R.target("KnobTarget", 60, 60, "Knob", [ellipse(22, 22, 16, 16, fill=NIGHT)])
    return use_closeup(R, "CloseUp1", "Cupboard", "A cupboard with a small round hole where "
                       "its knob should be.", thing, knob, (526, 250), 13, (400, 222),
                       "The knob fits. The cupboard door swings open.", door_opens,
                       using="The knob screws into place...")


def cupboard_state():
    shut = [rect(55, 6, 70, 56, fill=WOOD, stroke=WOOD_DARK, width=2, radius=3),
            rect(89, 6, 2, 56, fill=WOOD_DARK), ellipse(80, 30, 6, 6, fill=NIGHT)]
    opened = [rect(55, 6, 70, 56, fill=INSIDE, stroke=WOOD_DARK, width=2, radius=3),
              rect(43, 6, 14, 56, fill=WOOD, stroke=WOOD_DARK, width=2, radius=3)]
    return R.state("CupboardState", [shut, opened], 13, mirror_at=(69, 14))


# ---- m2: the coat ----------------------------------------------------------------------------

def coat_shapes(x, y, s, frames=None):
    """The coat hanging from its hook, `s` its scale, (x, y) the hook."""
    def p(dx, dy):
        return (round(x + dx * s), round(y + dy * s))
    return [
        rect(x - round(4 * s), y - round(8 * s), round(8 * s), round(14 * s), fill=BRASS,
             frames=frames),
        polygon([p(-20, 4), p(20, 4), p(60, 40), p(70, 200), p(-70, 200), p(-60, 40)],
                fill=COAT, stroke=PAPER, width=max(1, round(2 * s)), frames=frames),
        polygon([p(-20, 4), p(0, 60), p(20, 4)], fill="#45546b", frames=frames),
        rect(x - round(1 * s), y + round(60 * s), round(2 * s), round(140 * s), fill="#45546b",
             frames=frames),
    ]


def coat_closeup():
    # a1 = 1 (the coat), a2 = 2 (the tap), the hand in the pocket on 2..7, a3 = 7
    shapes = closeup_backdrop("Coat")
    shapes += [
        hint("An old coat hangs by the door. One pocket bulges.", frames=1),
        hint("Something hard is in the pocket...", frames=[2, 6], color=PAPER),
        hint("A screwdriver was in the coat's pocket.", frames=7, color=AMBER),
    ]
    shapes += coat_shapes(435, 110, 1.7)
    # the pocket: a flap over it, lifted as the tap searches it
    shapes += [rect(470, 300, 120, 90, fill="#45546b", stroke=PAPER, width=3, radius=10)]
    for f, t in steps(1, 7):
        shapes.append(rect(466, round(292 - t * 22), 128, 30, fill=COAT, stroke=PAPER, width=3,
                           radius=8, frames=f))
    children = [child(R.button("Search the pocket"), "clickmc", x=600, y=412, frames=1),
                R.item(1, 495, 310, frames=7)]
    return R.add("CloseUp2", clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)),
                                  shapes=shapes, children=children))


def coat_state():
    coat = coat_shapes(85, 8, 0.27)
    return R.state("CoatState", [coat, coat + [rect(93, 42, 22, 12, fill=NIGHT, radius=3)]],
                   1, mirror_at=(104, 14))


# ---- m3: the parcel --------------------------------------------------------------------------

def parcel():
    thing = [
        rect(245, 200, 380, 220, fill=PARCEL, stroke=WOOD_DARK, width=4, radius=6),
        rect(245, 280, 380, 10, fill="#9a7646", frames=[2, 7]),
        caption("FRAGILE", (265, 360, 160, 40), size=24, color=RED, bold=True),
        # the string, tied in a bow on top
        rect(245, 300, 380, 8, fill=ROPE, frames=1),
        rect(431, 200, 8, 220, fill=ROPE, frames=1),
        ellipse(400, 280, 34, 26, stroke=ROPE, width=6, frames=1),
        ellipse(436, 280, 34, 26, stroke=ROPE, width=6, frames=1),
    ]

    def flaps_open(f, t):
        up = round(t * 70)
        return [rect(245, 200 - up, 190, 40 + up // 2, fill="#a3804d", stroke=WOOD_DARK,
                     width=3, frames=f),
                rect(435, 200 - up, 190, 40 + up // 2, fill="#a3804d", stroke=WOOD_DARK,
                     width=3, frames=f),
                rect(265, 240, 340, 50, fill=INSIDE, frames=f)]

    string = R.target("StringTarget", 100, 60, "Scissors")
    return use_closeup(R, "CloseUp3", "Parcel", "A parcel tied up with strong string.", thing,
                       string, (385, 266), 3, (400, 222), "The string is cut and the parcel "
                       "opened.", flaps_open, using="Snip!")


def parcel_state():
    tied = [rect(50, 16, 80, 46, fill=PARCEL, stroke=WOOD_DARK, width=2, radius=3),
            rect(50, 36, 80, 4, fill=ROPE), rect(88, 16, 4, 46, fill=ROPE)]
    opened = [rect(50, 16, 80, 46, fill=PARCEL, stroke=WOOD_DARK, width=2, radius=3),
              rect(54, 18, 72, 16, fill=INSIDE)]
    return R.state("ParcelState", [tied, opened], 3, mirror_at=(69, 8))


# ---- m4: the music box -----------------------------------------------------------------------

def gear_at(cx, cy, r, angle, colour, frames=None):
    points = []
    for i in range(24):
        a = math.radians(angle + i * 15)
        rr = r if i % 2 == 0 else r * 0.78
        points.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    return [polygon(points, fill=colour, stroke=INK, width=2, frames=frames),
            ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.6, r * 0.6, fill=INK, frames=frames)]


def music_box():
    thing = [
        rect(225, 170, 420, 240, fill=MUSIC_BOX, stroke=BRASS, width=4, radius=10),
        rect(245, 190, 240, 150, fill=INSIDE, stroke=BRASS, width=2, radius=6),
        rect(510, 190, 115, 150, fill="#5e2f48", stroke=BRASS, width=2, radius=6),
        caption("Gear", (510, 196, 115, 24), size=16, color=MUTED),
        # the drawer along its foot
        rect(245, 350, 380, 50, fill="#5e2f48", stroke=BRASS, width=2, radius=4, frames=1),
        ellipse(425, 366, 18, 18, fill=BRASS, frames=1),
        rect(245, 350, 380, 50, fill=INSIDE, stroke=BRASS, width=2, radius=4, frames=[2, 7]),
        # the comb and the drum
        rect(270, 220, 190, 16, fill=BRASS),
        rect(280, 260, 170, 50, fill="#c9c1ae", radius=20),
        ellipse(545, 245, 44, 44, stroke=MUTED, width=3, frames=1),
    ]

    def playing(f, t):
        s = gear_at(567, 267, 30, round(t * 180), LEVEL3_ITEMS[11][1], frames=f)
        nx, ny = 300 + round(t * 120), 150 - round(t * 30)
        s += [ellipse(nx, ny + 18, 14, 11, fill=AMBER, frames=f),
              rect(nx + 11, ny, 3, 24, fill=AMBER, frames=f),
              rect(nx + 11, ny, 12, 4, fill=AMBER, frames=f)]
        s.append(rect(235, 370 + round(t * 50), 400, 30, fill="#5e2f48", stroke=BRASS, width=2,
                      radius=4, frames=f))
        return s

    slot = R.target("GearTarget", 64, 64, "Gear")
    return use_closeup(R, "CloseUp4", "Music box", "A music box that will not play: a gear is "
                       "missing from its works.", thing, slot, (535, 235), 12, (400, 372),
                       "The tune plays and the drawer slides open.", playing,
                       using="The drum turns, and a tune starts...")


def music_box_state():
    box = [rect(50, 14, 80, 46, fill=MUSIC_BOX, stroke=BRASS, width=2, radius=4),
           rect(56, 20, 40, 24, fill=INSIDE, radius=2)]
    opened = box + [rect(54, 46, 72, 16, fill=INSIDE, stroke=BRASS, width=1)]
    return R.state("MusicBoxState", [box, opened], 12, mirror_at=(100, 10))


# ---- m5: the exit door -----------------------------------------------------------------------

DOOR_W, DOOR_H = 120, 250
DOOR_X, DOOR_Y = 25, 12
DOOR_FRAMES = 32  # a1 = 1 shut, a2 = 2, the opening to a3 = 31 (about a second), a4 = 32 open


def door_clip():
    """The state clip m5_2: the exit door itself, shut on "a1" and swinging open from "a2"."""
    frame = [rect(DOOR_X - 8, DOOR_Y - 8, DOOR_W + 16, DOOR_H + 8, fill=NIGHT, stroke=GREY,
                  width=3)]
    shapes = frame + [
        rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3, frames=1),
        rect(DOOR_X + 14, DOOR_Y + 16, DOOR_W - 28, 90, stroke=WOOD_DARK, width=2, frames=1),
        rect(DOOR_X + 14, DOOR_Y + 130, DOOR_W - 28, 100, stroke=WOOD_DARK, width=2, frames=1),
        rect(DOOR_X + DOOR_W - 30, DOOR_Y + 108, 20, 34, fill=BRASS, radius=4, frames=1),
        ellipse(DOOR_X + DOOR_W - 24, DOOR_Y + 114, 8, 8, fill=NIGHT, frames=1),
        caption("Locked", (DOOR_X, DOOR_Y + 40, DOOR_W, 30), size=18, color=PAPER, bold=True,
                frames=1),
        # open: daylight and the lake beyond
        rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, fill=LIGHT, frames=[2, DOOR_FRAMES]),
        rect(DOOR_X, DOOR_Y + 150, DOOR_W, DOOR_H - 150, fill="#7fb8d6",
             frames=[2, DOOR_FRAMES]),
        caption("EXIT", (DOOR_X, DOOR_Y + 60, DOOR_W, 40), size=26, color=INK, bold=True,
                frames=[2, DOOR_FRAMES]),
        caption("Way out", (DOOR_X, DOOR_Y + 100, DOOR_W, 30), size=18, color=INK,
                frames=DOOR_FRAMES),
    ]
    # The door swings in on its left hinge: its face narrows to an edge.
    for f, t in steps(2, DOOR_FRAMES - 1):
        w = max(round(DOOR_W * (1 - t)), 12)
        shapes.append(rect(DOOR_X, DOOR_Y, w, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3,
                           frames=f))
    shapes.append(rect(DOOR_X, DOOR_Y, 12, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3,
                       frames=DOOR_FRAMES))
    return clip(frames=DOOR_FRAMES,
                labels=labels_at(("a1", 1), ("a2", 2), ("a3", DOOR_FRAMES - 1),
                                 ("a4", DOOR_FRAMES)),
                shapes=shapes)


def lock_closeup():
    # once unlocked, the close-up closes by itself
    keyhole = R.target("KeyholeTarget", 80, 110, "Door key")
    return R.add("CloseUp5", exit_lock_closeup(
        "The way out of the boathouse. Its lock wants a big key.", LEVEL3_ITEMS[17][1], keyhole))


# ---- m6: the wall clock ----------------------------------------------------------------------

def hand(cx, cy, length, angle, width, frames):
    a = math.radians(angle - 90)
    ex, ey = cx + length * math.cos(a), cy + length * math.sin(a)
    nx, ny = -math.sin(a) * width / 2, math.cos(a) * width / 2
    return polygon([(round(cx + nx, 1), round(cy + ny, 1)), (round(ex, 1), round(ey, 1)),
                    (round(cx - nx, 1), round(cy - ny, 1))], fill=INK, frames=frames)


def wall_clock():
    cx, cy = 435, 250
    thing = [
        rect(315, 110, 240, 330, fill=CLOCK, stroke=WOOD_DARK, width=4, radius=20),
        ellipse(cx - 90, cy - 90, 180, 180, fill=PAPER, stroke=BRASS, width=5),
        # the little door under the face
        rect(395, 360, 80, 60, fill=INSIDE, stroke=BRASS, width=2, radius=4),
        rect(395, 360, 80, 60, fill=WOOD, stroke=BRASS, width=2, radius=4, frames=1),
        ellipse(455, 386, 10, 10, fill=BRASS, frames=1),
        ellipse(cx + 30, cy + 30, 16, 16, fill=NIGHT, stroke=GREY, width=2),
        caption("Stopped", (cx - 60, cy - 60, 120, 24), size=16, color=GREY, frames=1),
    ]
    for i in range(12):
        a = math.radians(i * 30)
        thing.append(ellipse(round(cx + 76 * math.cos(a)) - 4, round(cy + 76 * math.sin(a)) - 4,
                             8, 8, fill=INK))

    def winding(f, t):
        s = [hand(cx, cy, 50, 300 + t * 120, 8, f), hand(cx, cy, 70, t * 720, 5, f),
             ellipse(cx - 8, cy - 8, 16, 16, fill=INK, frames=f)]
        s.append(rect(395, 360, max(round(80 * (1 - t)), 8), 60, fill=WOOD, stroke=BRASS,
                      width=2, radius=4, frames=f))
        return s

    thing += [hand(cx, cy, 50, 300, 8, 1), hand(cx, cy, 70, 0, 5, 1),
              ellipse(cx - 8, cy - 8, 16, 16, fill=INK, frames=1)]
    winder = R.target("WinderTarget", 50, 50, "Crank")
    return use_closeup(R, "CloseUp6", "Wall clock", "The clock has run down. There is a winding "
                       "hole in its face.", thing, winder, (cx + 13, cy + 13), 5, (400, 356),
                       "Wound up, the clock strikes and its little door pops open.", winding,
                       using="The crank winds the clock...")


def clock_state():
    face = [rect(68, 4, 44, 58, fill=CLOCK, stroke=WOOD_DARK, width=2, radius=6),
            ellipse(74, 8, 32, 32, fill=PAPER, stroke=BRASS, width=2)]
    shut = face + [rect(80, 44, 20, 14, fill=WOOD, stroke=BRASS, width=1)]
    opened = face + [rect(80, 44, 20, 14, fill=INSIDE, stroke=BRASS, width=1)]
    return R.state("ClockState", [shut, opened], 5, mirror_at=(120, 14))


# ---- the room --------------------------------------------------------------------------------

def room():
    # a plank wall (the level clip's background), the floor and a rag rug before the door
    shapes = [rect(0, y, SCENE_W, 3, fill="#362c20") for y in range(60, 400, 46)]
    shapes += [
        rect(0, 400, SCENE_W, 8, fill=WOOD_DARK),
        rect(0, 408, SCENE_W, 152, fill="#3a2f22"),
        ellipse(300, 470, 270, 46, fill="#6b4a3a", stroke="#8a6650", width=3),
        caption("The shed is through the door on the right.", (470, 520, 390, 24), size=16,
                color=MUTED),
    ]
    return clip(shapes=shapes, children=R.spot_children())


def build(out):
    R.card(1, cupboard_state(), cupboard())
    R.card(2, coat_state(), coat_closeup())
    R.card(3, parcel_state(), parcel())
    R.card(4, music_box_state(), music_box())
    R.add("Door", door_clip())
    R.card(5, R.p + "Door", lock_closeup())
    R.card(6, clock_state(), wall_clock())
    R.add("", room())
    R.write(os.path.join(out, "level3_scene1.json"))


if __name__ == "__main__":
    main(build)

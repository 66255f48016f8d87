"""Writes assets/level2_scene3.json: room 3 of level 2 (the container Level2Scene3) and its six
spots with their close-ups.

    m1  Machine      its drawer is rusted shut; the oil can (item 15) frees it on the fuse
                     (item 13)
    m2  Stone wall   a red gem set in the stone; the chisel (item 26) prises it out (item 12)
    m3  Old chest    the small key (item 5) opens it on the letter (item 11); under the letter an
                     inner box with a gear-shaped hole: the gear (item 7) opens it on the torch
                     and the egg (items 17, 18). Its card shows "a4" between the two steps
    m4  Grate        wired shut over a green gem; the pliers (item 21) cut the wire (item 16)
    m5  Coat         a tap on its pocket finds the tiny key (item 19)
    m6  Wall panel   four screws; the screwdriver (item 2) opens it on the magnet (item 14)
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403

P = LEVEL + "Scene3"

SPOTS = {
    1: ("Machine", 113, 60),
    2: ("Stone wall", 350, 60),
    3: ("Old chest", 587, 60),
    4: ("Grate", 113, 250),
    5: ("Coat", 350, 250),
    6: ("Wall panel", 587, 250),
}


def machine_look(opened):
    return [rect(45, 8, 80, 60, fill=IRON, stroke=MUTED, width=2, radius=4),
            rect(60, 40, 50, 20, fill=INSIDE if opened else "#8a5a3a", stroke=MUTED, width=1)]


def wall_look(out):
    s = [rect(45, 8, 80, 60, fill="#6a6a72", stroke=GREY, width=2)]
    s += [rect(45, 28, 80, 2, fill=GREY), rect(45, 48, 80, 2, fill=GREY)]
    s.append(ellipse(75, 26, 20, 20, fill=INSIDE if out else colour_of(12)))
    return s


def chest_look(stage):
    s = [rect(45, 26, 80, 44, fill=WOOD, stroke=WOOD_DARK, width=2)]
    if stage == 0:
        s += [rect(45, 14, 80, 14, fill=WOOD_DARK, radius=4), rect(80, 22, 10, 12, fill=BRASS)]
    else:
        s += [rect(45, 6, 80, 10, fill=WOOD_DARK, radius=4), rect(50, 30, 70, 34, fill=INSIDE)]
    if stage == 1:
        s.append(rect(66, 36, 38, 24, fill=STEEL, stroke=MUTED, width=1))
    return s


def grate_look(cut):
    s = [rect(45, 8, 80, 60, fill=INSIDE, stroke=IRON, width=3)]
    s += [rect(55 + i * 15, 8, 4, 60, fill=IRON) for i in range(5)]
    if not cut:
        s.append(rect(45, 34, 80, 4, fill=BRASS))
    return s


def coat_look(found):
    return [rect(80, 6, 10, 10, fill=WOOD_DARK),
            polygon([(60, 14), (110, 14), (120, 70), (50, 70)], fill="#3d5a7a"),
            rect(92, 44, 20, 14, fill="#2d4a6a" if not found else INSIDE)]


def panel_look(opened):
    if opened:
        return [rect(45, 8, 80, 60, fill=INSIDE, stroke=MUTED, width=2),
                rect(125, 8, 16, 60, fill=STEEL)]
    s = [rect(45, 8, 80, 60, fill=STEEL, stroke=MUTED, width=2)]
    s += [ellipse(x, y, 8, 8, fill=MUTED) for x, y in ((50, 13), (112, 13), (50, 55),
                                                        (112, 55))]
    return s


def chest_closeup(room):
    # a1 = 1 (the lock, hitMc), a2 = 2 (the key turns, 2..6), a3 = 7 (open, the letter),
    # a4 = 8 (the inner box, its own hitMc), a5 = 9 (the gear turns, 9..13), a6 = 14 (open)
    shapes = closeup_backdrop("Old chest")
    shapes += [
        hint("An old chest with a small keyhole.", frames=1),
        hint("The small key turns in the lock...", frames=[2, 6], color=PAPER),
        hint("The lid lifts: a letter lies on top of an inner box.", frames=7, color=AMBER),
        hint("Under the letter, an inner box with a gear-shaped hole.", frames=8),
        hint("The gear fits and turns...", frames=[9, 13], color=PAPER),
        hint("The inner box opens: a torch and an egg.", frames=14, color=AMBER),
        rect(190, 250, 490, 190, fill=WOOD, stroke=WOOD_DARK, width=4),
        rect(190, 170, 490, 90, fill=WOOD_DARK, stroke=WOOD, width=4, radius=16, frames=1),
        rect(410, 230, 50, 60, fill=BRASS, radius=6, frames=1),
        rect(190, 110, 490, 40, fill=WOOD_DARK, stroke=WOOD, width=4, radius=16,
             frames=[2, 14]),
        rect(210, 260, 450, 160, fill=INSIDE, frames=[7, 14]),
        rect(300, 290, 270, 120, fill=STEEL, stroke=MUTED, width=3, frames=[7, 13]),
        ellipse(405, 320, 60, 60, fill=NIGHT, stroke=MUTED, width=2, frames=[7, 8]),
    ]
    for f, t in steps(2, 6):
        shapes.append(rect(190, round(170 - 60 * t), 490, 90, fill=WOOD_DARK, frames=f))
    shapes += item_flight(7, steps(9, 13), (405, 140), (405, 320))
    kids = [
        child(room.target("KeyholeTarget", 90, 90, name_of(5)), "hitMc", x=390, y=215,
              frames=1),
        room.item(11, 420, 180, frames=7),
        child(room.target("GearTarget", 100, 90, name_of(7)), "hitMc", x=385, y=305,
              frames=8),
        room.item(17, 340, 320, frames=14),
        room.item(18, 460, 320, frames=14),
    ]
    return room.add("CloseUp3", clip(frames=14, labels=labels_at(
        ("a1", 1), ("a2", 2), ("a3", 7), ("a4", 8), ("a5", 9), ("a6", 14)),
        shapes=shapes, children=kids))


def build(out):
    room = Room(LEVEL, 3, SPOTS)
    use_closeup(room, 1, "Machine", "An old machine. Its drawer is rusted shut.",
                "A few drops of oil...", "The drawer slides open on a fuse.",
                [rect(200, 120, 470, 310, fill=IRON, stroke=MUTED, width=4, radius=8),
                 rect(300, 300, 270, 90, fill="#8a5a3a", stroke=MUTED, width=3, frames=[1, 6])],
                15, (390, 170), (90, 80), reward=(13,), reward_at=(400, 310),
                done_thing=[rect(300, 300, 270, 110, fill=INSIDE, stroke=MUTED, width=3)])
    use_closeup(room, 2, "Stone wall", "A red gem is set deep in the stone.",
                "The chisel works the gem loose...", "The gem comes out of the wall.",
                [rect(180, 110, 510, 330, fill="#6a6a72", stroke=GREY, width=4)]
                + [rect(180, y, 510, 4, fill=GREY) for y in (190, 270, 350)]
                + [polygon([(400, 200), (470, 200), (490, 230), (435, 290), (380, 230)],
                           fill=colour_of(12), frames=[1, 6])],
                26, (385, 190), (100, 110), reward=(12,), reward_at=(400, 330))
    chest_closeup(room)
    use_closeup(room, 4, "Grate", "A grate wired shut. A green gem glints behind it.",
                "Snip, snip: the wire gives way...", "The grate swings open.",
                [rect(220, 120, 430, 300, fill=INSIDE, stroke=IRON, width=6)]
                + [rect(250 + i * 60, 120, 14, 300, fill=IRON, frames=[1, 6]) for i in range(7)]
                + [rect(220, 260, 430, 12, fill=BRASS, frames=[1, 6])],
                21, (390, 230), (90, 70), reward=(16,), reward_at=(400, 300))
    use_closeup(room, 5, "Coat", "An old coat on a hook. Something is in its pocket.",
                "You feel in the pocket...", "A tiny key was in the pocket.",
                [rect(425, 100, 20, 30, fill=WOOD_DARK),
                 polygon([(340, 130), (530, 130), (580, 440), (290, 440)], fill="#3d5a7a"),
                 rect(460, 320, 90, 60, fill="#2d4a6a", stroke="#5a7a9a", width=2)],
                0, (330, 180), (210, 44), reward=(19,), reward_at=(400, 300),
                button="Search the pocket")
    use_closeup(room, 6, "Wall panel", "A panel held on by four screws.",
                "One screw, two, three, four...", "The panel comes off: a magnet behind it.",
                [rect(220, 120, 430, 300, fill=INSIDE, stroke=MUTED, width=3),
                 rect(220, 120, 430, 300, fill=STEEL, stroke=MUTED, width=4, frames=[1, 6])]
                + [ellipse(x, y, 22, 22, fill=MUTED, frames=[1, 6])
                   for x, y in ((235, 135), (613, 135), (235, 383), (613, 383))],
                2, (390, 220), (90, 80), reward=(14,), reward_at=(400, 280))
    c = room.clips
    c[P + "Spot1"] = spot(P, SPOTS, 1, machine_look(False), machine_look(True), reward=(13,))
    c[P + "Spot2"] = spot(P, SPOTS, 2, wall_look(False), wall_look(True), reward=(12,))
    c[P + "Spot3"] = spot(P, SPOTS, 3, chest_look(0), chest_look(2), reward=(17, 18),
                          more_frames=[("a4", chest_look(1), (11,))])
    c[P + "Spot4"] = spot(P, SPOTS, 4, grate_look(False), grate_look(True), reward=(16,))
    c[P + "Spot5"] = spot(P, SPOTS, 5, coat_look(False), coat_look(True), reward=(19,))
    c[P + "Spot6"] = spot(P, SPOTS, 6, panel_look(False), panel_look(True), reward=(14,))
    c[P] = room_clip(P, SPOTS, [
        # a concrete floor, a skirting and a pipe along the ceiling
        rect(0, 408, SCENE_W, 152, fill="#2c2a36"),
        rect(0, 400, SCENE_W, 8, fill=STEEL),
        rect(0, 0, SCENE_W, 10, fill=IRON),
        rect(560, 0, 16, 14, fill=MUTED, radius=3),
        caption("Doors lead left and right.", (300, 500, 270, 24), size=16, color=MUTED),
    ])
    write_art(os.path.join(out, "level2_scene3.json"), c)


if __name__ == "__main__":
    main(build)

"""Writes assets/level2_scene1.json: room 1 of level 2 (the container Level2Scene1) and its five
spots with their close-ups.

    m1  Cuckoo clock  stopped; the battery (item 8) sets it going and its bird brings out the
                      small key (item 5)
    m2  Red door      lock A, three dials, marked with a red triangle: 5 6 2 (the gem pedestal
                      of room 2, once its three gems are in); behind it the crank (item 4)
    m3  Blue door     lock B, marked with a blue diamond: 4 1 5 (the lantern of room 4, once
                      lit); behind it the hammer (item 3)
    m4  Parcel        tied with string; the knife (item 6) cuts it on the photo and the
                      screwdriver (items 1, 2)
    m5  Bookcase      a tap pulls out the diary (item 10)
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403

P = LEVEL + "Scene1"
RED_DOOR = "#8c3a30"
BLUE_DOOR = "#2f4f86"

SPOTS = {
    1: ("Cuckoo clock", 113, 60),
    2: ("Red door", 350, 60),
    3: ("Blue door", 587, 60),
    4: ("Parcel", 220, 250),
    5: ("Bookcase", 480, 250),
}


def clock_look(going):
    s = [polygon([(60, 26), (85, 6), (110, 26)], fill=WOOD_DARK),
         rect(62, 26, 46, 44, fill=WOOD, stroke=WOOD_DARK, width=2),
         ellipse(70, 32, 30, 30, fill=PAPER)]
    if going:
        s += [rect(84, 36, 2, 12, fill=INK), rect(85, 46, 10, 2, fill=INK),
              ellipse(112, 20, 14, 10, fill=AMBER)]
    else:
        s += [rect(84, 36, 2, 12, fill=INK), rect(76, 46, 10, 2, fill=INK)]
    return s


def parcel_look(cut):
    s = [rect(45, 14, 80, 52, fill="#b08a5a", stroke=WOOD_DARK, width=2, radius=3)]
    if not cut:
        s += [rect(82, 14, 6, 52, fill=PAPER), rect(45, 37, 80, 6, fill=PAPER)]
    else:
        s += [rect(45, 14, 80, 10, fill=INSIDE)]
    return s


def shelf_look(pulled):
    s = [rect(45, 6, 80, 66, fill=WOOD_DARK, stroke=WOOD, width=2)]
    colours = ["#3d6fd0", "#c8553d", "#5b9e5a", "#7a3d5c", "#e6b85c", "#9a6bd0"]
    for i, c in enumerate(colours):
        if pulled and i == 3:
            continue
        s.append(rect(50 + i * 12, 14, 10, 26, fill=c))
    s.append(rect(45, 40, 80, 3, fill=WOOD))
    return s


def clock_closeup(room):
    thing = [
        polygon([(300, 170), (435, 100), (570, 170)], fill=WOOD_DARK, stroke=WOOD, width=3),
        rect(310, 170, 250, 250, fill=WOOD, stroke=WOOD_DARK, width=4, radius=6),
        ellipse(355, 200, 160, 160, fill=PAPER, stroke=INK, width=4),
        rect(431, 225, 8, 60, fill=INK),
        rect(380, 384, 110, 26, fill=INSIDE, radius=4),
        caption("No battery", (380, 384, 110, 26), size=14, color=MUTED, frames=[1, 6]),
    ]
    done = [rect(435, 276, 55, 8, fill=INK),
            polygon([(560, 150), (620, 130), (640, 160), (590, 175)], fill=AMBER),
            caption("Cuckoo!", (590, 108, 140, 30), size=22, color=AMBER, bold=True)]
    return use_closeup(room, 1, "Cuckoo clock",
                       "A cuckoo clock, stopped. Its battery box is empty.",
                       "The battery clicks in and the clock starts to tick...",
                       "Cuckoo! The bird brings out a small key.",
                       thing, 8, (380, 360), (110, 60), reward=(5,), reward_at=(620, 300),
                       done_thing=done)


def parcel_closeup(room):
    thing = [rect(240, 150, 390, 250, fill="#b08a5a", stroke=WOOD_DARK, width=4, radius=6)]
    string = [rect(425, 150, 20, 250, fill=PAPER), rect(240, 265, 390, 20, fill=PAPER)]
    thing += on_frames(string, [1, 6])
    done = [rect(250, 160, 370, 60, fill=INSIDE, radius=4)]
    return use_closeup(room, 4, "Parcel",
                       "A parcel tied up tight with string.",
                       "The knife cuts through the string...",
                       "The parcel is open: a photo and a screwdriver inside.",
                       thing, 6, (395, 240), (80, 70), reward=(1, 2), reward_at=(435, 300),
                       done_thing=done)


def bookcase_closeup(room):
    thing = [rect(230, 110, 410, 330, fill=WOOD_DARK, stroke=WOOD, width=4)]
    colours = ["#3d6fd0", "#c8553d", "#5b9e5a", "#e6b85c", "#9a6bd0", "#4ab3a0", "#c0703c"]
    for row, y in enumerate((130, 290)):
        thing.append(rect(230, y + 130, 410, 10, fill=WOOD))
        for i, c in enumerate(colours):
            thing.append(rect(250 + i * 52, y + (10 if (i + row) % 2 else 24), 40,
                              120 - (10 if (i + row) % 2 else 24), fill=c))
    thing.append(rect(250 + 3 * 52, 154, 40, 106, fill=colour_of(10), stroke=AMBER, width=3,
                      frames=[1, 6]))
    return use_closeup(room, 5, "Bookcase",
                       "A bookcase. One purple book sticks out a little.",
                       "The book slides out...",
                       "It is a diary, locked with a tiny lock.",
                       thing, 0, (330, 420), (210, 44), reward=(10,), reward_at=(400, 300),
                       done_thing=[rect(406, 140, 40, 120, fill=WOOD_DARK)],
                       button="Pull out the book")


def build(out):
    room = Room(LEVEL, 1, SPOTS)
    clock_closeup(room)
    lock_closeup(room, 2, "Red door", "A small red door in the wall, locked.", "A", 4,
                 RED_DOOR, "The crank lies inside.")
    lock_closeup(room, 3, "Blue door", "A small blue door in the wall, locked.", "B", 3,
                 BLUE_DOOR, "A hammer lies inside.")
    parcel_closeup(room)
    bookcase_closeup(room)
    c = room.clips
    c[P + "Spot1"] = spot(P, SPOTS, 1, clock_look(False), clock_look(True), reward=(5,))
    c[P + "Spot2"] = spot(P, SPOTS, 2, lock_look("A", RED_DOOR, False),
                          lock_look("A", RED_DOOR, True), reward=(4,))
    c[P + "Spot3"] = spot(P, SPOTS, 3, lock_look("B", BLUE_DOOR, False),
                          lock_look("B", BLUE_DOOR, True), reward=(3,))
    c[P + "Spot4"] = spot(P, SPOTS, 4, parcel_look(False), parcel_look(True), reward=(1, 2))
    c[P + "Spot5"] = spot(P, SPOTS, 5, shelf_look(False), shelf_look(True), reward=(10,))
    c[P] = room_clip(P, SPOTS, [
        # floorboards, a skirting, a rug and a lamp hanging from the ceiling
        rect(0, 408, SCENE_W, 152, fill="#2a2f38"),
        rect(0, 400, SCENE_W, 8, fill=STEEL),
        ellipse(180, 440, 470, 60, fill="#4a3d5a", stroke="#6a5a7a", width=3),
        rect(798, 0, 3, 30, fill=MUTED),
        polygon([(782, 30), (817, 30), (826, 46), (773, 46)], fill=GREY, stroke=MUTED, width=2),
        ellipse(791, 42, 16, 10, fill=LIGHT),
        caption("A door leads on to the right.", (596, 500, 264, 24), size=16, color=MUTED),
    ])
    write_art(os.path.join(out, "level2_scene1.json"), c)


if __name__ == "__main__":
    main(build)

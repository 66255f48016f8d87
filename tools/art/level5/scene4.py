"""Writes assets/level5_scene4.json: room 4 of level 5, the attic (the container Level5Scene4),
and its four spots with their close-ups.

    m1  Vent        screwed shut; the screwdriver (item 2) takes its cover off on the handle
                    (item 11)
    m2  Dark shelf  its lamp has no bulb; the bulb (item 8) lights it on the right half of a
                    card (item 12)
    m3  Safe        its handle is rusted fast: the oil can (item 21) frees it ("a4" in the
                    room); then the key card (item 18) opens it on the crowbar (item 13)
    m4  Machine     a look at its front shows a coin slot; the coin (item 17) drops in and a
                    battery (item 14) comes out
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level5.common import *  # noqa: E402,F403

P = LEVEL + "Scene4"
SAFE = "#4b5563"
RUST = "#a0522d"

SPOTS = {
    1: ("Vent", 110, 80),
    2: ("Dark shelf", 590, 80),
    3: ("Safe", 110, 300),
    4: ("Machine", 590, 300),
}


# ---- m1: the vent ----------------------------------------------------------------------------

def vent_look(opened):
    s = [rect(45, 8, 80, 60, fill=INSIDE if opened else STEEL, stroke=MUTED, width=2)]
    if not opened:
        s += [rect(52, 18 + 10 * i, 66, 4, fill=INSIDE) for i in range(4)]
    return s


def vent_closeup(room):
    thing = [rect(235, 130, 400, 280, fill=INSIDE, stroke=MUTED, width=4)]
    cover = [rect(235, 130, 400, 280, fill=STEEL, stroke=MUTED, width=4)]
    cover += [rect(265, 160 + 40 * i, 340, 14, fill=INSIDE) for i in range(5)]
    cover += [ellipse(x, y, 14, 14, fill=BRASS) for x, y in ((245, 140), (611, 140),
                                                             (245, 386), (611, 386))]
    thing += on_frames(cover, [1, 6])
    done = [rect(655, 150, 60, 240, fill=STEEL, stroke=MUTED, width=3)]
    return use_closeup(room, 1, "Vent",
                       "A vent cover, held by four screws. Something is wedged behind it.",
                       "The screws come out, one by one...",
                       "The cover is off: a door handle was hidden behind it.",
                       thing, 2, (585, 126), (60, 60), reward=(11,), reward_at=(400, 230),
                       done_thing=done)


# ---- m2: the dark shelf ----------------------------------------------------------------------

def shelf_look(lit):
    s = [rect(35, 50, 100, 8, fill=WOOD, stroke=WOOD_DARK),
         rect(80, 8, 10, 16, fill=STEEL),
         polygon([(70, 24), (100, 24), (106, 38), (64, 38)], fill=GREY)]
    if lit:
        s.append(polygon([(64, 38), (106, 38), (130, 50), (40, 50)], fill="#fff2a855"))
    return s


def shelf_closeup(room):
    thing = [rect(0, 96, SCENE_W, 400, fill="#0b0f15"),
             rect(160, 380, 550, 24, fill=WOOD, stroke=WOOD_DARK, width=3),
             rect(420, 100, 30, 60, fill=STEEL),
             polygon([(375, 160), (495, 160), (530, 220), (340, 220)], fill=GREY,
                     stroke=MUTED, width=3),
             rect(420, 220, 30, 20, fill=INSIDE)]
    done = [polygon([(340, 220), (530, 220), (720, 380), (150, 380)], fill="#fff2a840"),
            ellipse(400, 215, 70, 40, fill=LIGHT)]
    return use_closeup(room, 2, "Dark shelf",
                       "A shelf too dark to see. The lamp above it has no bulb.",
                       "The bulb screws in...",
                       "The lamp lights the shelf: half of a card lies on it.",
                       thing, 8, (395, 236), (80, 60), reward=(12,), reward_at=(400, 306),
                       done_thing=done)


# ---- m3: the safe, the first use of the oil can ------------------------------------------------

SAFE_FRAMES = 13  # a1 = 1, a2 = 2 (oil, 2..6), a3 = 7, a4 = 8 (the door, 8..12), a5 = 13


def safe_look(state):
    """The safe on its card: "rusted", "oiled" or "open"."""
    s = [rect(50, 6, 70, 66, fill=SAFE, stroke=MUTED, width=2, radius=4)]
    if state == "open":
        s.append(rect(56, 12, 58, 54, fill=INSIDE))
    else:
        s += [rect(94, 30, 16, 6, fill=RUST if state == "rusted" else BRASS),
              rect(62, 30, 20, 14, fill=INSIDE, radius=2)]
    return s


def safe_closeup(room):
    shapes = closeup_backdrop("Safe")
    shapes += [
        hint("A safe with a card reader. Its handle is rusted fast and will not move.",
             frames=1),
        hint("Oil runs into the rusted handle...", frames=[2, 6], color=PAPER),
        hint("The handle moves now. The reader waits for a key card.", frames=7),
        hint("The reader beeps; the handle turns and the door swings open...", frames=[8, 12],
             color=PAPER),
        hint("Inside the safe: a crowbar.", frames=SAFE_FRAMES, color=AMBER),
        rect(215, 110, 440, 340, fill=SAFE, stroke=MUTED, width=5, radius=10,
             frames=[1, 12]),
        rect(215, 110, 440, 340, fill=INSIDE, stroke=MUTED, width=5, radius=10,
             frames=SAFE_FRAMES),
        rect(185, 110, 40, 340, fill=SAFE, stroke=MUTED, width=4, radius=6,
             frames=SAFE_FRAMES),
        rect(270, 200, 120, 120, fill=IRON, stroke=MUTED, width=3, radius=8, frames=[1, 12]),
        rect(300, 250, 60, 10, fill=INSIDE, frames=[1, 12]),
        caption("Card reader", (260, 322, 140, 24), size=16, color=MUTED, frames=[1, 12]),
        rect(470, 250, 130, 26, fill=RUST, stroke=INK, width=2, radius=6, frames=1),
    ]
    shapes += flight(21, steps(2, 6), (500, 380), (505, 190))
    for f in range(2, 13):
        shapes.append(rect(470, 250, 130, 26, fill=RUST if f <= 3 else BRASS, stroke=INK,
                           width=2, radius=6, frames=f))
    shapes += flight(18, steps(8, 12), (300, 380), (300, 230))
    shapes.append(ellipse(380, 210, 14, 14, fill=GREEN, frames=[8, 12]))
    oil = target_for(room, "OilTarget", 21, 150, 60)
    reader = target_for(room, "ReaderTarget", 18, 110, 80)
    kids = [child(oil, "hitMc", x=460, y=233, frames=1),
            # the second target is an instance of its own, on its own state
            child(reader, "hitMc", x=275, y=215, frames=7),
            room.item(13, 400, 250, frames=SAFE_FRAMES)]
    return room.add("CloseUp3", clip(frames=SAFE_FRAMES,
                                     labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7),
                                                      ("a4", 8), ("a5", SAFE_FRAMES)),
                                     shapes=shapes, children=kids))


# ---- m4: the machine -------------------------------------------------------------------------

MACHINE_FRAMES = 8  # a1 = 1, a2 = 2 (the slot), a3 = 3 (the coin drops, 3..7), a4 = 8


def machine_look(used):
    s = [rect(55, 6, 60, 68, fill="#2f6f8f", stroke=PAPER, width=2, radius=6),
         rect(63, 14, 44, 26, fill="#9fd3cc" if not used else INSIDE),
         rect(80, 48, 10, 14, fill=INSIDE)]
    return s


def machine_closeup(room):
    shapes = closeup_backdrop("Machine")
    shapes += [
        hint("A little vending machine. Its window shows a battery.", frames=1),
        hint("The coin slot.", frames=2),
        hint("The coin drops; something rolls down the chute...", frames=[3, 7],
             color=PAPER),
        hint("A battery lies in the tray.", frames=MACHINE_FRAMES, color=AMBER),
        rect(255, 110, 360, 340, fill="#2f6f8f", stroke=PAPER, width=4, radius=14,
             frames=1),
        rect(285, 140, 300, 150, fill="#9fd3cc", stroke=PAPER, width=3, radius=6, frames=1),
        rect(395, 180, 60, 40, fill=colour_of(14), stroke=INK, width=2, radius=4, frames=1),
        rect(520, 320, 40, 60, fill=INSIDE, radius=6, frames=1),
        rect(205, 110, 460, 340, fill="#2f6f8f", stroke=PAPER, width=4, radius=14,
             frames=[2, MACHINE_FRAMES]),
        rect(415, 140, 40, 120, fill=INSIDE, stroke=PAPER, width=3, radius=8, frames=2),
        rect(300, 330, 270, 90, fill=INSIDE, radius=8, frames=[2, MACHINE_FRAMES]),
    ]
    shapes += flight(17, steps(3, 7), (405, 150), (405, 340))
    kids = [child(room.button("Look at the slot"), "clickmc", x=325, y=420, frames=1),
            child(target_for(room, "SlotTarget", 17, 80, 140), "hitMc", x=395, y=130,
                  frames=2),
            room.item(14, 400, 340, frames=MACHINE_FRAMES)]
    return room.add("CloseUp4", clip(frames=MACHINE_FRAMES,
                                     labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                      ("a4", MACHINE_FRAMES)),
                                     shapes=shapes, children=kids))


def build(out):
    room = Room(LEVEL, 4, SPOTS)
    vent_closeup(room)
    shelf_closeup(room)
    safe_closeup(room)
    machine_closeup(room)
    c = room.clips
    c[P + "Spot1"] = spot(P, SPOTS, 1, vent_look(False), vent_look(True), reward=(11,))
    c[P + "Spot2"] = spot(P, SPOTS, 2, shelf_look(False), shelf_look(True), reward=(12,))
    c[P + "Spot3"] = spot(P, SPOTS, 3, safe_look("rusted"), safe_look("open"), reward=(13,),
                          more_frames=[("a4", safe_look("oiled"), ())])
    c[P + "Spot4"] = spot(P, SPOTS, 4, machine_look(False), machine_look(True), reward=(14,))
    c[P] = room_clip(P, SPOTS, [
        polygon([(8, 0), (435, 0), (8, 200)], fill="#00000033"),
        polygon([(862, 0), (435, 0), (862, 200)], fill="#00000033"),
        rect(0, 460, SCENE_W, 8, fill=STEEL),
        rect(0, 468, SCENE_W, 92, fill="#3a3128"),
        caption("The way back is to the left.", (20, 520, 300, 24), size=16, color=MUTED),
    ])
    write_art(os.path.join(out, "level5_scene4.json"), c)


if __name__ == "__main__":
    main(build)

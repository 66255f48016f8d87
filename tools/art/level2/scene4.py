"""Writes assets/level2_scene4.json: room 4 of level 2 (the container Level2Scene4), its six
spots with their close-ups, the exit door m7, the snake's nest m8 and the blue gem (item 20) on
its floor.

    m1  Snake basket  the flute (item 30) charms the snake out of it; the snake `snake` then
                      sways over the basket until it leaves for the nest
    m2  Empty frame   the picture (item 28) shows the buttons A, B, C, D: the order of room 2's
                      button panel
    m3  Green door    lock C, marked with a green square: 2 8 3 (the letter); behind it the
                      music box (item 25)
    m4  Drain         the magnet (item 14) fishes out the trowel (item 24)
    m5  Lantern       the bulb (item 29) lights it, and its light shows 4 1 5 by a blue diamond:
                      the code of room 1's blue door
    m6  Iron box      lock D, marked with a purple star: 1 3 2 (the photo); out of reach while
                      the snake guards it; it opens the exit door
    m7  Exit door     "a1" shut, "a2" to "a3" swinging open, "a4" open
    m8  Nest          the egg (item 18), with the snake out of its basket, lures it away
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403

P = LEVEL + "Scene4"
GREEN_DOOR = "#2f6a3a"
IRON_BOX = "#56606e"
SNAKE = "#6a9a3a"

SPOTS = {
    1: ("Snake basket", 113, 56),
    2: ("Empty frame", 350, 56),
    3: ("Green door", 587, 56),
    4: ("Drain", 113, 190),
    5: ("Lantern", 350, 190),
    6: ("Iron box", 587, 190),
}
DOOR_X, DOOR_Y, DOOR_W, DOOR_H = 650, 336, 120, 190
DOOR_FRAMES = 14  # a1 = 1 shut, a2 = 2, the opening to a3 = 13, a4 = 14 open
NEST_X, NEST_Y = 120, 340


def basket_look(opened):
    s = [polygon([(60, 30), (110, 30), (104, 70), (66, 70)], fill="#b08a5a",
                 stroke=WOOD_DARK, width=2)]
    s += [rect(64, 40 + i * 10, 42, 2, fill=WOOD_DARK) for i in range(3)]
    s.append(rect(56, 24 if not opened else 10, 58, 8, fill=WOOD_DARK, radius=4))
    return s


def snake_clip():
    return clip(shapes=[
        polygon([(80, 34), (74, 24), (84, 14), (78, 4), (90, 0), (96, 8), (88, 16), (94, 26),
                 (86, 34)], fill=SNAKE, stroke="#3a5a1a", width=1),
        ellipse(87, 2, 3, 3, fill=INK),
    ])


def frame_look(done):
    s = [rect(50, 8, 70, 62, fill=WOOD_DARK, stroke=BRASS, width=3)]
    s.append(rect(58, 16, 54, 46, fill=colour_of(28) if done else INSIDE))
    if done:
        s.append(caption("ABCD", (58, 26, 54, 24), size=13, color=INK, bold=True))
    return s


def drain_look(done):
    s = [ellipse(50, 20, 70, 44, fill=IRON, stroke=MUTED, width=2)]
    s += [rect(60, 30 + i * 8, 50, 3, fill=INSIDE) for i in range(4)]
    return s


def lantern_look(lit):
    s = [rect(75, 6, 20, 8, fill=IRON), rect(66, 14, 38, 48, fill=IRON, stroke=MUTED, width=2),
         rect(72, 20, 26, 36, fill=LIGHT if lit else INSIDE)]
    if lit:
        s.append(caption("4 1 5", (110, 24, 56, 22), size=14, color=LIGHT, bold=True))
    return s


def door_clip():
    shapes = [
        rect(-6, -6, DOOR_W + 12, DOOR_H + 6, fill=NIGHT, stroke=GREY, width=3),
        rect(0, 0, DOOR_W, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3, frames=1),
        ellipse(DOOR_W - 24, 92, 12, 12, fill=BRASS, frames=1),
        caption("EXIT", (0, 20, DOOR_W, 30), size=22, color=PAPER, bold=True, frames=1),
        caption("Locked", (0, 130, DOOR_W, 24), size=16, color=PAPER, frames=1),
        rect(0, 0, DOOR_W, DOOR_H, fill=LIGHT, frames=[2, DOOR_FRAMES]),
        caption("Way out", (0, 80, DOOR_W, 30), size=18, color=INK, bold=True,
                frames=DOOR_FRAMES),
    ]
    for f, t in steps(2, DOOR_FRAMES - 1):
        w = max(round(DOOR_W * (1 - t)), 12)
        shapes.append(rect(0, 0, w, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3, frames=f))
    shapes.append(rect(0, 0, 12, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3,
                       frames=DOOR_FRAMES))
    return clip(frames=DOOR_FRAMES, labels=labels_at(("a1", 1), ("a2", 2),
                                                      ("a3", DOOR_FRAMES - 1),
                                                      ("a4", DOOR_FRAMES)), shapes=shapes)


def nest_clip(room):
    # a1 = 1 (the empty nest, hitMc), a2 = 2 (the snake comes, 2..7), a3 = 8 (asleep in it)
    shapes = [
        rect(0, 0, 230, 150, fill="#ffffff14", stroke=MINT, width=2, radius=14),
        ellipse(45, 80, 140, 50, fill="#8a6a3a", stroke=WOOD_DARK, width=3),
        ellipse(65, 88, 100, 30, fill="#5e4129"),
        caption("Nest", (0, 6, 230, 26), size=18, color=PAPER, bold=True),
        caption("The snake won't let you near the iron box.", (8, 30, 214, 40), size=14,
                color=MUTED, frames=1),
        caption("The snake sleeps in its nest.", (8, 30, 214, 40), size=14, color=AMBER,
                frames=8),
    ]
    for f, t in steps(2, 8):
        x = round(-120 + 180 * t)
        shapes.append(ellipse(x + 60, 86, 80, 22, fill=SNAKE, stroke="#3a5a1a", width=2,
                              frames=f))
    shapes.append(ellipse(120, 84, 30, 16, fill=SNAKE, frames=8))
    kids = [child(room.target("NestTarget", 140, 50, name_of(18)), "hitMc", x=45, y=80,
                  frames=1)]
    return room.add("Nest", clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 8)),
                                 shapes=shapes, children=kids))


def build(out):
    room = Room(LEVEL, 4, SPOTS)
    use_closeup(room, 1, "Snake basket", "A closed basket. Something sleeps inside it.",
                "You play the flute. The lid lifts...",
                "The snake sways out of the basket, wide awake and hungry.",
                [polygon([(300, 240), (570, 240), (540, 440), (330, 440)], fill="#b08a5a",
                         stroke=WOOD_DARK, width=4),
                 rect(290, 220, 290, 30, fill=WOOD_DARK, radius=10, frames=[1, 6])],
                30, (390, 300), (90, 70),
                done_thing=[polygon([(420, 240), (400, 180), (440, 130), (420, 100),
                                     (460, 90), (470, 130), (450, 180), (460, 240)],
                                    fill=SNAKE, stroke="#3a5a1a", width=3),
                            rect(290, 440, 290, 20, fill=WOOD_DARK, radius=8)])
    use_closeup(room, 2, "Empty frame", "An empty picture frame on the wall.",
                "The picture fits the frame...",
                "The picture shows four buttons, one after another: A, B, C, D.",
                [rect(230, 110, 410, 320, fill=WOOD_DARK, stroke=BRASS, width=6),
                 rect(260, 140, 350, 260, fill=INSIDE)],
                28, (390, 230), (90, 80),
                done_thing=[rect(260, 140, 350, 260, fill=colour_of(28))]
                + code(["A", "B", "C", "D"], (270, 200, 330, 120), 64, INK))
    lock_closeup(room, 3, "Green door", "A small green door, locked.", "C", 25, GREEN_DOOR,
                 "A music box lies inside.")
    use_closeup(room, 4, "Drain", "Something shines at the bottom of the drain, out of reach.",
                "The magnet goes down on its string...", "The magnet brings up a trowel.",
                [ellipse(250, 150, 370, 260, fill=IRON, stroke=MUTED, width=4)]
                + [rect(290, 190 + i * 40, 290, 12, fill=INSIDE) for i in range(5)],
                14, (390, 230), (90, 80), reward=(24,), reward_at=(400, 290))
    lantern = [rect(405, 110, 60, 30, fill=IRON),
               rect(370, 140, 130, 200, fill=IRON, stroke=MUTED, width=4),
               rect(390, 160, 90, 160, fill=INSIDE)]
    lit = [rect(390, 160, 90, 160, fill=LIGHT),
           rect(120, 360, 630, 80, fill="#00000033", radius=8)]
    lit += mark_shapes(LOCK_MARKS["B"], 140, 372, 56)
    lit += code([4, 1, 5], (260, 362, 400, 76), 60, LIGHT)
    use_closeup(room, 5, "Lantern", "An old lantern with no bulb.", "The bulb screws in...",
                "The lantern lights the wall: three numbers and a blue diamond.",
                lantern, 29, (390, 200), (90, 80), done_thing=lit)
    lock_closeup(room, 6, "Iron box", "An iron box, locked with three dials.", "D", None,
                 IRON_BOX, "The key of the exit door turns!")
    nest_clip(room)
    c = room.clips
    c[P + "Snake"] = snake_clip()
    c[P + "Door"] = door_clip()
    c[P + "Spot1"] = spot(P, SPOTS, 1, basket_look(False), basket_look(True),
                          children=[child(P + "Snake", "snake", frames=3)])
    c[P + "Spot2"] = spot(P, SPOTS, 2, frame_look(False), frame_look(True))
    c[P + "Spot3"] = spot(P, SPOTS, 3, lock_look("C", GREEN_DOOR, False),
                          lock_look("C", GREEN_DOOR, True), reward=(25,))
    c[P + "Spot4"] = spot(P, SPOTS, 4, drain_look(False), drain_look(True), reward=(24,))
    c[P + "Spot5"] = spot(P, SPOTS, 5, lantern_look(False), lantern_look(True))
    c[P + "Spot6"] = spot(P, SPOTS, 6, lock_look("D", IRON_BOX, False),
                          lock_look("D", IRON_BOX, True))
    c[P] = room_clip(P, SPOTS, [
        # flagstones, a skirting and a torch on the wall by the door
        rect(0, 326, SCENE_W, 234, fill="#332a22"),
        rect(0, 318, SCENE_W, 8, fill=STEEL),
        rect(795, 380, 10, 40, fill=WOOD_DARK),
        ellipse(790, 362, 20, 24, fill=AMBER),
        caption("The iron box is out of reach while the snake is awake.", (300, 500, 330, 40),
                size=15, color=MUTED),
    ], children=[child(P + "Door", "m7", x=DOOR_X, y=DOOR_Y),
                 child(P + "Nest", "m8", x=NEST_X, y=NEST_Y),
                 item_at(20, 430, 380)])
    write_art(os.path.join(out, "level2_scene4.json"), c)


if __name__ == "__main__":
    main(build)

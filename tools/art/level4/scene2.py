"""Writes assets/level4_scene2.json: room 2 of level 4 (the container Level4Scene2), its eleven
spots with their close-ups, and door 2 standing in the room.

    m1   Map          the magnifier (item 15) reads its tiny print: 6 5 2 4 by a blue diamond
    m2   Red cabinet  the red-triangle lock, dials 1 to 6; the fuse (item 18)
    m3   Green locker the green-square lock; the red gem (item 19) and the brass key (item 20)
    m4   Blue box     the blue-diamond lock; the screwdriver (item 16)
    m5   Toy robot    the battery (item 21) wakes it; its hatch opens on the pliers (item 22)
    m6   Curtain      a tap pulls it aside and uncovers the fuse box
    m7   Fuse box     the fuse lights the screen beside it (`green` in m8)
    m8   Screen       lit, it shows 5 4 2 3 by a green square
    m9   Vent         the screwdriver opens it; the bulb (item 17) inside
    m10  Desk lamp    the bulb lights it: 1 5 3 6 by a red triangle
    m11  Door lock    the brass key unlocks door 2 `door2`, and the way to room 3 opens
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level4.common import *  # noqa: E402,F403

SPOTS = {
    1: ("Map",) + at(1, 1),
    2: ("Red cabinet",) + at(2, 1),
    3: ("Green locker",) + at(3, 1),
    4: ("Blue box",) + at(4, 1),
    5: ("Toy robot",) + at(1, 2),
    6: ("Curtain",) + at(2, 2),
    7: ("Fuse box",) + at(3, 2),
    8: ("Screen",) + at(4, 2),
    9: ("Vent",) + at(1, 3),
    10: ("Desk lamp",) + at(2, 3),
    11: ("Door lock",) + at(5, 3),
}
DOOR_AT = (COLS[4], ROWS[0])
DOOR_W, DOOR_H = CARD_W, ROWS[2] - ROWS[0] - 14
DOOR_FRAMES = 12
RED_MARK, GREEN_MARK, BLUE_MARK = LOCK_MARKS["red"], LOCK_MARKS["green"], LOCK_MARKS["blue"]

room = Room(LEVEL, 2, SPOTS)


def room_clip():
    shapes = [
        rect(0, 300, SCENE_W, 6, fill=STEEL),
        rect(0, 548, SCENE_W, 12, fill="#22302f"),
        caption("Door 2 leads on to room 3.", (520, 524, 330, 24), size=16,
                color=MUTED),
    ]
    children = room.spot_children() + [
        child(room.p + "Door2", "door2", x=DOOR_AT[0], y=DOOR_AT[1]),
        item(15, 400, FLOOR_Y),
    ]
    return clip(shapes=shapes, children=children)


# ---- m1: the map -----------------------------------------------------------------------------

def map_state():
    plain = [rect(28, 6, 80, 52, fill="#e8dcb8", stroke=WOOD, width=2),
             polygon([(36, 40), (56, 20), (76, 36), (96, 16), (100, 50), (36, 50)],
                     fill="#9fc7a0")]
    read = plain + mark_shapes(BLUE_MARK, 32, 10, 18) + \
        [caption("6 5 2 4", (50, 10, 58, 18), size=12, color=INK, bold=True)]
    return card_state(room, "MapState", [plain, read])


def map_closeup():
    target = room.target("MapTarget", 160, 70, name_of(15))
    thing = [rect(170, 110, 530, 330, fill="#e8dcb8", stroke=WOOD, width=6),
             polygon([(200, 400), (300, 240), (400, 330), (520, 190), (670, 400)],
                     fill="#9fc7a0"),
             polygon([(480, 420), (560, 360), (660, 420)], fill="#7fa8d0")]
    tiny = [rect(380, 150, 120, 14, fill="#c8bb98")]

    def anim(f, t):
        return [ellipse(350, 120, 180, 180, stroke=colour_of(15), width=6)]
    done = [ellipse(330, 110, 220, 220, fill="#fffdf0", stroke=colour_of(15), width=6)]
    done += mark_shapes(BLUE_MARK, 350, 170, 44)
    done += code([6, 5, 2, 4], (400, 170, 140, 50), 36, BLUE)
    return use_closeup(room, "CloseUp1", "Map",
                       ("An old map. In one corner, print too tiny to read.",
                        "The magnifier brings the print up...",
                        "The tiny print reads 6 5 2 4, by a blue diamond."),
                       thing, (target, 360, 290), animation=anim,
                       before_look=tiny, done_look=done)


# ---- m2, m3, m4: the three dial locks --------------------------------------------------------

def locks():
    room.card(2, lock_state(room, "RedState", "#8a3a34", 18, RED_MARK))
    dial_lock_closeup(room, "CloseUp2", "Red cabinet", "A cabinet with a code lock.",
                      positions=6, wrap=7, reward=18, colour="#8a3a34",
                      open_text="Inside: a fuse.", mark=RED_MARK)
    # the green locker holds two things: its card mirrors both, its open door shows both
    green = lock_state(room, "GreenState", "#2f6b3a", 19, GREEN_MARK)
    room.clips[green]["children"].append(item(20, 89, 15, scale=0.6, frames=2))
    room.clips[green]["children"][0]["x"] = 49
    room.card(3, green)
    locker = dial_lock_closeup(room, "CloseUp3", "Green locker", "A locker with a code lock.",
                               positions=6, wrap=7, reward=19, colour="#2f6b3a",
                               open_text="A red gem and a brass key.",
                               mark=GREEN_MARK)
    children = room.clips[locker]["children"]
    gem = next(c for c in children if c.get("name") == "obj19_0")
    gem["x"] = gem.get("x", 0) - 50
    children.append(item(20, gem["x"] + 100, gem.get("y", 0), frames=8))
    room.card(4, lock_state(room, "BlueState", "#2f4f8a", 16, BLUE_MARK))
    dial_lock_closeup(room, "CloseUp4", "Blue box", "A box with a code lock.",
                      positions=6, wrap=7, reward=16, colour="#2f4f8a",
                      open_text="Inside: a screwdriver.", mark=BLUE_MARK)


# ---- m5: the toy robot -----------------------------------------------------------------------

def robot_look(x, y, k, eyes):
    s = [rect(x + 10 * k, y, 40 * k, 30 * k, fill=STEEL, stroke=MUTED, width=2, radius=4),
         rect(x, y + 30 * k, 60 * k, 40 * k, fill=IRON, stroke=MUTED, width=2, radius=4)]
    s += [ellipse(x + (18 + dx) * k, y + 8 * k, 8 * k, 8 * k, fill=eyes) for dx in (0, 16)]
    return s


def robot_state():
    asleep = robot_look(38, 2, 0.8, NIGHT)
    awake = robot_look(38, 2, 0.8, AMBER) + [rect(46, 30, 32, 24, fill=INSIDE)]
    return card_state(room, "RobotState", [asleep, awake], mirrors=[(22, 76, 14)])


def robot_closeup():
    target = room.target("RobotTarget", 110, 70, name_of(21))
    thing = robot_look(300, 110, 4.5, NIGHT)

    def anim(f, t):
        return [ellipse(381 + dx, 146, 36, 36, fill=AMBER) for dx in (0, 72)]
    return use_closeup(room, "CloseUp5", "Toy robot",
                       ("A toy robot with an empty battery slot.",
                        "The robot whirs awake...",
                        "The robot's chest hatch pops open."),
                       thing, (target, 380, 300), rewards=[(22, 400, 280)], animation=anim,
                       done_look=[ellipse(381 + dx, 146, 36, 36, fill=AMBER) for dx in (0, 72)]
                       + [rect(350, 270, 170, 120, fill=INSIDE)])


# ---- m6: the curtain, m7: the fuse box, m8: the screen --------------------------------------

def curtain_state():
    drawn = [rect(26, 2, 84, 56, fill="#7a3a5a", stroke=PAPER, width=1),
             rect(66, 2, 2, 56, fill="#5a2a42")]
    aside = [rect(26, 2, 20, 56, fill="#7a3a5a", stroke=PAPER, width=1),
             rect(46, 2, 64, 56, fill="#3a4a5e")]
    return card_state(room, "CurtainState", [drawn, aside])


def curtain_closeup():
    # a1 = 1, a2 = 2 (pulled, 2..6), a3 = 7
    shapes = closeup_backdrop("Curtain") + [
        hint("A heavy curtain hangs against the wall.", frames=1),
        hint("The curtain slides along its rail...", frames=[2, 6], color=PAPER),
        hint("Behind the curtain: a fuse box, beside the screen.", frames=7, color=AMBER),
        rect(160, 100, 550, 10, fill=BRASS),
        rect(180, 110, 510, 330, fill=STEEL, frames=[2, 7]),
        rect(360, 180, 150, 190, fill=IRON, stroke=MUTED, width=4, radius=8, frames=7),
        caption("Fuse box", (360, 260, 150, 30), size=20, color=PAPER, bold=True, frames=7),
    ]
    for f, t in steps(1, 7):
        w = 510 - round(t * 430) if f > 1 else 510
        shapes.append(rect(180, 110, w, 330, fill="#7a3a5a", stroke=PAPER, width=2,
                           frames=f))
    return room.add("CloseUp6", clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2),
                                                                ("a3", 7)),
                                     shapes=shapes, children=[
        child(room.button("Pull the curtain"), "clickmc", x=325, y=416, frames=1)]))


def fuse_state():
    empty = [rect(40, 6, 56, 52, fill=IRON, stroke=MUTED, width=2, radius=4),
             rect(56, 22, 24, 12, fill=NIGHT)]
    full = [rect(40, 6, 56, 52, fill=IRON, stroke=MUTED, width=2, radius=4),
            rect(56, 22, 24, 12, fill=colour_of(18)), ellipse(84, 10, 8, 8, fill=GREEN)]
    return card_state(room, "FuseState", [empty, full])


def fuse_closeup():
    target = room.target("FuseTarget", 140, 70, name_of(18))
    thing = [rect(260, 110, 350, 330, fill=IRON, stroke=MUTED, width=5, radius=10)]

    def anim(f, t):
        return [rect(365, 330 - round(t * 100), 140, 50, fill=colour_of(18), stroke=PAPER,
                     width=2)]
    return use_closeup(room, "CloseUp7", "Fuse box",
                       ("A fuse box with its fuse missing. The screen beside it is dark.",
                        "The fuse clicks into place...",
                        "Power! The screen beside the fuse box lights up."),
                       thing, (target, 365, 230),
                       before_look=[rect(365, 230, 140, 50, fill=NIGHT)],
                       done_look=[rect(365, 230, 140, 50, fill=colour_of(18), stroke=PAPER,
                                       width=2), ellipse(560, 130, 30, 30, fill=GREEN)],
                       animation=anim)


def screen_card_glow():
    return room.add("ScreenGlow", clip(shapes=[
        rect(26, 6, 84, 52, fill="#1e4a2a", stroke=GREEN, width=3, radius=4)]
        + mark_shapes(GREEN_MARK, 30, 10, 18)
        + [caption("5 4 2 3", (50, 26, 58, 22), size=13, color="#b8ffc8", bold=True)]))


def screen_spot():
    # no state clip: the screen's light `green` shows while the fuse box has its fuse
    title, sx, sy, w, h = SPOTS[8]
    body = [child(screen_card_glow(), "green", frames=1)]
    shapes = spot_shapes(title, w, h, glyph=False) + [
        rect(26, 6, 84, 52, fill=NIGHT, stroke=GREY, width=3, radius=4, frames=1)]
    children = body + [child(room.p + "CloseUp8", "m8_1", x=-sx, y=-sy, frames=2)]
    return room.add("Spot8", clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)),
                                  shapes=shapes, children=children))


def screen_closeup():
    shapes = closeup_backdrop("Screen") + [
        hint("The screen glows green. It shows a code.", frames=1),
        rect(200, 120, 470, 300, fill="#1e4a2a", stroke=GREEN, width=8, radius=14),
    ]
    shapes += mark_shapes(GREEN_MARK, 240, 150, 56)
    shapes += code([5, 4, 2, 3], (240, 230, 390, 120), 84, "#b8ffc8")
    return room.add("CloseUp8", clip(labels=labels_at(("a1", 1)), shapes=shapes))


# ---- m9: the vent, m10: the desk lamp --------------------------------------------------------

def vent_state():
    grille = [rect(30, 8, 76, 48, fill=GREY, stroke=MUTED, width=2)] + \
        [rect(36, 14 + 8 * i, 64, 3, fill=NIGHT) for i in range(5)]
    opened = [rect(30, 8, 76, 48, fill=INSIDE, stroke=MUTED, width=2)]
    return card_state(room, "VentState", [grille, opened], mirrors=[(17, 48, 6)])


def vent_closeup():
    target = room.target("VentTarget", 90, 90, name_of(16))
    thing = [rect(200, 110, 470, 320, fill=INSIDE, stroke=MUTED, width=6)]
    grille = [rect(210, 120, 450, 300, fill=GREY)] + \
        [rect(230, 140 + 40 * i, 410, 14, fill=NIGHT) for i in range(7)] + \
        [ellipse(x, y, 18, 18, fill=MUTED) for x in (216, 636) for y in (126, 396)]

    def anim(f, t):
        return [rect(210, 120, max(round(450 * (1 - t)), 20), max(round(300 * (1 - t)), 20),
                     fill=GREY)]
    return use_closeup(room, "CloseUp9", "Vent",
                       ("A vent grille held by four screws.",
                        "Screw by screw, the grille comes off...",
                        "The grille is off. Something lies in the duct."),
                       thing, (target, 390, 230), rewards=[(17, 400, 250)],
                       before_look=grille, animation=anim)


def lamp_state():
    dark = [polygon([(48, 16), (88, 16), (96, 34), (40, 34)], fill=GREY),
            rect(66, 34, 4, 18, fill=STEEL), rect(52, 52, 32, 5, fill=STEEL)]
    lit = dark + [polygon([(40, 34), (96, 34), (110, 58), (26, 58)], fill="#fff2a855")] + \
        mark_shapes(RED_MARK, 8, 4, 18) + \
        [caption("1 5 3 6", (84, 8, 52, 18), size=11, color=LIGHT, bold=True)]
    return card_state(room, "LampState", [dark, lit])


def lamp_closeup():
    target = room.target("LampTarget", 90, 80, name_of(17))
    thing = [polygon([(340, 140), (530, 140), (580, 240), (290, 240)], fill=GREY,
                     stroke=MUTED, width=3),
             rect(425, 240, 20, 160, fill=STEEL), rect(360, 400, 150, 24, fill=STEEL)]
    done = [polygon([(290, 240), (580, 240), (700, 440), (170, 440)], fill="#fff2a844"),
            ellipse(400, 220, 70, 50, fill=AMBER)]
    done += mark_shapes(RED_MARK, 250, 330, 50)
    done += code([1, 5, 3, 6], (310, 330, 300, 70), 56, LIGHT)

    def anim(f, t):
        return [ellipse(400, 300 - round(t * 80), 70, 60, fill=colour_of(17))]
    return use_closeup(room, "CloseUp10", "Desk lamp",
                       ("A desk lamp with no bulb. Its desk is too dark to see.",
                        "The bulb screws in...",
                        "The lamp lights the desk: 1 5 3 6 is carved there, by a red triangle."),
                       thing, (target, 390, 190), animation=anim, done_look=done)


# ---- m11: door 2's lock and door 2 -----------------------------------------------------------

def lock_card_state():
    locked = [rect(44, 6, 48, 52, fill=BRASS, stroke=WOOD_DARK, width=2, radius=8),
              ellipse(62, 18, 12, 12, fill=NIGHT), rect(66, 28, 4, 14, fill=NIGHT)]
    unlocked = [rect(44, 6, 48, 52, fill=BRASS, stroke=WOOD_DARK, width=2, radius=8),
                rect(54, 26, 28, 6, fill=colour_of(20)),
                caption("open", (40, 36, 56, 20), size=13, color=INK, bold=True)]
    return card_state(room, "LockState", [locked, unlocked])


def lock_closeup():
    target = room.target("LockTarget", 90, 120, name_of(20))
    thing = [rect(150, 100, 570, 370, fill="#4a5a6a", stroke=NIGHT, width=4),
             rect(345, 160, 180, 280, fill=BRASS, stroke=WOOD_DARK, width=4, radius=16),
             ellipse(420, 250, 30, 30, fill=NIGHT),
             polygon([(427, 270), (443, 270), (450, 330), (420, 330)], fill=NIGHT)]

    def anim(f, t):
        return [rect(404, 255 - round(t * 10), 64, 12, fill=colour_of(20))]
    return use_closeup(room, "CloseUp11", "Door 2",
                       ("The door on to the next room. Its lock wants a brass key.",
                        "The brass key turns in the lock...",
                        "Click! Door 2 is unlocked."),
                       thing, (target, 390, 220), animation=anim, frames=8)


def build(out):
    room.card(1, map_state())
    map_closeup()
    locks()
    room.card(5, robot_state())
    robot_closeup()
    room.card(6, curtain_state())
    curtain_closeup()
    room.card(7, fuse_state())
    fuse_closeup()
    screen_spot()
    screen_closeup()
    room.card(9, vent_state())
    vent_closeup()
    room.card(10, lamp_state())
    lamp_closeup()
    room.card(11, lock_card_state())
    lock_closeup()
    room.add("Door2", swing_door(DOOR_W, DOOR_H, "#4a5a6a", NIGHT, DOOR_FRAMES, "#e8dcb8",
                                 label_closed="Door 2", label_open="To room 3 \u2192"))
    room.clips[room.p] = room_clip()
    room.write(os.path.join(out, "level4_scene2.json"))


if __name__ == "__main__":
    main(build)

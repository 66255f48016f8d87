"""Writes assets/level5_scene3.json: room 3 of level 5, the study (the container Level5Scene3),
and its five spots with their close-ups.

    m1  Drawer       it has no knob; the knob (item 6) opens it on the left half of a card and
                     a bulb (items 7 and 8)
    m2  Projector    the film roll (item 16) goes in, a tap switches it on: the wall shows
                     3 2 4 7 by a blue diamond, the code of room 1's blue box
    m3  Code screen  dark; the battery (item 14) lights it on 6 3 7 10 by a red triangle, the
                     code of room 1's red box
    m4  Fuse box     the fuse (item 4) goes in and its door opens on the crank (item 9)
    m5  Cabinet      a look at its front shows a socket; the wheel (item 20) goes in, and two
                     wheels, each turned once, open it on the tin box (item 10)
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level5.common import *  # noqa: E402,F403

P = LEVEL + "Scene3"
SCREEN_ON = "#17402c"
CODE_GREEN = "#7dffa8"

SPOTS = {
    1: ("Drawer", 60, 80),
    2: ("Projector", 350, 80),
    3: ("Code screen", 640, 80),
    4: ("Fuse box", 160, 300),
    5: ("Cabinet", 540, 300),
}


# ---- m1: the drawer --------------------------------------------------------------------------

def drawer_look(opened):
    s = [rect(35, 8, 100, 60, fill=WOOD, stroke=WOOD_DARK, width=2)]
    if opened:
        s.append(rect(41, 34, 88, 30, fill=INSIDE))
    else:
        s += [rect(45, 18, 80, 40, fill=WOOD, stroke=WOOD_DARK, width=2),
              ellipse(80, 34, 10, 10, fill=INSIDE)]
    return s


def drawer_closeup(room):
    thing = [rect(200, 120, 470, 330, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(230, 370, 410, 60, fill=WOOD, stroke=WOOD_DARK, width=3)]
    thing += on_frames([rect(230, 150, 410, 110, fill=WOOD, stroke=WOOD_DARK, width=3),
                     ellipse(427, 197, 16, 16, fill=INSIDE)], [1, 6])
    done = [rect(230, 150, 410, 160, fill=INSIDE),
            rect(220, 290, 430, 40, fill=WOOD, stroke=WOOD_DARK, width=3),
            ellipse(420, 300, 30, 20, fill=colour_of(6))]
    return use_closeup(room, 1, "Drawer",
                       "A desk drawer with no knob to pull it by.",
                       "The knob screws on, and the drawer slides out...",
                       "In the drawer: half of a card, and a bulb.",
                       thing, 6, (405, 170), (60, 60), reward=(7, 8), reward_at=(435, 190),
                       done_thing=done)


# ---- m2: the projector -----------------------------------------------------------------------

PROJ_FRAMES = 13  # a1 = 1, a2 = 2 (film in, 2..6), a3 = 7, a4 = 8 (lamp on, 8..12), a5 = 13


def projector_look(on):
    s = [rect(50, 30, 70, 36, fill=GREY, stroke=MUTED, width=2, radius=6),
         ellipse(110, 38, 20, 20, fill=LIGHT if on else INSIDE),
         ellipse(55, 8, 24, 24, stroke=MUTED, width=3), ellipse(85, 8, 24, 24, stroke=MUTED,
                                                                 width=3)]
    return s


def projector_closeup(room):
    mark = LOCK_MARKS["B"]
    shapes = closeup_backdrop("Projector")
    shapes += [
        hint("An old film projector pointing at the wall. It has no film.", frames=1),
        hint("The film threads in...", frames=[2, 6], color=PAPER),
        hint("The film is in. Switch the projector on.", frames=7),
        hint("The lamp warms up...", frames=[8, 12], color=PAPER),
        hint("The wall shows a code, by a blue diamond.", frames=PROJ_FRAMES, color=AMBER),
        rect(110, 300, 240, 120, fill=GREY, stroke=MUTED, width=4, radius=12),
        ellipse(120, 210, 90, 90, stroke=MUTED, width=6),
        ellipse(240, 210, 90, 90, stroke=MUTED, width=6),
        rect(350, 340, 40, 40, fill=STEEL, stroke=MUTED, width=3),
        rect(440, 120, 380, 240, fill="#2b2f3a", stroke=GREY, width=3),
        caption("Wall", (440, 364, 380, 24), size=16, color=MUTED),
    ]
    shapes += flight(16, steps(2, 6), (140, 120), (200, 250))
    shapes += on_frames([ellipse(135, 225, 60, 60, fill=colour_of(16)),
                      ellipse(255, 225, 60, 60, fill=colour_of(16))], [7, PROJ_FRAMES])
    for f, t in steps(8, PROJ_FRAMES):
        alpha = "%02x" % round(40 + 120 * t)
        shapes.append(polygon([(390, 350), (440, 120), (820, 120), (820, 360), (390, 370)],
                              fill="#fff2a8" + alpha, frames=f))
    shapes += mark_shapes(mark, 460, 150, 70, frames=PROJ_FRAMES)
    shapes += code([3, 2, 4, 7], (540, 140, 270, 180), 72, LIGHT, frames=PROJ_FRAMES)
    target = target_for(room, "FilmTarget", 16, 220, 110)
    kids = [child(target, "hitMc", x=115, y=200, frames=1),
            child(room.button("Switch it on"), "clickmc", x=120, y=440, frames=7)]
    return room.add("CloseUp2", clip(frames=PROJ_FRAMES,
                                     labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7),
                                                      ("a4", 8), ("a5", PROJ_FRAMES)),
                                     shapes=shapes, children=kids))


# ---- m3: the code screen ---------------------------------------------------------------------

def screen_look(on):
    s = [rect(40, 8, 90, 58, fill=IRON, stroke=MUTED, width=2, radius=6),
         rect(48, 16, 74, 42, fill=SCREEN_ON if on else INSIDE)]
    if on:
        s.append(caption("lit", (48, 16, 74, 42), size=16, color=CODE_GREEN, bold=True))
    return s


def screen_closeup(room):
    mark = LOCK_MARKS["A"]
    thing = [rect(215, 110, 440, 300, fill=IRON, stroke=MUTED, width=4, radius=12),
             rect(245, 140, 380, 200, fill=INSIDE, radius=6),
             rect(560, 360, 70, 36, fill=INSIDE, stroke=MUTED, width=2, radius=4),
             caption("Battery", (540, 396, 110, 24), size=16, color=MUTED)]
    done = [rect(245, 140, 380, 200, fill=SCREEN_ON, stroke=CODE_GREEN, width=3, radius=6)]
    done += mark_shapes(mark, 262, 150, 56)
    done += code([6, 3, 7, 10], (320, 160, 300, 160), 48, CODE_GREEN)
    return use_closeup(room, 3, "Code screen",
                       "A small screen, dark. Its battery slot is empty.",
                       "The battery clicks in; the screen flickers...",
                       "The screen shows a code, by a red triangle.",
                       thing, 14, (555, 330), (80, 60), done_thing=done)


# ---- m4: the fuse box ------------------------------------------------------------------------

def fusebox_look(opened):
    s = [rect(50, 6, 70, 66, fill=GREY, stroke=MUTED, width=2, radius=4)]
    if opened:
        s.append(rect(56, 12, 58, 54, fill=INSIDE))
    else:
        s += [polygon([(88, 16), (76, 40), (86, 40), (80, 60), (96, 34), (86, 34)],
                      fill=AMBER)]
    return s


def fusebox_closeup(room):
    thing = [rect(260, 110, 350, 330, fill=GREY, stroke=MUTED, width=4, radius=8),
             rect(290, 150, 120, 60, fill=INSIDE, stroke=MUTED, width=2, radius=4),
             caption("Fuse", (290, 212, 120, 24), size=16, color=MUTED)]
    thing += on_frames([rect(430, 140, 160, 270, fill=STEEL, stroke=MUTED, width=3, radius=6),
                     caption("Locked: no power", (430, 250, 160, 50), size=16, color=PAPER,
                             bold=True)], [1, 6])
    done = [rect(430, 140, 160, 270, fill=INSIDE, radius=6),
            rect(590, 140, 30, 270, fill=STEEL, stroke=MUTED, width=3, radius=4),
            rect(300, 165, 100, 30, fill=colour_of(4), radius=4)]
    return use_closeup(room, 4, "Fuse box",
                       "A fuse box. Its fuse is missing, and its little door will not open.",
                       "The fuse goes in; the power hums...",
                       "The door clicks open: a crank hangs inside.",
                       thing, 4, (305, 150), (90, 60), reward=(9,), reward_at=(475, 240),
                       done_thing=done)


# ---- m5: the cabinet and its two wheels ------------------------------------------------------

CAB_FRAMES = 10  # a1 = 1, a2 = 2 (socket), a3 = 3 (wheels), a4 = 4 (opening to 9), a5 = 10
WHEEL_R = 60


def wheel_clip(k, colour):
    """A wheel of the cabinet, drawn round its hub at (0, 0) so that it turns in place: its
    arrow shows which way it turns."""
    import math
    r = WHEEL_R
    s = [ellipse(-r, -r, 2 * r, 2 * r, fill=colour, stroke=PAPER, width=4)]
    for i in range(6):
        a = math.radians(i * 60)
        s.append(polygon([(round(4 * math.sin(a), 1), round(-4 * math.cos(a), 1)),
                          (round(-4 * math.sin(a), 1), round(4 * math.cos(a), 1)),
                          (round(r * 0.85 * math.cos(a) - 4 * math.sin(a), 1),
                           round(r * 0.85 * math.sin(a) + 4 * math.cos(a), 1)),
                          (round(r * 0.85 * math.cos(a) + 4 * math.sin(a), 1),
                           round(r * 0.85 * math.sin(a) - 4 * math.cos(a), 1))], fill=INSIDE))
    s += [ellipse(-14, -14, 28, 28, fill=PAPER),
          caption(str(k), (-14, -14, 28, 28), size=18, color=INK, bold=True),
          ellipse(-r + 6, -10, 20, 20, fill=AMBER)]
    return clip(shapes=s)


def cabinet_look(opened):
    s = [rect(40, 6, 90, 66, fill=WOOD_DARK, stroke=WOOD, width=2, radius=4)]
    if opened:
        s.append(rect(46, 12, 78, 54, fill=INSIDE))
    else:
        s += [ellipse(52, 24, 26, 26, stroke=PAPER, width=3),
              ellipse(92, 24, 26, 26, stroke=PAPER, width=3)]
    return s


def cabinet_closeup(room):
    shapes = closeup_backdrop("Cabinet")
    shapes += [
        hint("A cabinet with no handle. Its front has a round socket.", frames=1),
        hint("The socket: a wheel would fit it.", frames=2),
        hint("Two wheels. Turn each of them once.", frames=3, color=AMBER),
        hint("The cabinet door swings open...", frames=[4, 9], color=PAPER),
        hint("Inside the cabinet: a tin box.", frames=CAB_FRAMES, color=AMBER),
        rect(185, 110, 500, 340, fill=WOOD_DARK, stroke=WOOD, width=4, radius=8),
        ellipse(385, 210, 100, 100, fill=INSIDE, stroke=PAPER, width=3, frames=[1, 2]),
        rect(205, 130, 460, 300, fill=INSIDE, radius=6, frames=[4, CAB_FRAMES]),
    ]
    for f, t in steps(3, CAB_FRAMES - 1):
        w = max(round(460 * (1 - t)), 30) if f > 3 else 460
        shapes.append(rect(205, 130, w, 300, fill=WOOD, stroke=WOOD_DARK, width=3, radius=6,
                           frames=f))
    shapes.append(rect(205, 130, 30, 300, fill=WOOD, stroke=WOOD_DARK, width=3, radius=6,
                       frames=CAB_FRAMES))
    target = target_for(room, "SocketTarget", 20, 100, 100,
                        [ellipse(10, 10, 80, 80, stroke=GREY, width=3)])
    kids = [child(room.button("Look at the front"), "clickmc", x=325, y=420, frames=1),
            child(target, "hitMc", x=385, y=210, frames=2),
            # the wheels stay on the cabinet's side posts while its door opens
            child(P + "Wheel1", "r1", x=120, y=280, frames=[3, CAB_FRAMES]),
            child(P + "Wheel2", "r2", x=750, y=280, frames=[3, CAB_FRAMES]),
            room.item(10, 400, 250, frames=CAB_FRAMES)]
    return room.add("CloseUp5", clip(frames=CAB_FRAMES,
                                     labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                      ("a4", 4), ("a5", CAB_FRAMES)),
                                     shapes=shapes, children=kids))


def build(out):
    room = Room(LEVEL, 3, SPOTS)
    drawer_closeup(room)
    projector_closeup(room)
    screen_closeup(room)
    fusebox_closeup(room)
    cabinet_closeup(room)
    c = room.clips
    c[P + "Wheel1"] = wheel_clip(1, BRASS)
    c[P + "Wheel2"] = wheel_clip(2, "#6fb3d9")
    c[P + "Spot1"] = spot(P, SPOTS, 1, drawer_look(False), drawer_look(True), reward=(7, 8))
    c[P + "Spot2"] = spot(P, SPOTS, 2, projector_look(False), projector_look(True))
    c[P + "Spot3"] = spot(P, SPOTS, 3, screen_look(False), screen_look(True))
    c[P + "Spot4"] = spot(P, SPOTS, 4, fusebox_look(False), fusebox_look(True), reward=(9,))
    c[P + "Spot5"] = spot(P, SPOTS, 5, cabinet_look(False), cabinet_look(True), reward=(10,))
    c[P] = room_clip(P, SPOTS, [
        rect(0, 250, SCENE_W, 6, fill=STEEL),
        rect(0, 460, SCENE_W, 8, fill=STEEL),
        rect(0, 468, SCENE_W, 92, fill="#3a2f28"),
    ])
    write_art(os.path.join(out, "level5_scene3.json"), c)


if __name__ == "__main__":
    main(build)

"""Writes assets/level4_scene3.json: room 3 of level 4 (the container Level4Scene3) and its
eight spots with their close-ups.

    m1  Wired crate   the pliers (item 22) cut its wire; the crank (item 23) inside
    m2  Window blind  the crank goes on its spindle, a tap winds the blind up; the scissors
                      (item 24) on the sill
    m3  Machine       the big gear (item 27), then the small gear (item 29) set it going, and
                      it opens the cabinet
    m4  Hatch         the spanner (item 25) opens its bolts; the shovel (item 26) inside
    m5  Sand box      the shovel digs up the big gear (item 27) and the egg (item 28)
    m6  Parcel        the scissors cut its string; the spanner inside
    m7  Cabinet       opened by the machine: the green and the yellow gem (items 30 and 31)
    m8  Stone flower  four sockets for the four gems (items 14, 19, 30 and 31); its scene view
                      is the exit door, which opens when the last gem is in
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level4.common import *  # noqa: E402,F403

EXIT_H = ROWS[2] - ROWS[0] - 14
SPOTS = {
    1: ("Wired crate",) + at(1, 1),
    2: ("Window blind",) + at(2, 1),
    3: ("Machine",) + at(3, 1),
    4: ("Hatch",) + at(1, 2),
    5: ("Sand box",) + at(2, 2),
    6: ("Parcel",) + at(3, 2),
    7: ("Cabinet",) + at(4, 1),
    8: ("Exit door",) + at(5, 1, h=EXIT_H),
}
DOOR_FRAMES = 12  # a1 = 1, a2 = 2, swinging on 2..11, a3 = 11, a4 = 12
GEMS = (14, 19, 30, 31)

room = Room(LEVEL, 3, SPOTS)


def room_clip():
    shapes = [
        rect(0, 300, SCENE_W, 6, fill=STEEL),
        rect(0, 548, SCENE_W, 12, fill="#302a24"),
        caption("Four gems open the exit door.", (560, 524, 290, 24),
                size=16, color=MUTED),
    ]
    return clip(shapes=shapes, children=room.spot_children() + [item(21, 400, FLOOR_Y)])


# ---- the four plain use spots ----------------------------------------------------------------

def crate_state():
    wired = [rect(32, 12, 72, 44, fill=WOOD, stroke=WOOD_DARK, width=2),
             polygon([(32, 14), (104, 54), (104, 50), (32, 10)], fill=MUTED),
             polygon([(104, 14), (32, 54), (32, 50), (104, 10)], fill=MUTED)]
    opened = [rect(32, 22, 72, 34, fill=WOOD, stroke=WOOD_DARK, width=2),
              rect(36, 22, 64, 10, fill=INSIDE)]
    return card_state(room, "CrateState", [wired, opened], mirrors=[(23, 48, 2)])


def crate_closeup():
    target = room.target("CrateTarget", 120, 90, name_of(22))
    thing = [rect(220, 160, 430, 260, fill=WOOD, stroke=WOOD_DARK, width=4)]
    wires = [polygon([(220, 170), (650, 410), (650, 396), (220, 156)], fill=MUTED),
             polygon([(650, 170), (220, 410), (220, 396), (650, 156)], fill=MUTED)]

    def anim(f, t):
        return [rect(220, 160, 430, round(60 * t), fill=INSIDE)]
    return use_closeup(room, "CloseUp1", "Wired crate",
                       ("A crate bound tight with wire.",
                        "Snip, snip: the wire springs loose...",
                        "The crate is open."),
                       thing, (target, 375, 240), rewards=[(23, 400, 250)],
                       before_look=wires, animation=anim,
                       done_look=[rect(230, 170, 410, 60, fill=INSIDE)])


def hatch_state():
    shut = [rect(30, 8, 76, 50, fill=IRON, stroke=MUTED, width=2)] + \
        [ellipse(x, y, 8, 8, fill=BRASS) for x in (34, 94) for y in (12, 46)]
    opened = [rect(30, 8, 76, 50, fill=INSIDE, stroke=MUTED, width=2)]
    return card_state(room, "HatchState", [shut, opened], mirrors=[(26, 48, 8)])


def hatch_closeup():
    target = room.target("HatchTarget", 110, 110, name_of(25))
    thing = [rect(210, 120, 450, 310, fill=INSIDE, stroke=MUTED, width=6)]
    lid = [rect(220, 130, 430, 290, fill=IRON)] + \
        [ellipse(x, y, 30, 30, fill=BRASS, stroke=WOOD_DARK, width=2)
         for x in (240, 600) for y in (150, 370)]

    def anim(f, t):
        return [rect(220, 130 + round(t * 250), 430, 290 - round(t * 250), fill=IRON)]
    return use_closeup(room, "CloseUp4", "Hatch",
                       ("A floor hatch, its four bolts rusted tight.",
                        "The spanner turns the bolts one by one...",
                        "The hatch is open."),
                       thing, (target, 380, 220), rewards=[(26, 400, 240)],
                       before_look=lid, animation=anim)


def sand_state():
    box = [rect(24, 24, 88, 34, fill=WOOD, stroke=WOOD_DARK, width=2),
           ellipse(30, 16, 76, 20, fill="#d8c08a")]
    dug = [rect(24, 24, 88, 34, fill=WOOD, stroke=WOOD_DARK, width=2),
           ellipse(30, 16, 76, 20, fill="#a8905a")]
    return card_state(room, "SandState", [box, dug], mirrors=[(27, 26, 6), (28, 70, 6)])


def sand_closeup():
    target = room.target("SandTarget", 200, 80, name_of(26))
    thing = [rect(180, 250, 510, 180, fill=WOOD, stroke=WOOD_DARK, width=5)]
    sand = [ellipse(200, 210, 470, 90, fill="#d8c08a")]

    def anim(f, t):
        return [ellipse(200, 210, 470, 90, fill="#d8c08a"),
                ellipse(360 - round(t * 40), 230, 150 + round(t * 80), 50, fill="#a8905a")]
    return use_closeup(room, "CloseUp5", "Sand box",
                       ("A box of sand. Something hard lies under it.",
                        "The shovel digs...",
                        "Dug up: a big gear and an egg."),
                       thing, (target, 335, 220), rewards=[(27, 330, 220), (28, 470, 220)],
                       before_look=sand, animation=anim,
                       done_look=[ellipse(200, 210, 470, 90, fill="#a8905a")])


def parcel_state():
    tied = [rect(30, 12, 76, 44, fill="#c8a878", stroke=WOOD_DARK, width=2),
            rect(66, 12, 4, 44, fill=RED), rect(30, 32, 76, 4, fill=RED)]
    opened = [rect(30, 22, 76, 34, fill="#c8a878", stroke=WOOD_DARK, width=2),
              rect(34, 22, 68, 10, fill=INSIDE)]
    return card_state(room, "ParcelState", [tied, opened], mirrors=[(25, 48, 2)])


def parcel_closeup():
    target = room.target("ParcelTarget", 100, 100, name_of(24))
    thing = [rect(220, 150, 430, 270, fill="#c8a878", stroke=WOOD_DARK, width=4)]
    string = [rect(425, 150, 20, 270, fill=RED), rect(220, 275, 430, 20, fill=RED)]

    def anim(f, t):
        return [rect(425, 150, 20, round(130 * (1 - t)), fill=RED),
                rect(220, 275, round(200 * (1 - t)), 20, fill=RED)]
    return use_closeup(room, "CloseUp6", "Parcel",
                       ("A parcel tied up with tough red string.",
                        "The scissors cut the string...",
                        "The parcel is open."),
                       thing, (target, 385, 235), rewards=[(25, 400, 250)],
                       before_look=string, animation=anim,
                       done_look=[rect(240, 170, 390, 60, fill=INSIDE)])


# ---- m2: the window blind --------------------------------------------------------------------

def blind_state():
    down = [rect(30, 6, 76, 52, fill="#c8c0a8", stroke=WOOD, width=2)] + \
        [rect(30, 12 + 9 * i, 76, 2, fill="#a8a088") for i in range(5)]
    crank = down + [rect(106, 20, 12, 6, fill=colour_of(23))]
    up = [rect(30, 6, 76, 52, fill="#8fb8d8", stroke=WOOD, width=2),
          rect(30, 6, 76, 10, fill="#c8c0a8"), rect(106, 20, 12, 6, fill=colour_of(23))]
    return card_state(room, "BlindState", [down, crank, up], mirrors=[(24, 48, 18)])


def blind_closeup():
    # a1 = 1 (the spindle), a2 = 2 (the crank on it, and the button), a3 = 3 (winding up on
    # 3..7), a4 = 8 (up, the scissors on the sill)
    target = room.target("BlindTarget", 100, 90, name_of(23))
    shapes = closeup_backdrop("Window blind") + [
        hint("A blind pulled down over the window. Its spindle has no crank.", frames=1),
        hint("The crank is on the spindle.", frames=2, color=PAPER),
        hint("The blind rolls up...", frames=[3, 7], color=PAPER),
        hint("The blind is up. Something lies on the window sill.", frames=8, color=AMBER),
        rect(200, 110, 400, 300, fill="#8fb8d8", stroke=WOOD, width=8),
        rect(190, 400, 420, 20, fill=WOOD),
        rect(620, 220, 60, 30, fill=STEEL, stroke=MUTED, width=2),
        rect(680, 200, 20, 70, fill=colour_of(23), stroke=PAPER, width=2, frames=[2, 8]),
    ]
    for f, t in steps(1, 8):
        h = 290 if f <= 2 else max(round(290 * (1 - (f - 2) / 6)), 20)
        shapes.append(rect(204, 114, 392, h, fill="#c8c0a8", frames=f))
        for i in range(h // 30):
            shapes.append(rect(204, 130 + 30 * i, 392, 4, fill="#a8a088", frames=f))
    children = [child(target, "hitMc", x=600, y=190, frames=1),
                child(room.button("Wind it up"), "clickmc", x=325, y=416, frames=2),
                item(24, 365, 330, frames=8)]
    return room.add("CloseUp2", clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                                ("a4", 8)),
                                     shapes=shapes, children=children))


# ---- m3: the machine, m7: the cabinet --------------------------------------------------------

def gear_shapes(cx, cy, r, fill, frames):
    import math
    points = []
    for i in range(24):
        a = math.radians(i * 15)
        rr = r if i % 2 == 0 else r * 0.8
        points.append((round(cx + rr * math.cos(a)), round(cy + rr * math.sin(a))))
    return [polygon(points, fill=fill, stroke=INK, width=2, frames=frames),
            ellipse(cx - r // 4, cy - r // 4, r // 2, r // 2, fill=INK, frames=frames)]


def machine_state():
    body = [rect(28, 6, 80, 52, fill=IRON, stroke=MUTED, width=2, radius=4),
            ellipse(40, 18, 26, 26, stroke=MUTED, width=2),
            ellipse(74, 24, 20, 20, stroke=MUTED, width=2)]
    big = body + [ellipse(40, 18, 26, 26, fill=colour_of(27))]
    return card_state(room, "MachineState", [body, big])


def machine_closeup():
    # a1 = 1 (the big gear's axle), a2 = 2 (2..4), a3 = 5 (the small gear's axle),
    # a4 = 6 (6..9), a5 = 10 (running)
    big = room.target("BigGearTarget", 130, 130, name_of(27))
    small = room.target("SmallGearTarget", 90, 90, name_of(29))
    shapes = closeup_backdrop("Machine") + [
        hint("A clockwork machine with two empty axles, a big one and a small one.",
             frames=1),
        hint("The big gear slides onto its axle...", frames=[2, 4], color=PAPER),
        hint("The big gear is on. The small axle is still empty.", frames=5),
        hint("The small gear meshes with the big one...", frames=[6, 9], color=PAPER),
        hint("The machine whirs into life. A click comes from the cabinet.", frames=10,
             color=AMBER),
        rect(180, 110, 510, 330, fill=IRON, stroke=MUTED, width=6, radius=12),
        ellipse(300, 200, 20, 20, fill=INK), ellipse(500, 230, 14, 14, fill=INK),
    ]
    shapes += gear_shapes(310, 210, 80, colour_of(27), [2, 10])
    shapes += gear_shapes(507, 237, 50, colour_of(29), [6, 10])
    shapes += [caption("\u2190 turning \u2192", (180, 380, 510, 40), size=24, color=AMBER,
                       bold=True, frames=10)]
    children = [child(big, "hitMc", x=245, y=145, frames=1),
                child(small, "hitMc1", x=462, y=192, frames=5)]
    return room.add("CloseUp3", clip(frames=10, labels=labels_at(
        ("a1", 1), ("a2", 2), ("a3", 5), ("a4", 6), ("a5", 10)), shapes=shapes,
        children=children))


def cabinet_state():
    shut = [rect(30, 6, 76, 52, fill=WOOD, stroke=WOOD_DARK, width=2),
            rect(67, 6, 2, 52, fill=WOOD_DARK)]
    opened = [rect(30, 6, 76, 52, fill=INSIDE, stroke=WOOD_DARK, width=2)]
    return card_state(room, "CabinetState", [shut, opened], mirrors=[(30, 28, 10), (31, 68, 10)])


def cabinet_closeup():
    # a1 = 1 (shut), a2 = 2 (opening, 2..7), a3 = 8 (open, the two gems)
    shapes = closeup_backdrop("Cabinet") + [
        hint("A cabinet with no handle and no lock. Something else must open it.", frames=1),
        hint("Gears turn inside the wall. The cabinet doors swing open...", frames=[2, 7],
             color=PAPER),
        hint("The cabinet is open.", frames=8, color=AMBER),
        rect(230, 110, 410, 320, fill=INSIDE, stroke=WOOD_DARK, width=4),
    ]
    for f, t in steps(1, 8):
        w = 205 if f == 1 else max(round(205 * (1 - t)), 16)
        shapes += [rect(230, 110, w, 320, fill=WOOD, stroke=WOOD_DARK, width=3, frames=f),
                   rect(640 - w, 110, w, 320, fill=WOOD, stroke=WOOD_DARK, width=3, frames=f)]
    return room.add("CloseUp7", clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 8)),
                                     shapes=shapes,
                                     children=[item(30, 330, 240, frames=8),
                                               item(31, 470, 240, frames=8)]))


# ---- m8: the stone flower and the exit door --------------------------------------------------

SOCKETS = {14: (300, 150), 19: (500, 150), 30: (300, 330), 31: (500, 330)}


def marker(n):
    colour = colour_of(n)
    return room.add("Socket%d" % n, clip(frames=2, shapes=[
        ellipse(0, 0, 80, 80, fill=NIGHT, stroke=colour, width=5, frames=1),
        caption(name_of(n).split()[0], (0, 26, 80, 28), size=16, color=colour, bold=True,
                frames=1),
        ellipse(0, 0, 80, 80, fill=NIGHT, stroke=colour, width=5, frames=2),
    ] + on_frames(picture("gem", (8, 14, 64, 52), colour, NIGHT), 2)))


def flower_closeup():
    # a1 = 1 (the sockets), a2 = 2 (glowing on 2..6), a3 = 7
    target = room.add("FlowerTarget", clip(shapes=[
        hit_area(0, 0, 380, 300)] + use_caption("a gem", 190, 304)))
    shapes = closeup_backdrop("Stone flower") + [
        hint("A stone flower with four sockets: blue, red, green and yellow.", frames=1),
        hint("All four gems are in. The flower glows...", frames=[2, 6], color=PAPER),
        hint("The flower shines. The exit door swings open!", frames=7, color=AMBER),
        ellipse(380, 230, 110, 110, fill="#8a7f70", stroke=PAPER, width=3),
    ]
    for x, y in SOCKETS.values():
        shapes.append(ellipse(x - 20, y - 20, 120, 120, fill="#a89c8a", stroke="#6a6050",
                              width=4))
    for f, t in steps(2, 7):
        shapes += [ellipse(380 - round(t * 60), 230 - round(t * 60), 110 + round(t * 120),
                           110 + round(t * 120), stroke=AMBER, width=6, frames=f)]
    children = [child(target, "hitMc", x=245, y=110, frames=1)]
    children += [child(marker(n), "s%d" % n, x=x, y=y) for n, (x, y) in SOCKETS.items()]
    return room.add("CloseUp8", clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)),
                                     shapes=shapes, children=children))


def exit_door():
    w, h = 96, 170
    x = (CARD_W - w) // 2
    last = DOOR_FRAMES
    s = [rect(x, 6, w, h, fill="#fff2a8", stroke=GREY, width=3, frames=[2, last])]
    s += [rect(x, 6, w, h, fill="#6a6050", stroke=GREY, width=3, frames=1),
          ellipse(x + 28, 40, 40, 40, fill="#a89c8a", stroke=PAPER, width=2, frames=1),
          caption("Locked", (x, 120, w, 24), size=16, color=PAPER, bold=True, frames=1)]
    for f, t in steps(2, last - 1):
        s.append(rect(x, 6, max(round(w * (1 - t)), 10), h, fill="#6a6050", stroke=GREY,
                      width=3, frames=f))
    s += [rect(x, 6, 10, h, fill="#6a6050", frames=[last - 1, last]),
          caption("EXIT", (x, 70, w, 30), size=22, color=INK, bold=True, frames=[last - 1, last])]
    return room.add("ExitDoor", clip(frames=last, labels=labels_at(
        ("a1", 1), ("a2", 2), ("a3", last - 1), ("a4", last)), shapes=s))


def build(out):
    room.card(1, crate_state())
    crate_closeup()
    room.card(2, blind_state())
    blind_closeup()
    room.card(3, machine_state())
    machine_closeup()
    room.card(4, hatch_state())
    hatch_closeup()
    room.card(5, sand_state())
    sand_closeup()
    room.card(6, parcel_state())
    parcel_closeup()
    room.card(7, cabinet_state())
    cabinet_closeup()
    room.card(8, exit_door())
    flower_closeup()
    room.clips[room.p] = room_clip()
    room.write(os.path.join(out, "level4_scene3.json"))


if __name__ == "__main__":
    main(build)

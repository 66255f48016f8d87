"""Writes assets/level2_scene2.json: room 2 of level 2 (the container Level2Scene2) and its five
spots with their close-ups, and the clay pot (item 9) on its floor.

    m1  Winch         its handle is gone; the crank (item 4) winds up the bucket on the oil can
                      (item 15)
    m2  Desk drawer   a tap pulls it open on the battery (item 8)
    m3  Gem pedestal  three sockets s1, s2, s3 for the red, green and blue gems (items 12, 16,
                      20), in any order; with all three in, its plate shows 5 6 2 by a red
                      triangle, the code of room 1's red door
    m4  Button panel  behind its cover a fuse box that wants the fuse (item 13); then twelve
                      buttons c1..c12 marked A to M; the picture in room 4's frame shows A B C D;
                      pressed in that order they give the gear (item 7)
    m5  Sofa          a tap lifts a cushion off the knife (item 6)
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403

P = LEVEL + "Scene2"
SOCKET_ITEMS = (12, 16, 20)

SPOTS = {
    1: ("Winch", 113, 60),
    2: ("Desk drawer", 350, 60),
    3: ("Gem pedestal", 587, 60),
    4: ("Button panel", 220, 250),
    5: ("Sofa", 480, 250),
}


def winch_look(up):
    s = [rect(60, 8, 50, 8, fill=IRON), rect(83, 16, 4, 30 if up else 44, fill=MUTED)]
    s.append(rect(70, 46 if up else 58, 30, 16, fill=WOOD, stroke=WOOD_DARK, width=2))
    return s


def drawer_look(opened):
    s = [rect(40, 12, 90, 56, fill=WOOD, stroke=WOOD_DARK, width=2)]
    s.append(rect(48, 40, 74, 24, fill=INSIDE if opened else WOOD, stroke=WOOD_DARK, width=2))
    s.append(ellipse(80, 46 if not opened else 60, 10, 8, fill=BRASS))
    return s


def pedestal_look(done):
    s = [rect(50, 40, 70, 30, fill=STEEL, stroke=MUTED, width=2)]
    if done:
        s += [rect(55, 6, 60, 30, fill=NIGHT, radius=4),
              caption("5 6 2", (55, 8, 60, 26), size=16, color=LIGHT, bold=True)]
        s += [ellipse(57 + i * 20, 44, 14, 14, fill=colour_of(n))
              for i, n in enumerate(SOCKET_ITEMS)]
    return s


def panel_look(done):
    s = [rect(50, 8, 70, 62, fill=STEEL, stroke=MUTED, width=2, radius=4)]
    for i in range(12):
        fill = AMBER if done else GREY
        s.append(rect(56 + (i % 4) * 15, 14 + (i // 4) * 15, 12, 12, fill=fill, radius=3))
    return s


def sofa_look(lifted):
    s = [rect(35, 30, 100, 36, fill="#5a3d6a", stroke="#7a5a8a", width=2, radius=8),
         rect(35, 20, 100, 16, fill="#6a4d7a", radius=6)]
    s.append(rect(70, 14 if lifted else 26, 34, 14, fill="#8a6a9a", radius=5))
    return s


def socket_clip(n, big):
    """A socket: frame 1 empty, frame 2 holding its gem."""
    d = 70 if big else 14
    return clip(frames=2, shapes=[
        ellipse(0, 0, d, d, fill=INSIDE, stroke=MUTED, width=3 if big else 1, frames=1),
        ellipse(0, 0, d, d, fill=colour_of(n), stroke=PAPER, width=3 if big else 1, frames=2),
    ])


def pedestal_closeup(room):
    # a1 = 1 (the sockets and hitMc), a2 = 2 (the last gem in, locks input), glowing on 2..6,
    # a3 = 7 (the plate shows the code)
    mark = LOCK_MARKS["A"]
    shapes = closeup_backdrop("Gem pedestal")
    shapes += [
        hint("A stone pedestal with three sockets, for a red, a green and a blue gem.", frames=1),
        hint("The third gem clicks in. The pedestal hums...", frames=[2, 6], color=PAPER),
        hint("The gems glow, and a plate on the pedestal shows a code.", frames=7,
             color=AMBER),
        rect(245, 260, 380, 170, fill=STEEL, stroke=MUTED, width=4, radius=8),
        rect(275, 120, 320, 120, fill=NIGHT, stroke=GREY, width=3, radius=8),
        caption("Red - Green - Blue", (275, 432, 320, 28), size=18, color=MUTED,
                frames=[1, 6]),
    ]
    for f, t in steps(2, 6):
        shapes.append(rect(275, 120, 320, 120, fill="#fff2a8%02x" % round(20 + 80 * t),
                           radius=8, frames=f))
    shapes += mark_shapes(mark, 287, 132, 40, frames=7)
    shapes += code([5, 6, 2], (335, 130, 250, 100), 64, LIGHT, frames=7)
    # The sockets lie under the target, which takes the tap wherever it lands on them.
    kids = [child(room.add("Socket%d" % i, socket_clip(n, True)), "s%d" % i,
                  x=285 + (i - 1) * 115, y=310, frames=[1, 7])
            for i, n in enumerate(SOCKET_ITEMS, start=1)]
    kids.append(child(room.target("SocketTarget", 380, 110, "a gem"), "hitMc", x=245, y=290,
                      frames=1))
    return room.add("CloseUp3", clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2),
                                                                ("a3", 7)),
                                     shapes=shapes, children=kids))


def button_clip(sign):
    return clip(shapes=[
        rect(0, 4, 70, 54, fill=SHADOW, radius=10),
        rect(0, 0, 70, 54, fill=TEAL, stroke=MINT, width=2, radius=10),
        caption(sign, (0, 0, 70, 54), size=28, color=PAPER, bold=True),
    ])


def panel_closeup(room):
    # a1 = 1 (the cover), a2 = 2 (the fuse box, hitMc), a3 = 3 (the fuse goes in, 3..5),
    # a4 = 6 (the twelve buttons), a5 = 7 (solved, the cover of the drawer sliding, 7..10),
    # a6 = 11 (the drawer open on the gear)
    shapes = closeup_backdrop("Button panel")
    shapes += [
        hint("A metal panel with a cover on it.", frames=1),
        hint("Behind the cover: an empty fuse holder, and everything is dark.", frames=2),
        hint("The fuse goes in...", frames=[3, 5], color=PAPER),
        hint("Twelve buttons light up. Which four, in which order?", frames=6, color=PAPER),
        hint("Click! A small drawer slides out of the panel...", frames=[7, 10], color=PAPER),
        hint("The drawer is open: a gear lies inside.", frames=11, color=AMBER),
        rect(210, 110, 450, 330, fill=STEEL, stroke=MUTED, width=4, radius=10),
        rect(240, 140, 390, 270, fill=GREY, stroke=MUTED, width=3, radius=8, frames=1),
        caption("Cover", (240, 250, 390, 40), size=28, color=PAPER, bold=True, frames=1),
        rect(360, 170, 150, 200, fill=NIGHT, stroke=GREY, width=3, radius=6, frames=[2, 5]),
        caption("Fuse holder", (360, 372, 150, 26), size=16, color=MUTED, frames=[2, 5]),
        caption("Find the order on a picture.", (210, 400, 450, 30), size=18, color=AMBER,
                bold=True, frames=6),
    ]
    for f, t in steps(3, 5):
        shapes.append(rect(405, round(400 - t * 180), 60, 90, fill=colour_of(13),
                           stroke=PAPER, width=2, radius=6, frames=f))
    for f, t in steps(7, 11):
        shapes.append(rect(335, 300, 200, round(30 + 70 * t), fill=INSIDE, stroke=MUTED,
                           width=2, frames=f))
    kids = [
        child(room.button("Open the cover"), "clickmc", x=345, y=320, frames=1),
        child(room.target("FuseTarget", 100, 120, name_of(13)), "hitMc", x=385, y=210,
              frames=2),
    ]
    for i, sign in enumerate(BUTTON_SIGNS):
        sym = room.add("Button" + sign, button_clip(sign))
        kids.append(child(sym, "c%d" % (i + 1), x=250 + (i % 4) * 95, y=150 + (i // 4) * 80,
                          frames=6))
    kids.append(room.item(7, 400, 320, frames=11))
    return room.add("CloseUp4", clip(frames=11, labels=labels_at(
        ("a1", 1), ("a2", 2), ("a3", 3), ("a4", 6), ("a5", 7), ("a6", 11)),
        shapes=shapes, children=kids))


def winch_closeup(room):
    thing = [rect(280, 110, 310, 20, fill=IRON), rect(300, 130, 20, 300, fill=IRON),
             rect(550, 130, 20, 300, fill=IRON), ellipse(385, 140, 100, 100, fill=STEEL,
                                                         stroke=MUTED, width=4),
             rect(433, 240, 4, 170, fill=MUTED, frames=[1, 6]),
             rect(395, 400, 80, 50, fill=WOOD, stroke=WOOD_DARK, width=3, frames=[1, 6])]
    done = [rect(433, 240, 4, 40, fill=MUTED),
            rect(395, 280, 80, 50, fill=WOOD, stroke=WOOD_DARK, width=3)]
    return use_closeup(room, 1, "Winch", "A winch down a shaft. Its handle is missing.",
                       "The crank fits; round and round it goes...",
                       "The bucket comes up with an oil can in it.",
                       thing, 4, (470, 160), (90, 70), reward=(15,), reward_at=(400, 340),
                       done_thing=done)


def drawer_closeup(room):
    thing = [rect(200, 140, 470, 280, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(240, 260, 390, 110, fill=WOOD, stroke=WOOD_DARK, width=3, frames=[1, 6])]
    done = [rect(240, 260, 390, 130, fill=INSIDE, stroke=WOOD_DARK, width=3)]
    return use_closeup(room, 2, "Desk drawer", "An old desk with a stiff drawer.",
                       "You pull hard...", "The drawer is open: a battery inside.",
                       thing, 0, (330, 300), (210, 44), reward=(8,), reward_at=(400, 290),
                       done_thing=done, button="Pull the drawer")


def sofa_closeup(room):
    thing = [rect(180, 250, 510, 160, fill="#5a3d6a", stroke="#7a5a8a", width=4, radius=20),
             rect(180, 170, 510, 90, fill="#6a4d7a", radius=16),
             rect(330, 220, 210, 70, fill="#8a6a9a", radius=14, frames=[1, 6])]
    done = [rect(330, 130, 210, 60, fill="#8a6a9a", radius=14)]
    return use_closeup(room, 5, "Sofa", "A soft sofa. One cushion sits a little high.",
                       "You lift the cushion...", "Under the cushion: a knife.",
                       thing, 0, (330, 420), (210, 44), reward=(6,), reward_at=(400, 240),
                       done_thing=done, button="Lift the cushion")


def build(out):
    room = Room(LEVEL, 2, SPOTS)
    winch_closeup(room)
    drawer_closeup(room)
    pedestal_closeup(room)
    panel_closeup(room)
    sofa_closeup(room)
    c = room.clips
    small = [child(room.add("SmallSocket%d" % i, socket_clip(n, False)), "s%d" % i,
                   x=57 + (i - 1) * 20, y=44, frames=1)
             for i, n in enumerate(SOCKET_ITEMS, start=1)]
    c[P + "Spot1"] = spot(P, SPOTS, 1, winch_look(False), winch_look(True), reward=(15,))
    c[P + "Spot2"] = spot(P, SPOTS, 2, drawer_look(False), drawer_look(True), reward=(8,))
    c[P + "Spot3"] = spot(P, SPOTS, 3, pedestal_look(False), pedestal_look(True),
                          children=small)
    c[P + "Spot4"] = spot(P, SPOTS, 4, panel_look(False), panel_look(True), reward=(7,))
    c[P + "Spot5"] = spot(P, SPOTS, 5, sofa_look(False), sofa_look(True), reward=(6,))
    c[P] = room_clip(P, SPOTS, [
        # a floor, a skirting and a window on the back wall
        rect(0, 408, SCENE_W, 152, fill="#263a32"),
        rect(0, 400, SCENE_W, 8, fill=STEEL),
        rect(640, 6, 130, 46, fill="#1b2430", stroke=MUTED, width=3, radius=4),
        rect(703, 6, 4, 46, fill=MUTED),
        caption("Doors lead left and right.", (300, 512, 270, 24), size=16, color=MUTED),
    ], children=[item_at(9, 400, 430)])
    write_art(os.path.join(out, "level2_scene2.json"), c)


if __name__ == "__main__":
    main(build)

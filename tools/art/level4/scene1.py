"""Writes assets/level4_scene1.json: room 1 of level 4 (the container Level4Scene1), its nine
spots with their close-ups, and the barrel, the chair and door 1 standing in the room.

    m1  Barrel clamp  the crowbar (item 1) prises it off; the barrel `barel` then bursts open
                      on the hammer (item 2)
    m2  Crate         the hammer knocks its lid off; the rag (item 3) inside
    m3  Cupboard      behind the chair `Chair` until a wheel (item 5) lets it roll aside; the
                      torch (item 7) inside
    m4  Note board    a cover to pull aside, then too dark to read until the torch lights it:
                      7 3 4 6 by a purple star
    m5  Chest         the purple-star lock of four dials 1 to 10; the seed bag (item 8)
    m6  Flower pot    the seeds grow into a plant that knocks the magnet (item 9) off the shelf
    m7  Clock         the magnet draws the coin (item 10) out of its case
    m8  Strongbox     the little key (item 12) opens it on the door key (13) and the blue gem (14)
    m9  Door lock     the door key unlocks door 1 `door1`, and the way to room 2 opens
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level4.common import *  # noqa: E402,F403

SPOTS = {
    1: ("Clamp",) + at(1, 2),
    2: ("Crate",) + at(4, 2),
    3: ("Cupboard",) + at(2, 3),
    4: ("Note board",) + at(1, 1),
    5: ("Chest",) + at(2, 1),
    6: ("Flower pot",) + at(3, 2),
    7: ("Clock",) + at(3, 1),
    8: ("Strongbox",) + at(4, 1),
    9: ("Door lock",) + at(5, 3),
}
BARREL_AT = at(2, 2)[:2]
CHAIR_AT = at(2, 3)[:2]
DOOR_AT = (COLS[4], ROWS[0])
DOOR_W, DOOR_H = CARD_W, ROWS[2] - ROWS[0] - 14
BARREL_FRAMES = 9   # a1 = 1, a2 = 2, bursting on 2..8, a3 = 9
DOOR_FRAMES = 12    # a1 = 1, a2 = 2, swinging on 2..11, a3 = 12
PURPLE = LOCK_MARKS["chest"]

room = Room(LEVEL, 1, SPOTS)


# ---- the room --------------------------------------------------------------------------------

def room_clip():
    shapes = [
        rect(0, 300, SCENE_W, 6, fill=STEEL),
        rect(0, 548, SCENE_W, 12, fill="#2a2f38"),
        caption("Door 1 is the only way on.", (620, 524, 240, 24), size=16, color=MUTED),
    ]
    children = room.spot_children()
    children += [
        child(room.p + "Barrel", "barel", x=BARREL_AT[0], y=BARREL_AT[1]),
        child(room.p + "Chair", "Chair", x=CHAIR_AT[0], y=CHAIR_AT[1]),
        child(room.p + "Door1", "door1", x=DOOR_AT[0], y=DOOR_AT[1]),
        item(1, 96, FLOOR_Y),
        item(4, 430, FLOOR_Y),
        item(6, 536, FLOOR_Y),
        item(11, 250, FLOOR_Y),
    ]
    return clip(shapes=shapes, children=children)


# ---- m1 and the barrel -----------------------------------------------------------------------

def barrel_body(x, y, frames):
    return [
        ellipse(x, y, 96, 24, fill=WOOD_DARK, frames=frames),
        rect(x, y + 12, 96, 78, fill=WOOD, stroke=WOOD_DARK, width=2, frames=frames),
        rect(x, y + 30, 96, 6, fill=IRON, frames=frames),
        rect(x, y + 68, 96, 6, fill=IRON, frames=frames),
    ]


def barrel_clip():
    last = BARREL_FRAMES
    s = [rect(0, 0, CARD_W, CARD_H, fill="#00000026", radius=14)]
    s += barrel_body(20, 4, [1, 2])
    s += [rect(60, 0, 16, 44, fill=BRASS, stroke=WOOD_DARK, width=2, frames=1),
          caption("Barrel", (0, 96, CARD_W, 22), size=18, color=PAPER, bold=True)]
    for f, t in steps(3, last):
        spread = round(t * 22)
        s += [rect(20 - spread, 16 + spread // 2, 30, 78 - spread // 2, fill=WOOD,
                   stroke=WOOD_DARK, width=2, frames=f),
              rect(86 + spread - 30, 16 + spread // 2, 30, 78 - spread // 2, fill=WOOD,
                   stroke=WOOD_DARK, width=2, frames=f)]
    s += [rect(46, 30, 44, 62, fill=INSIDE, frames=last)]
    return clip(frames=last, labels=labels_at(("a1", 1), ("a2", 2), ("a3", last)), shapes=s,
                children=[item(2, 36, 20, scale=0.9, frames=last)])


def clamp_state():
    # a1: the clamp on the barrel's hoop; a2..a3: it falls off (frames 2..6)
    looks = []
    for f, t in steps(1, 6):
        y = 6 if f == 1 else round(6 + t * 40)
        looks.append([rect(18, 20, 100, 10, fill=IRON),
                      rect(56, y, 24, 30, fill=BRASS, stroke=WOOD_DARK, width=2)])
    clip_ = card_state(room, "ClampState", looks,
                       labels=["a1", "a2", "f3", "f4", "f5", "a3"])
    # only a1..a3 are the game's labels
    room.clips[clip_]["labels"] = labels_at(("a1", 1), ("a2", 2), ("a3", 6))
    return clip_


def clamp_closeup():
    target = room.target("ClampTarget", 120, 110, name_of(1))

    def anim(f, t):
        return [rect(375 + round(t * 80), 190 - round(t * 30), 120, 110, fill=BRASS,
                     stroke=WOOD_DARK, width=4)]
    thing = [rect(250, 210, 370, 40, fill=IRON, stroke=MUTED, width=3),
             ellipse(250, 120, 370, 60, fill=WOOD_DARK),
             rect(250, 150, 370, 250, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(250, 330, 370, 20, fill=IRON)]
    return use_closeup(room, "CloseUp1", "Barrel clamp",
                       ("A heavy clamp holds the barrel's lid shut.",
                        "The crowbar bites under the clamp...",
                        "The clamp is off! Step back and watch the barrel."),
                       thing, (target, 375, 190),
                       before_look=[rect(375, 190, 120, 110, fill=BRASS, stroke=WOOD_DARK,
                                         width=4)],
                       animation=anim)


# ---- m2: the crate ---------------------------------------------------------------------------

def crate_state():
    shut = [rect(28, 10, 80, 46, fill=WOOD, stroke=WOOD_DARK, width=2),
            rect(28, 30, 80, 4, fill=WOOD_DARK)] + \
        [ellipse(x, 14, 6, 6, fill=IRON) for x in (34, 96)]
    opened = [rect(28, 22, 80, 34, fill=WOOD, stroke=WOOD_DARK, width=2),
              rect(32, 22, 72, 10, fill=INSIDE)]
    return card_state(room, "CrateState", [shut, opened], mirrors=[(3, 48, 2)])


def crate_closeup():
    target = room.target("CrateTarget", 200, 80, name_of(2))
    thing = [rect(220, 200, 430, 220, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(220, 300, 430, 10, fill=WOOD_DARK)]
    lid = [rect(210, 170, 450, 40, fill=WOOD, stroke=WOOD_DARK, width=4)] + \
        [ellipse(x, 180, 16, 16, fill=IRON) for x in (230, 624)]

    def anim(f, t):
        return [rect(210 + round(t * 60), 170 - round(t * 80), 450, 40, fill=WOOD,
                     stroke=WOOD_DARK, width=4)]
    return use_closeup(room, "CloseUp2", "Crate",
                       ("A crate with its lid nailed down.",
                        "Bang, bang! The nails give way...",
                        "The lid is off. There was a rag inside."),
                       thing, (target, 335, 150), rewards=[(3, 400, 230)],
                       before_look=lid, animation=anim,
                       done_look=[rect(230, 210, 410, 80, fill=INSIDE)])


# ---- m3: the cupboard and the chair ----------------------------------------------------------

def cupboard_state():
    shut = [rect(30, 4, 76, 54, fill=WOOD, stroke=WOOD_DARK, width=2),
            rect(67, 4, 2, 54, fill=WOOD_DARK), ellipse(58, 28, 6, 6, fill=BRASS),
            ellipse(72, 28, 6, 6, fill=BRASS)]
    opened = [rect(30, 4, 76, 54, fill=INSIDE, stroke=WOOD_DARK, width=2),
              rect(16, 4, 16, 54, fill=WOOD, stroke=WOOD_DARK, width=2),
              rect(104, 4, 16, 54, fill=WOOD, stroke=WOOD_DARK, width=2)]
    return card_state(room, "CupboardState", [shut, opened])


def cupboard_closeup():
    shapes = closeup_backdrop("Cupboard") + [
        hint("The chair has rolled aside. The cupboard opens.", frames=1),
        rect(230, 110, 410, 330, fill=INSIDE, stroke=WOOD_DARK, width=4),
        rect(150, 110, 80, 330, fill=WOOD, stroke=WOOD_DARK, width=4),
        rect(640, 110, 80, 330, fill=WOOD, stroke=WOOD_DARK, width=4),
        rect(230, 300, 410, 10, fill=WOOD_DARK),
    ]
    return room.add("CloseUp3", clip(labels=labels_at(("a1", 1)), shapes=shapes,
                                     children=[item(7, 400, 220)]))


def chair_look(x, wheels):
    s = [rect(x + 40, 4, 56, 24, fill=RED, stroke=WOOD_DARK, width=2, radius=6),
         rect(x + 32, 28, 72, 10, fill=RED, stroke=WOOD_DARK, width=2, radius=4),
         rect(x + 40, 38, 4, 12, fill=IRON), rect(x + 92, 38, 4, 12, fill=IRON)]
    return s + [ellipse(x + dx, 48, 12, 12, fill=IRON) for dx in wheels]


def chair_clip():
    # a1: stuck in front of the cupboard on a broken wheel; a2: rolled aside beside it
    target = room.target("ChairTarget", 96, 58, name_of(5))
    s = [rect(0, 0, CARD_W, CARD_H, fill=SLATE, stroke=MINT, width=2, radius=14, frames=1)]
    s += framed([(1, chair_look(0, (36,)))])
    s += [caption("Chair, in the way", (0, 92, CARD_W, 24), size=12, color=PAPER, bold=True,
                  frames=1)]
    s += framed([(2, chair_look(CARD_W + 10, (36, 88)))])
    s.append(caption("Chair", (CARD_W + 10, 64, CARD_W, 20), size=15, color=PAPER, bold=True,
                     frames=2))
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=s,
                children=[child(target, "hitMc", x=20, y=2, frames=1)])


# ---- m4: the note board ----------------------------------------------------------------------

def board_state():
    covered = [rect(24, 6, 88, 52, fill=GREY, stroke=MUTED, width=2, radius=4)]
    dark = [rect(24, 6, 88, 52, fill=NIGHT, stroke=WOOD, width=3, radius=4)]
    lit = [rect(24, 6, 88, 52, fill="#2b2536", stroke=WOOD, width=3, radius=4)] + \
        mark_shapes(PURPLE, 30, 12, 20) + \
        [caption("7 3 4 6", (50, 30, 60, 22), size=13, color=LIGHT, bold=True)]
    return card_state(room, "BoardState", [covered, dark, lit])


def board_closeup():
    # a1 = 1 (the cover), a2 = 2 (pulled aside, 2..5), a3 = 6 (dark), a4 = 7 (lit, 7..10),
    # a5 = 11 (the code)
    target = room.target("BoardTarget", 150, 120, name_of(7))
    shapes = closeup_backdrop("Note board") + [
        hint("A board on the wall, under a dusty cover.", frames=1),
        hint("The cover slides away...", frames=[2, 5], color=PAPER),
        hint("Notes pinned to the board, too dark to read.", frames=6),
        hint("The torch lights the board...", frames=[7, 10], color=PAPER),
        hint("One note reads 7 3 4 6, by a purple star.", frames=11, color=AMBER),
        rect(200, 110, 470, 320, fill="#2b2536", stroke=WOOD, width=8, radius=6),
    ]
    for f, t in steps(1, 5):
        shapes.append(rect(200 + round(t * 470 if f > 1 else 0), 110,
                           max(470 - round(t * 470), 10) if f > 1 else 470, 320, fill=GREY,
                           stroke=MUTED, width=3, radius=6, frames=f))
    shapes += [rect(230, 140, 120, 90, fill="#4a4458", frames=[6, 10]),
               rect(520, 150, 110, 80, fill="#4a4458", frames=[6, 10]),
               rect(330, 250, 210, 150, fill="#4a4458", frames=[6, 10])]
    for f, t in steps(7, 10):
        shapes.append(ellipse(435 - round(t * 200), 280 - round(t * 140), round(t * 400),
                              round(t * 280), fill="#fff2a833", frames=f))
    shapes += [rect(230, 140, 120, 90, fill=PAPER, frames=11),
               rect(520, 150, 110, 80, fill=PAPER, frames=11),
               rect(330, 250, 210, 150, fill=LIGHT, stroke=WOOD, width=2, frames=11),
               caption("shopping: milk, nails", (232, 150, 116, 70), size=14, color=INK,
                       frames=11),
               caption("back soon", (522, 168, 106, 40), size=14, color=INK, frames=11)]
    shapes += mark_shapes(PURPLE, 344, 262, 44, frames=11)
    shapes += code([7, 3, 4, 6], (360, 310, 170, 70), 48, "#6b3fa0", frames=11)
    children = [child(room.button("Pull the cover aside", w=240), "clickmc", x=315, y=416,
                      frames=1),
                child(target, "hitMc", x=360, y=250, frames=6)]
    return room.add("CloseUp4", clip(frames=11, labels=labels_at(
        ("a1", 1), ("a2", 2), ("a3", 6), ("a4", 7), ("a5", 11)), shapes=shapes,
        children=children))


# ---- m5: the chest ---------------------------------------------------------------------------

def chest_closeup():
    return dial_lock_closeup(room, "CloseUp5", "Chest", "A chest with a code lock on its lid.",
                             positions=10, wrap=11, reward=8, colour="#6b4a7a",
                             open_text="Inside: a bag of seeds.", mark=PURPLE)


# ---- m6: the flower pot ----------------------------------------------------------------------

POT = [polygon([(40, 34), (96, 34), (88, 58), (48, 58)], fill="#b0603d", stroke=WOOD_DARK,
               width=2)]


def pot_state():
    # a1 = 1: an empty pot under a shelf with the magnet; a2 = 2, growing 2..7; a3 = 8: grown,
    # the magnet fallen by the pot
    shelf = [rect(70, 2, 60, 5, fill=WOOD)]
    shapes = framed([([1, 8], POT + shelf)])
    shapes += [rect(96, -10, 26, 12, fill=colour_of(9), frames=[1, 7])]
    for f, t in steps(2, 8):
        h = round(t * 40)
        shapes += [rect(66, 34 - h, 4, h + 1, fill=GREEN, frames=f),
                   ellipse(54, 30 - h, 28, 14, fill=GREEN, frames=f)]
    return room.add("PotState", clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 8)),
                                     shapes=shapes, children=[item(9, 94, 16, scale=0.55,
                                                                   frames=8)]))


def pot_closeup():
    target = room.target("PotTarget", 200, 70, name_of(8))
    thing = [polygon([(280, 300), (590, 300), (550, 450), (320, 450)], fill="#b0603d",
                     stroke=WOOD_DARK, width=4),
             ellipse(290, 285, 290, 40, fill="#5a3b2a"),
             rect(560, 170, 200, 14, fill=WOOD),
             rect(680, 140, 60, 30, fill=colour_of(9), stroke=PAPER, width=2)]

    def anim(f, t):
        return [ellipse(300 + i * 60, 285 + round(t * 10), 10, 12, fill="#e8d7a0")
                for i in range(5)]
    return use_closeup(room, "CloseUp6", "Flower pot",
                       ("A pot of soil under a high shelf. The magnet up there is out of reach.",
                        "The seeds go into the soil...",
                        "The seeds are sown. Step back and watch them grow."),
                       thing, (target, 335, 230), animation=anim)


# ---- m7: the clock ---------------------------------------------------------------------------

def clock_state():
    face = [ellipse(44, 4, 50, 50, fill=PAPER, stroke=WOOD_DARK, width=3),
            rect(68, 12, 3, 18, fill=INK), rect(68, 28, 14, 3, fill=INK)]
    return card_state(room, "ClockState", [face, face], mirrors=[(10, 96, 14)])


def clock_closeup():
    target = room.target("ClockTarget", 120, 90, name_of(9))
    thing = [rect(320, 110, 230, 330, fill=WOOD, stroke=WOOD_DARK, width=4, radius=10),
             ellipse(345, 130, 180, 180, fill=PAPER, stroke=WOOD_DARK, width=4),
             rect(432, 150, 6, 70, fill=INK), rect(432, 215, 50, 6, fill=INK),
             rect(345, 330, 180, 90, fill=INSIDE, stroke=WOOD_DARK, width=3),
             caption("a coin glints in the crack", (560, 360, 260, 30), size=18,
                     color=MUTED, frames=1)]

    def anim(f, t):
        return [ellipse(410 + round(t * 150), 370, 36, 36, fill=colour_of(10), stroke=PAPER,
                        width=2)]
    return use_closeup(room, "CloseUp7", "Clock",
                       ("A coin has slipped into a crack in the clock's case.",
                        "The magnet draws the coin out...",
                        "Got it: the coin came out on the magnet."),
                       thing, (target, 375, 330), rewards=[(10, 580, 330)], animation=anim,
                       before_look=[ellipse(410, 370, 36, 36, fill=colour_of(10))])


# ---- m8: the strongbox -----------------------------------------------------------------------

def strongbox_state():
    shut = [rect(30, 8, 76, 50, fill=IRON, stroke=MUTED, width=2, radius=4),
            ellipse(62, 24, 12, 12, fill=NIGHT)]
    opened = [rect(30, 8, 76, 50, fill=INSIDE, stroke=MUTED, width=2, radius=4)]
    return card_state(room, "StrongboxState", [shut, opened], mirrors=[(13, 26, 8), (14, 70, 8)])


def strongbox_closeup():
    target = room.target("StrongboxTarget", 90, 90, name_of(12))
    thing = [rect(220, 120, 430, 300, fill=IRON, stroke=MUTED, width=6, radius=12)]

    def anim(f, t):
        return [rect(240, 140, 390, 260, fill=INSIDE),
                rect(240, 140, max(round(390 * (1 - t)), 20), 260, fill=STEEL, stroke=MUTED,
                     width=3)]
    return use_closeup(room, "CloseUp8", "Strongbox",
                       ("A small strongbox with a tiny keyhole.",
                        "The little key turns...",
                        "The strongbox is open."),
                       thing, (target, 390, 220), rewards=[(13, 330, 240), (14, 470, 240)],
                       animation=anim,
                       before_look=[rect(240, 140, 390, 260, fill=STEEL, stroke=MUTED,
                                         width=3),
                                    ellipse(420, 250, 30, 30, fill=NIGHT)],
                       done_look=[rect(240, 140, 390, 260, fill=INSIDE)])


# ---- m9: door 1's lock and door 1 ------------------------------------------------------------

def lock_card_state():
    locked = [rect(44, 6, 48, 52, fill=BRASS, stroke=WOOD_DARK, width=2, radius=8),
              ellipse(62, 18, 12, 12, fill=NIGHT), rect(66, 28, 4, 14, fill=NIGHT)]
    unlocked = [rect(44, 6, 48, 52, fill=BRASS, stroke=WOOD_DARK, width=2, radius=8),
                rect(54, 26, 28, 6, fill=colour_of(13)),
                caption("open", (40, 36, 56, 20), size=13, color=INK, bold=True)]
    return card_state(room, "LockState", [locked, unlocked])


def lock_closeup():
    target = room.target("LockTarget", 90, 120, name_of(13))
    thing = [rect(150, 100, 570, 370, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(345, 160, 180, 280, fill=BRASS, stroke=WOOD_DARK, width=4, radius=16),
             ellipse(420, 250, 30, 30, fill=NIGHT),
             polygon([(427, 270), (443, 270), (450, 330), (420, 330)], fill=NIGHT)]

    def anim(f, t):
        return [rect(430 - 6, 230, 12, 60 + round(t * 0), fill=colour_of(13)),
                rect(404, 255 - round(t * 10), 64, 12, fill=colour_of(13))]
    return use_closeup(room, "CloseUp9", "Door 1",
                       ("The door out of this room. Its lock wants a key.",
                        "The key turns in the lock...",
                        "Click! Door 1 is unlocked."),
                       thing, (target, 390, 220), animation=anim, frames=8)


def door_clip():
    return swing_door(DOOR_W, DOOR_H, WOOD, WOOD_DARK, DOOR_FRAMES, "#e8dcb8",
                      label_closed="Door 1", label_open="To room 2 \u2192", text_colour=PAPER)


def build(out):
    clamp = clamp_state()
    room.card(1, clamp)
    room.add("Barrel", barrel_clip())
    clamp_closeup()
    room.card(2, crate_state())
    crate_closeup()
    room.card(3, cupboard_state())
    cupboard_closeup()
    room.add("Chair", chair_clip())
    room.card(4, board_state())
    board_closeup()
    room.card(5, lock_state(room, "ChestState", "#6b4a7a", 8, PURPLE))
    chest_closeup()
    room.card(6, pot_state())
    pot_closeup()
    room.card(7, clock_state())
    clock_closeup()
    room.card(8, strongbox_state())
    strongbox_closeup()
    room.card(9, lock_card_state())
    lock_closeup()
    room.add("Door1", door_clip())
    room.clips[room.p] = room_clip()
    room.write(os.path.join(out, "level4_scene1.json"))


if __name__ == "__main__":
    main(build)

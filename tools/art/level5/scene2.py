"""Writes assets/level5_scene2.json: room 2 of level 5, the workshop (the container
Level5Scene2), and its five spots with their close-ups.

    m1  Letter box     a tap lifts its flap on a coin (item 17)
    m2  Toolbox        a look inside shows its locked tray; the blue key (item 3) opens it on
                       the clockwork and the wheel (items 15 and 20)
    m3  Exit door      its lock wants a crank: the crank (item 9) goes in, a tap turns it, and
                       the close-up closes by itself on the door, which opens and ends the level
    m4  Picture frame  the small key (item 1) unlocks its glass; behind it four tiles are
                       swapped until each shows the picture its place asks for; the film roll
                       (item 16) lies behind them
    m5  Floor tile     a loose tile: the crowbar (item 13) prises it up on the knob (item 6)
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level5.common import *  # noqa: E402,F403

P = LEVEL + "Scene2"
TOOLBOX = "#b5483b"

SPOTS = {
    1: ("Letter box", 90, 80),
    2: ("Toolbox", 90, 300),
    3: ("Exit door", 350, 90, 170, 300),
    4: ("Picture frame", 610, 80),
    5: ("Floor tile", 610, 300),
}

# The swap puzzle's four pictures, one per frame of a tile, and the picture each place asks
# for (tile i must come to show TARGET[i]).
PICTURE_NAMES = {1: "Sun", 2: "Moon", 3: "Star", 4: "Tree"}
TARGET = {1: 3, 2: 4, 3: 2, 4: 1}
TILE = 120
TILE_AT = {1: (305, 113), 2: (445, 113), 3: (305, 275), 4: (445, 275)}
PUZZLE_X = 120  # the tiles stand right of the frame's left edge by this much


def picture_shapes(n, x, y, size, frames=None, faint=False):
    """Picture n of the swap puzzle in a size x size square at (x, y)."""
    ink = "#ffffff40" if faint else None
    c = size / 2
    if n == 1:
        s = [ellipse(x + c - 26, y + c - 34, 52, 52, fill=ink or AMBER, frames=frames)]
        for dx, dy in ((0, -46), (40, -10), (-40, -10), (26, 22), (-26, 22)):
            s.append(ellipse(round(x + c + dx - 5), round(y + c - 8 + dy - 5), 10, 10,
                             fill=ink or AMBER, frames=frames))
    elif n == 2:
        s = [ellipse(x + c - 30, y + c - 38, 60, 60, fill=ink or LIGHT, frames=frames),
             ellipse(x + c - 12, y + c - 46, 56, 56, fill=NIGHT if not faint else STEEL,
                     frames=frames)]
    elif n == 3:
        pts = []
        import math
        for i in range(10):
            a = math.radians(-90 + i * 36)
            r = 36 if i % 2 == 0 else 15
            pts.append((round(x + c + r * math.cos(a), 1), round(y + c - 8 + r * math.sin(a), 1)))
        s = [polygon(pts, fill=ink or "#f0e060", frames=frames)]
    else:
        s = [rect(round(x + c - 6), round(y + c), 12, 30, fill=ink or WOOD, frames=frames),
             ellipse(round(x + c - 32), round(y + c - 48), 64, 60, fill=ink or GREEN,
                     frames=frames)]
    s.append(caption(PICTURE_NAMES[n], (x, y + size - 30, size, 26), size=18,
                     color=MUTED if faint else PAPER, bold=True, frames=frames))
    return s


def tile_clip():
    """A tile of the swap puzzle: frame n shows picture n."""
    shapes = []
    for n in PICTURE_NAMES:
        shapes += [rect(0, 0, TILE, TILE, fill=NIGHT, stroke=MINT, width=3, radius=10,
                        frames=n)]
        shapes += picture_shapes(n, 0, 0, TILE, frames=n)
    return clip(frames=4, shapes=shapes)


def base_clip(i):
    """The place of tile i, a little taller than its tile, so that the name of the picture it
    asks for shows under the tile: frame 1 still empty, frame 2 that picture, placed."""
    want = TARGET[i]
    name = PICTURE_NAMES[want]
    shapes = [rect(-4, -4, TILE + 8, TILE + 38, fill=INSIDE, stroke=GREY, width=3, radius=10,
                   frames=1),
              caption("Wants: " + name, (-4, TILE + 4, TILE + 8, 28), size=15, color=AMBER,
                      bold=True, frames=1)]
    shapes += [rect(-4, -4, TILE + 8, TILE + 38, fill="#17402c", stroke=AMBER, width=4,
                    radius=10, frames=2)]
    shapes += picture_shapes(want, 0, 0, TILE, frames=2)
    shapes.append(caption("In place", (-4, TILE + 4, TILE + 8, 28), size=15, color=AMBER,
                          bold=True, frames=2))
    return clip(frames=2, shapes=shapes)


# ---- m1: the letter box ----------------------------------------------------------------------

def letterbox_look(opened):
    s = [rect(45, 10, 80, 56, fill=RED, stroke=PAPER, width=2, radius=8),
         rect(55, 22, 60, 8, fill=INSIDE if opened else "#8c3a30")]
    return s


def letterbox_closeup(room):
    shapes = closeup_backdrop("Letter box")
    shapes += [
        hint("A letter box on the wall. Something rattles inside when it is tapped.",
             frames=1),
        hint("The flap lifts...", frames=[2, 6], color=PAPER),
        hint("Behind the flap lies a coin.", frames=7, color=AMBER),
        rect(235, 130, 400, 280, fill=RED, stroke=PAPER, width=4, radius=16),
        rect(275, 170, 320, 60, fill=INSIDE, radius=6),
    ]
    for f, t in steps(1, 6):
        h = round(60 - t * 56)
        shapes.append(rect(275, 170, 320, max(h, 4), fill="#8c3a30", stroke=PAPER, width=2,
                           radius=6, frames=f))
    shapes.append(rect(275, 160, 320, 10, fill="#8c3a30", stroke=PAPER, width=2, radius=4,
                       frames=7))
    kids = [child(room.button("Lift the flap"), "clickmc", x=325, y=430, frames=1),
            room.item(17, 400, 250, frames=7)]
    return room.add("CloseUp1", clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2),
                                                                ("a3", 7)),
                                     shapes=shapes, children=kids))


# ---- m2: the toolbox and its tray ------------------------------------------------------------

def toolbox_look(opened):
    s = [rect(40, 24, 90, 44, fill=TOOLBOX, stroke=PAPER, width=2, radius=4),
         rect(70, 10, 30, 14, stroke=PAPER, width=3)]
    if opened:
        s.append(rect(48, 30, 74, 14, fill=INSIDE))
    return s


def toolbox_closeup(room):
    # a1 = 1 (the box), a2 = 2 (the tray close), a3 = 3, the tray opening on 3..7, a4 = 8
    shapes = closeup_backdrop("Toolbox")
    shapes += [
        hint("A red toolbox. There is a tray at the bottom with a small blue lock.", frames=1),
        hint("The tray's lock: a blue one, for a blue key.", frames=2),
        hint("The key turns and the tray slides out...", frames=[3, 7], color=PAPER),
        hint("In the tray: a clockwork and a wheel.", frames=8, color=AMBER),
        rect(215, 150, 440, 250, fill=TOOLBOX, stroke=PAPER, width=4, radius=10, frames=1),
        rect(335, 110, 200, 44, stroke=PAPER, width=8, frames=1),
        rect(240, 330, 390, 50, fill="#8c3a30", stroke=PAPER, width=3, radius=6, frames=1),
        ellipse(425, 345, 20, 20, fill=BLUE, frames=1),
        rect(165, 140, 540, 260, fill="#8c3a30", stroke=PAPER, width=4, radius=10,
             frames=[2, 8]),
        rect(185, 300, 500, 80, fill=INSIDE, radius=6, frames=[2, 8]),
        rect(395, 200, 80, 80, fill=BLUE, stroke=PAPER, width=3, radius=10, frames=2),
    ]
    for f, t in steps(3, 8):
        y = round(300 - t * 150)
        shapes.append(rect(185, y, 500, 80 + round(t * 150) - (0 if f < 8 else 0),
                           fill=INSIDE, stroke=PAPER, width=2, radius=6, frames=f))
    target = target_for(room, "TrayTarget", 3, 80, 80)
    kids = [child(room.button("Look inside"), "clickmc", x=325, y=420, frames=1),
            child(target, "hitMc", x=395, y=200, frames=2),
            room.item(15, 330, 200, frames=8),
            room.item(20, 470, 200, frames=8)]
    return room.add("CloseUp2", clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2),
                                                                ("a3", 3), ("a4", 8)),
                                     shapes=shapes, children=kids))


# ---- m3: the exit door -----------------------------------------------------------------------

DOOR_W, DOOR_H = 120, 200
DOOR_X, DOOR_Y = 25, 20
DOOR_FRAMES = 30  # a1 = 1 shut, a2 = 2, opening to a3 = 29, a4 = 30 (open, continued game)


def door_clip():
    return exit_door_clip(DOOR_W, DOOR_H, [(12, 14, DOOR_W - 24, 70), (12, 100, DOOR_W - 24, 86)],
                          (DOOR_W - 22, 96, 12), (60, 40, 28), 104, DOOR_FRAMES)


def door_state():
    """The exit door in the room: "a1" locked, "a2" with the crank in its lock, "a3" the door
    `door` that opens."""
    s = [rect(DOOR_X - 6, DOOR_Y - 6, DOOR_W + 12, DOOR_H + 6, fill=NIGHT, stroke=GREY,
              width=3)]
    for f in (1, 2):
        s += [rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3,
                   frames=f),
              rect(DOOR_X + DOOR_W - 36, DOOR_Y + 84, 28, 44, fill=BRASS, radius=4,
                   frames=f)]
    s += [
        ellipse(DOOR_X + DOOR_W - 28, DOOR_Y + 100, 12, 12, fill=NIGHT, frames=1),
        caption("Locked", (DOOR_X, DOOR_Y + 20, DOOR_W, 30), size=18, color=PAPER, bold=True,
                frames=1),
        rect(DOOR_X + DOOR_W - 60, DOOR_Y + 102, 40, 8, fill=colour_of(9), frames=2),
        caption("Crank in", (DOOR_X, DOOR_Y + 20, DOOR_W, 30), size=18, color=AMBER,
                bold=True, frames=2),
    ]
    return clip(frames=3, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3)), shapes=s,
                children=[child(P + "Door", "door", x=DOOR_X, y=DOOR_Y, frames=3)])


def door_spot():
    title, sx, sy, w, h = SPOTS[3]
    shapes = [
        rect(0, 4, w, h, fill=SHADOW, radius=14, frames=1),
        rect(0, 0, w, h, fill="#ffffff1f", stroke=MINT, width=2, radius=14, frames=1),
        caption(title, (0, h - 40, w, 30), size=20, color=PAPER, bold=True, frames=1),
    ]
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=shapes, children=[
        child(P + "DoorState", "m3_2", frames=1),
        child(P + "CloseUp3", "m3_1", x=-sx, y=-sy, frames=2)])


CRANK_FRAMES = 9  # a1 = 1, a2 = 2, a3 = 3 (the crank turning on 3..8), a4 = 9


def lock_closeup(room):
    import math
    shapes = closeup_backdrop("Exit door")
    shapes += [
        hint("The way out. Its lock has a square socket, for a crank.", frames=1),
        hint("The crank is in the lock. Turn it!", frames=2, color=PAPER),
        hint("The crank turns, the bolts draw back...", frames=[3, CRANK_FRAMES],
             color=PAPER),
        rect(165, 100, 540, 360, fill=WOOD, stroke=WOOD_DARK, width=4),
        rect(355, 170, 160, 200, fill=BRASS, stroke=WOOD_DARK, width=4, radius=16),
        rect(415, 250, 40, 40, fill=NIGHT, radius=4),
    ]
    for f, t in steps(2, CRANK_FRAMES):
        a = math.radians(t * 720 if f > 2 else 0)
        cx, cy = 435, 270
        ex, ey = cx + 110 * math.cos(a), cy + 110 * math.sin(a)
        shapes += [
            polygon([(round(cx - 8 * math.sin(a)), round(cy + 8 * math.cos(a))),
                     (round(cx + 8 * math.sin(a)), round(cy - 8 * math.cos(a))),
                     (round(ex + 8 * math.sin(a)), round(ey - 8 * math.cos(a))),
                     (round(ex - 8 * math.sin(a)), round(ey + 8 * math.cos(a)))],
                    fill=colour_of(9), stroke=PAPER, width=2, frames=f),
            ellipse(round(ex) - 16, round(ey) - 16, 32, 32, fill=INK, frames=f),
        ]
    target = target_for(room, "CrankTarget", 9, 80, 80)
    kids = [child(target, "hitMc", x=395, y=230, frames=1),
            child(room.button("Turn the crank"), "clickmc", x=560, y=400, frames=2)]
    return room.add("CloseUp3", clip(frames=CRANK_FRAMES,
                                     labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                      ("a4", CRANK_FRAMES)),
                                     shapes=shapes, children=kids))


# ---- m4: the picture frame and its swap puzzle -----------------------------------------------

FRAME_FRAMES = 9  # a1 = 1 (glass locked), a2 = 2 (the tiles), a3 = 3 (opening to 8), a4 = 9


def frame_look(opened):
    s = [rect(50, 6, 70, 62, fill=BRASS, stroke=WOOD_DARK, width=2)]
    if opened:
        s.append(rect(56, 12, 58, 50, fill=INSIDE))
    else:
        s += [rect(56, 12, 58, 50, fill="#9fc7e8"), rect(60, 16, 20, 20, fill=AMBER),
              rect(90, 36, 20, 20, fill=GREEN)]
    return s


def frame_closeup(room):
    shapes = closeup_backdrop("Picture frame")
    shapes += [
        hint("A picture frame behind locked glass, with a small keyhole.", frames=1),
        hint("Tap two tiles to swap their pictures. Each place says which picture it wants.",
             frames=2, color=AMBER),
        hint("All four pictures are in place: the frame swings open...", frames=[3, 8],
             color=PAPER),
        hint("Behind the picture: a film roll.", frames=FRAME_FRAMES, color=AMBER),
        rect(215, 96, 440, 356, fill=BRASS, stroke=WOOD_DARK, width=6, frames=[1, 2]),
        rect(235, 106, 400, 336, fill=NIGHT, frames=[1, 2]),
        rect(235, 106, 400, 336, fill="#9fc7e844", frames=1),
        caption("Locked glass", (235, 240, 400, 40), size=26, color=PAPER, bold=True,
                frames=1),
        ellipse(610, 250, 22, 22, fill=INSIDE, frames=1),
    ]
    for f, t in steps(3, FRAME_FRAMES):
        w = max(round(440 * (1 - t)), 20)
        shapes += [rect(215, 110, 440, 320, fill=INSIDE, stroke=WOOD_DARK, width=4, frames=f),
                   rect(215, 110, w, 320, fill=BRASS, stroke=WOOD_DARK, width=6, frames=f)]
    target = target_for(room, "GlassTarget", 1, 70, 70)
    kids = [child(target, "hitMc", x=575, y=220, frames=1)]
    for i in range(1, 5):
        x, y = TILE_AT[i]
        kids.append(child(P + "Place%d" % i, "b%d" % i, x=x, y=y, frames=2))
    for i in range(1, 5):
        x, y = TILE_AT[i]
        kids.append(child(P + "Tile", "m%d" % i, x=x, y=y, frames=2))
    kids.append(room.item(16, 400, 250, frames=FRAME_FRAMES))
    return room.add("CloseUp4", clip(frames=FRAME_FRAMES,
                                     labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                      ("a4", FRAME_FRAMES)),
                                     shapes=shapes, children=kids))


# ---- m5: the floor tile ----------------------------------------------------------------------

def tile_look(opened):
    s = [rect(30 + 38 * i, 14 + 28 * j, 36, 26, fill=STEEL, stroke=GREY, width=2)
         for i in range(3) for j in range(2)]
    if opened:
        s.append(rect(68, 42, 36, 26, fill=INSIDE))
    else:
        s.append(rect(68, 42, 36, 26, fill="#4b5a6e", stroke=AMBER, width=2))
    return s


def floor_closeup(room):
    thing = []
    for i in range(4):
        for j in range(3):
            thing.append(rect(195 + 120 * i, 120 + 100 * j, 116, 96, fill=STEEL, stroke=GREY,
                              width=3))
    thing += on_frames([rect(315, 220, 116, 96, fill="#4b5a6e", stroke=AMBER, width=3),
                     rect(330, 300, 86, 8, fill=INSIDE)], [1, 6])
    done = [rect(315, 220, 116, 96, fill=INSIDE),
            rect(440, 180, 116, 96, fill="#4b5a6e", stroke=AMBER, width=3)]
    return use_closeup(room, 5, "Floor tile",
                       "One tile of the floor is loose, with a gap along its edge.",
                       "The crowbar prises it up...",
                       "Under the tile lies a knob.",
                       thing, 13, (330, 280), (90, 40), reward=(6,), reward_at=(338, 232),
                       done_thing=done)


def build(out):
    room = Room(LEVEL, 2, SPOTS)
    letterbox_closeup(room)
    toolbox_closeup(room)
    lock_closeup(room)
    frame_closeup(room)
    floor_closeup(room)
    c = room.clips
    c[P + "Tile"] = tile_clip()
    for i in range(1, 5):
        c[P + "Place%d" % i] = base_clip(i)
    c[P + "Door"] = door_clip()
    c[P + "DoorState"] = door_state()
    c[P + "Spot1"] = spot(P, SPOTS, 1, letterbox_look(False), letterbox_look(True),
                          reward=(17,))
    c[P + "Spot2"] = spot(P, SPOTS, 2, toolbox_look(False), toolbox_look(True))
    c[P + "Spot3"] = door_spot()
    c[P + "Spot4"] = spot(P, SPOTS, 4, frame_look(False), frame_look(True), reward=(16,))
    c[P + "Spot5"] = spot(P, SPOTS, 5, tile_look(False), tile_look(True), reward=(6,))
    c[P] = room_clip(P, SPOTS, [
        rect(0, 460, SCENE_W, 8, fill=STEEL),
        rect(0, 468, SCENE_W, 92, fill="#2a2f38"),
        caption("The exit door stands in the middle of the far wall.", (440, 520, 420, 24),
                size=16, color=MUTED),
    ])
    write_art(os.path.join(out, "level5_scene2.json"), c)


if __name__ == "__main__":
    main(build)

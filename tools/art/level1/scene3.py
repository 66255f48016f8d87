"""Writes assets/level1_scene3.json: room 3 of level 1 (the container Level1Scene3) and its six
spots with their close-ups.

    m1  Wall panel  behind its cover a display, dark until the power is on; then it shows 4 5 7 2
                    under the green square of room 5's strongbox
    m2  Shelf       a cable strapped to the shelf; the scissors (item 8) cut it free (item 24)
    m3  Lamp        the bulb (item 22) goes in; its light shows 5 2 3 6 written on the wall by
                    the red triangle of room 2's tool cabinet
    m4  Poster      an old poster with 5 4 2 7 written across it by the purple star of room 6's
                    wall safe
    m5  Exit door   the door key (item 6) unlocks it; the door `door` swings open and the level ends
    m6  Drawer      the knob (item 16) lets it be pulled out; the key card (item 25) lies inside

Every close-up is the spot's sub-clip m<k>_1, placed at minus the spot's position so that it
draws in room coordinates, and begins with an opaque backdrop over the whole room.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403


PANEL_MARK = LOCK_MARKS["strongbox"]   # the wall panel's code opens room 5's strongbox
LAMP_MARK = LOCK_MARKS["cabinet"]      # the lamp's code, room 2's tool cabinet
POSTER_MARK = LOCK_MARKS["safe"]       # the poster's code, room 6's wall safe

SCREEN_ON = "#17402c"
CODE_GREEN = "#7dffa8"
CABLE = "#8a93a3"  # the cable as drawn, lighter than its icon so that it shows on the wall

# Where the spots stand in the room, and their cards' sizes.
SPOTS = {
    1: ("Wall panel", 110, 100, 170, 120),
    2: ("Shelf", 350, 100, 170, 120),
    3: ("Lamp", 590, 100, 170, 120),
    4: ("Poster", 110, 330, 170, 120),
    5: ("Exit door", 350, 250, 170, 250),
    6: ("Drawer", 590, 330, 170, 120),
}

R = Room(LEVEL, 3, SPOTS)
P = R.p


# ---- the room --------------------------------------------------------------------------------

def room():
    shapes = [
        # a skirting, floorboards and a ceiling light cord
        rect(0, 236, SCENE_W, 6, fill=STEEL),
        rect(0, 508, SCENE_W, 8, fill=STEEL),
        rect(0, 516, SCENE_W, 44, fill="#2a2f38"),
        caption("The way out is here, if the door will open.", (460, 520, 400, 24), size=16,
                color=MUTED),
    ]
    return clip(shapes=shapes, children=R.spot_children())


# ---- m1: the wall panel ----------------------------------------------------------------------

def screws(x, y, w, h, frames=None):
    return [ellipse(px, py, 10, 10, fill=MUTED, stroke=GREY, frames=frames)
            for px, py in ((x + 8, y + 8), (x + w - 18, y + 8), (x + 8, y + h - 18),
                           (x + w - 18, y + h - 18))]


def panel_state():
    # a1: the cover on; a2: open, the display dark; a3: open and lit (the code reads only close)
    s = [rect(35, 6, 100, 54, fill=GREY, stroke=MUTED, width=2, radius=4, frames=1)]
    s += screws(35, 6, 100, 54, frames=1)
    s += [
        rect(35, 6, 100, 54, fill=STEEL, stroke=MUTED, width=2, radius=4, frames=[2, 3]),
        rect(47, 16, 76, 34, fill=NIGHT, frames=2),
        rect(47, 16, 76, 34, fill=SCREEN_ON, stroke=CODE_GREEN, width=2, frames=3),
        caption("lit", (47, 16, 76, 34), size=16, color=CODE_GREEN, bold=True, frames=3),
    ]
    return clip(frames=3, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3)), shapes=s)


def panel_closeup():
    # a1 = 1 (the cover on), a2 = 2 (open, dark), a3 = 3 (lit, the code)
    shapes = closeup_backdrop("Wall panel")
    shapes += [
        hint("A metal panel screwed to the wall.", frames=1),
        hint("Behind the cover, a display. It is dark: there is no power here yet.", frames=2),
        hint("The power is on. The display shows a code.", frames=3, color=PAPER),
        rect(250, 130, 370, 260, fill=GREY, stroke=MUTED, width=4, radius=10, frames=1),
        caption("Cover", (250, 230, 370, 40), size=26, color=PAPER, bold=True, frames=1),
        rect(250, 130, 370, 260, fill=STEEL, stroke=MUTED, width=4, radius=10, frames=[2, 3]),
        rect(290, 180, 290, 150, fill=NIGHT, stroke=GREY, width=3, radius=6, frames=2),
        caption("(dark)", (290, 230, 290, 40), size=22, color=GREY, frames=2),
        rect(290, 180, 290, 150, fill=SCREEN_ON, stroke=CODE_GREEN, width=3, radius=6,
             frames=3),
    ]
    shapes += code([4, 5, 7, 2], (290, 205, 290, 100), 64, CODE_GREEN, frames=3)
    shapes += mark_shapes(PANEL_MARK, 415, 136, 40, frames=3)
    shapes += screws(250, 130, 370, 260, frames=1)
    return clip(frames=3, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3)), shapes=shapes,
                children=[child(P + "OpenPanel", "clickmc", x=345, y=410, frames=1)])


# ---- m2: the shelf and the strapped cable ----------------------------------------------------

def shelf_state():
    # a1: the cable strapped to the bracket; a2: the strap cut, the cable's mirror lying there
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(10, 52, 150, 8, fill=WOOD, stroke=WOOD_DARK),
        ellipse(55, 8, 60, 44, stroke=CABLE, width=8, frames=1),
        rect(78, 4, 14, 50, fill=RED, frames=1),
    ], children=[level1_item(24, 64, 6, scale=0.6, frames=2)])


def shelf_closeup():
    # a1 = 1, a2 = 2 (the use), the strap falling apart on 2..6, a3 = 7
    shapes = closeup_backdrop("Shelf")
    shapes += [
        hint("A coil of cable, strapped tight to the shelf's bracket.", frames=1),
        hint("Snip! The strap falls away and the cable comes free.", frames=[2, 7],
             color=PAPER),
        rect(150, 360, 570, 22, fill=WOOD, stroke=WOOD_DARK, width=3),
        rect(420, 120, 30, 240, fill=GREY, stroke=MUTED, width=2),
        ellipse(320, 190, 230, 160, stroke=CABLE, width=18, frames=[1, 6]),
        rect(415, 170, 40, 200, fill=RED, stroke=PAPER, width=2, frames=1),
    ]
    for f, t in steps(2, 6):
        drop = round(t * 120)
        shapes += [
            rect(415 - round(t * 60), 170 + drop, 40, 90, fill=RED, stroke=PAPER, width=2,
                 frames=f),
            rect(415 + round(t * 60), 280 + drop, 40, 90, fill=RED, stroke=PAPER, width=2,
                 frames=f),
        ]
    children = [
        child(P + "StrapTarget", "hitMc", x=395, y=210, frames=1),
        level1_item(24, 400, 280, frames=7),
    ]
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=children)


# ---- m3: the lamp ----------------------------------------------------------------------------

def lamp_state():
    # a1: a dark lamp; a2: the lamp lit, its mark and the numbers on the wall beside it
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        polygon([(100, 30), (140, 30), (150, 52), (90, 52)], fill=GREY, stroke=MUTED, width=2),
        rect(113, 6, 14, 24, fill=STEEL),
        polygon([(90, 52), (150, 52), (160, 62), (80, 62)], fill="#fff2a855", frames=2),
        ellipse(108, 46, 24, 14, fill=LIGHT, frames=2),
        rect(10, 8, 80, 44, fill="#00000033", radius=6, frames=2),
        caption("5 2 3 6", (12, 30, 76, 20), size=13, color=LIGHT, bold=True, frames=2),
    ] + mark_shapes(LAMP_MARK, 41, 10, 18, frames=2))


def lamp_closeup():
    # a1 = 1, a2 = 2 (the use), the bulb screwed in on 2..6, a3 = 7 (lit)
    shapes = closeup_backdrop("Lamp")
    shapes += [
        hint("A wall lamp with an empty socket. The wall around it is too dark to see.",
             frames=1),
        hint("The bulb screws into the socket...", frames=[2, 6], color=PAPER),
        hint("The lamp lights the wall: four numbers are written on it.", frames=7,
             color=PAPER),
        polygon([(340, 330), (530, 330), (770, 470), (100, 470)], fill="#fff2a833", frames=7),
        rect(405, 110, 60, 70, fill=STEEL, stroke=MUTED, width=3),
        polygon([(370, 180), (500, 180), (540, 240), (330, 240)], fill=GREY, stroke=MUTED,
             width=3),
        rect(420, 240, 30, 20, fill=NIGHT, frames=1),
    ]
    for f, t in steps(2, 6):
        y = round(330 - t * 90)
        shapes.append(ellipse(400, y, 70, 80, fill=LEVEL1_ITEMS[22][1], stroke=PAPER, width=2,
                              frames=f))
    shapes += [
        ellipse(380, 220, 110, 110, fill="#fff2a866", frames=7),
        ellipse(400, 240, 70, 80, fill=AMBER, stroke=PAPER, width=3, frames=7),
        rect(150, 360, 570, 100, fill="#00000033", radius=8, frames=7),
    ]
    shapes += mark_shapes(LAMP_MARK, 172, 380, 60, frames=7)
    shapes += code([5, 2, 3, 6], (250, 365, 450, 90), 64, LIGHT, frames=7)
    return clip(frames=7, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 7)), shapes=shapes,
                children=[child(P + "SocketTarget", "hitMc", x=395, y=245, frames=1)])


# ---- m4: the poster --------------------------------------------------------------------------

def poster_icon():
    return clip(shapes=[
        rect(55, 6, 60, 52, fill=PAPER, stroke=MUTED, width=2),
        polygon([(60, 50), (80, 24), (96, 40), (104, 30), (110, 50)], fill=BLUE),
        ellipse(96, 12, 10, 10, fill=AMBER),
    ])


def poster_closeup():
    # a1 = 1 only: looking is all it takes
    shapes = closeup_backdrop("Poster")
    shapes += [
        hint("An old poster of a harbour. Someone wrote four numbers across it.", frames=1),
        rect(220, 106, 430, 360, fill=PAPER, stroke=MUTED, width=4),
        rect(240, 130, 390, 220, fill="#9fc7e8"),
        polygon([(240, 350), (330, 250), (400, 310), (470, 230), (630, 350)], fill=BLUE),
        ellipse(560, 150, 50, 50, fill=AMBER),
        polygon([(300, 300), (380, 300), (360, 320), (320, 320)], fill=RED),
    ]
    shapes += mark_shapes(POSTER_MARK, 238, 376, 60)
    shapes += code([5, 4, 2, 7], (310, 352, 330, 110), 72, POSTER_MARK[1])
    return clip(labels=labels_at(("a1", 1)), shapes=shapes)


# ---- m5: the exit door -----------------------------------------------------------------------

DOOR_W, DOOR_H = 110, 176
DOOR_X, DOOR_Y = 30, 8
DOOR_FRAMES = 30  # a1 = 1 shut, a2 = 2, the opening to a3 = 29 (about a second), a4 = 30 open


def door_clip():
    return exit_door_clip(DOOR_W, DOOR_H, [(12, 14, DOOR_W - 24, 60), (12, 92, DOOR_W - 24, 70)],
                          (DOOR_W - 22, 86, 12), (50, 40, 26), 92, DOOR_FRAMES)


def door_state():
    # a1: shut and locked; a2: unlocked, the door `door` that opens
    s = [rect(DOOR_X - 6, DOOR_Y - 6, DOOR_W + 12, DOOR_H + 6, fill=NIGHT, stroke=GREY,
              width=3)]
    s += [
        rect(DOOR_X, DOOR_Y, DOOR_W, DOOR_H, fill=WOOD, stroke=WOOD_DARK, width=3, frames=1),
        rect(DOOR_X + DOOR_W - 34, DOOR_Y + 70, 26, 40, fill=BRASS, radius=4, frames=1),
        ellipse(DOOR_X + DOOR_W - 26, DOOR_Y + 78, 10, 10, fill=NIGHT, frames=1),
        rect(DOOR_X + DOOR_W - 23, DOOR_Y + 86, 4, 14, fill=NIGHT, frames=1),
        caption("Locked", (DOOR_X, DOOR_Y + 18, DOOR_W, 30), size=18, color=PAPER, bold=True,
                frames=1),
    ]
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=s,
                children=[child(P + "Door", "door", x=DOOR_X, y=DOOR_Y, frames=2)])


def lock_closeup():
    return exit_lock_closeup("The exit door. Its lock wants a key.", LEVEL1_ITEMS[6][1],
                             P + "KeyholeTarget")


# ---- m6: the drawer --------------------------------------------------------------------------

def drawer_state():
    # a1: shut, no knob; a2: pulled out, the key card's mirror inside
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(20, 6, 130, 54, fill=WOOD, stroke=WOOD_DARK, width=2),
        rect(32, 16, 106, 34, fill=WOOD, stroke=WOOD_DARK, width=2, frames=1),
        ellipse(80, 28, 10, 10, fill=NIGHT, frames=1),
        rect(26, 30, 118, 28, fill=NIGHT, frames=2),
    ], children=[level1_item(25, 62, 4, scale=0.6, frames=2)])


def drawer_closeup():
    # a1 = 1, a2 = 2 (the use), the knob going on and the drawer sliding out on 2..7, a3 = 8
    shapes = closeup_backdrop("Drawer")
    shapes += [
        hint("A chest of drawers. One drawer has no knob to pull it by.", frames=1),
        hint("The knob screws on, and the drawer slides out...", frames=[2, 7], color=PAPER),
        hint("The drawer is open.", frames=8, color=PAPER),
        rect(200, 120, 470, 330, fill=WOOD, stroke=WOOD_DARK, width=4),
        rect(230, 370, 410, 60, fill=WOOD, stroke=WOOD_DARK, width=3),
        ellipse(425, 392, 20, 20, fill=BRASS),
        rect(230, 150, 410, 110, fill=WOOD, stroke=WOOD_DARK, width=3, frames=1),
        ellipse(427, 197, 16, 16, fill=NIGHT, frames=1),
    ]
    for f, t in steps(2, 8):
        y = round(150 + t * 90)
        if f < 8:
            shapes.append(rect(230, 150, 410, y - 150 + 6, fill=NIGHT, frames=f))
        else:
            shapes.append(rect(230, 150, 410, 96, fill=NIGHT, frames=f))
        shapes += [
            rect(220, y, 430, 110, fill=WOOD, stroke=WOOD_DARK, width=3, frames=f),
            ellipse(420, y + 40, 30, 30, fill=LEVEL1_ITEMS[16][1], stroke=PAPER, width=3,
                    frames=f),
        ]
    children = [
        child(P + "KnobTarget", "hitMc", x=400, y=170, frames=1),
        level1_item(25, 400, 160, frames=8),
    ]
    return clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 8)), shapes=shapes,
                children=children)


def build(out):
    R.clips.update({
        P + "PanelState": panel_state(),
        P + "OpenPanel": button("Open the panel"),
        P + "CloseUp1": panel_closeup(),
        P + "ShelfState": shelf_state(),
        P + "StrapTarget": target(80, 100, "Scissors"),
        P + "CloseUp2": shelf_closeup(),
        P + "LampState": lamp_state(),
        P + "SocketTarget": target(80, 80, "Bulb"),
        P + "CloseUp3": lamp_closeup(),
        P + "PosterIcon": poster_icon(),
        P + "CloseUp4": poster_closeup(),
        P + "Door": door_clip(),
        P + "DoorState": door_state(),
        P + "KeyholeTarget": target(80, 110, "Door key"),
        P + "CloseUp5": lock_closeup(),
        P + "DrawerState": drawer_state(),
        P + "KnobTarget": target(70, 60, "Knob"),
        P + "CloseUp6": drawer_closeup(),
    })
    R.card(1, P + "PanelState")
    R.card(2, P + "ShelfState")
    R.card(3, P + "LampState")
    R.add("Spot4", spot_card(P, SPOTS, 4, [child(P + "PosterIcon", frames=1)]))
    R.card(5, P + "DoorState")
    R.card(6, P + "DrawerState")
    R.add("", room())
    R.write(os.path.join(out, "level1_scene3.json"))


if __name__ == "__main__":
    main(build)

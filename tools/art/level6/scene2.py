"""Writes assets/level6_scene2.json: room 2 of level 6, the parlour (the container
Level6Scene2), its ten spots with their close-ups, and the fuse lying on its floor.

    m1   Sideboard        a three-dial lock (6 2 5, dials 1..7); it gives the gear (item 5)
    m2   Slide viewer     the slide (item 3) shows 2 4, room 3's post box
    m3   Writing desk     a three-dial lock (5 4 1, dials 1..6); it gives the lever (item 6)
    m4   Coin bank        the coin (item 17) drops the small key (item 7)
    m5   Display cabinet  the knob (item 10) opens it on the bulb (item 8)
    m6   Music box        the crank (item 2) winds it; Play opens its drawer on the coin (17)
    m7   Fish tank        the magnet (item 16) fishes up a tag: 6 2 4, room 1's cupboard
    m8   Trapdoor         the crowbar (item 11) prises it up on the tin box (item 9)
    m9   Projector        the film roll (item 12) shows - - 6, the last digit of room 3's chest
    m10  Safe             a three-dial lock (7 2 9, dials 1..10); it gives the knob (item 10)
    obj15_0               the fuse (item 15), picked up from the floor
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level6.common import *  # noqa: E402,F403

W, H = 136, 130
XS, YS = (76, 220, 364, 508, 652), (56, 290)
R = Room(LEVEL, 2, {
    1: ("Sideboard", XS[0], YS[0], W, H),
    2: ("Slide viewer", XS[1], YS[0], W, H),
    3: ("Writing desk", XS[2], YS[0], W, H),
    4: ("Coin bank", XS[3], YS[0], W, H),
    5: ("Cabinet", XS[4], YS[0], W, H),
    6: ("Music box", XS[0], YS[1], W, H),
    7: ("Fish tank", XS[1], YS[1], W, H),
    8: ("Trapdoor", XS[2], YS[1], W, H),
    9: ("Projector", XS[3], YS[1], W, H),
    10: ("Safe", XS[4], YS[1], W, H),
})
SIDEBOARD, DESK, SAFE = "#7a5a3a", "#5e4632", "#4a5560"
FUSE_AT = (250, 436)
WATER = "#3f7fa8"




# ---- m2: the slide viewer ----------------------------------------------------------------------

def viewer_state():
    box = [rect(38, 12, 60, 44, fill=IRON, stroke=PAPER, width=2, radius=6),
           ellipse(54, 22, 28, 24, fill=INSIDE)]
    lit = [rect(38, 12, 60, 44, fill=IRON, stroke=PAPER, width=2, radius=6),
           ellipse(54, 22, 28, 24, fill=LIGHT),
           caption("2 4", (54, 24, 28, 20), size=10, color=INK, bold=True)]
    return R.state("ViewerState", [box, lit])


def viewer_closeup():
    def draw(f, t):
        s = [rect(250, 150, 370, 250, fill=IRON, stroke=PAPER, width=4, radius=18),
             rect(290, 400, 290, 24, fill=INK, radius=6),
             ellipse(300, 180, 190, 190, fill=INSIDE if f < 7 else LIGHT, stroke=MUTED,
                     width=4),
             rect(520, 200, 70, 140, fill=INSIDE, radius=6)]
        if 2 <= f <= 6:
            s.append(rect(528, round(120 + t * 110), 54, 70, fill=colour(3), stroke=PAPER,
                          width=2))
        if f == 7:
            s += clue("postbox", (350, 230, 110, 90), 72, INK, badge=40)
        return on_frames(s, f)

    target = R.target("SlideTarget", 70, 140, "Slide")
    return one_use(R, "CloseUp2", "Slide viewer", "A slide viewer with an empty slot.",
                   "The slide drops into the slot...",
                   "Through the lens: a code by a yellow triangle.", target, (520, 200), draw)


# ---- m4: the coin bank ---------------------------------------------------------------------------

def bank_state():
    shut = [rect(40, 14, 56, 50, fill="#b04a5a", stroke=PAPER, width=2, radius=8),
            rect(58, 20, 20, 4, fill=INSIDE)]
    opened = shut + [rect(44, 44, 48, 16, fill=INSIDE)]
    return R.state("BankState", [shut, opened], 7, mirror_at=(46, 10))


def bank_closeup():
    def draw(f, t):
        s = [rect(285, 130, 300, 270, fill="#b04a5a", stroke=PAPER, width=4, radius=30),
             rect(385, 150, 100, 14, fill=INSIDE, radius=4),
             caption("BANK", (285, 240, 300, 50), size=36, color=PAPER, bold=True),
             rect(360, 330, 150, 50, fill=INSIDE if f == 7 else "#8c3a48", radius=6)]
        if 2 <= f <= 6:
            s.append(ellipse(415, round(110 + t * 40), 40, 40, fill=colour(17), stroke=INK,
                             width=2))
        return on_frames(s, f)

    target = R.target("CoinTarget", 120, 40, "Coin")
    return one_use(R, "CloseUp4", "Coin bank", "A coin bank. Something rattles in its tray.",
                   "The coin drops in; a catch clicks...",
                   "The tray springs open.", target, (375, 137), draw, reward=7,
                   reward_at=(400, 320))


# ---- m5: the display cabinet -------------------------------------------------------------------

def cabinet_state():
    shut = [rect(40, 6, 56, 62, fill=WOOD, stroke=WOOD_DARK, width=2),
            rect(46, 12, 44, 50, fill="#9fc7e855", stroke=PAPER, width=1)]
    opened = [rect(40, 6, 56, 62, fill=WOOD, stroke=WOOD_DARK, width=2),
              rect(46, 12, 44, 50, fill=INSIDE), rect(28, 12, 14, 50, fill="#9fc7e855")]
    return R.state("CabinetState", [shut, opened], 8, mirror_at=(47, 20))


def cabinet_closeup():
    def draw(f, t):
        s = [rect(240, 110, 390, 330, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(265, 135, 340, 280, fill=INSIDE),
             rect(265, 270, 340, 8, fill=WOOD_DARK)]
        w = max(round(340 * (1 - t)), 30)
        s.append(rect(265, 135, w, 280, fill="#9fc7e855", stroke=PAPER, width=3))
        if f == 1:
            s.append(ellipse(560, 265, 20, 20, fill=NIGHT))
        else:
            s.append(ellipse(265 + w - 40, 262, 28, 28, fill=colour(10), stroke=PAPER,
                             width=2))
        return on_frames(s, f)

    target = R.target("KnobTarget", 70, 70, "Knob")
    return one_use(R, "CloseUp5", "Display cabinet", "A glass cabinet. Its door has lost its knob.",
                   "The knob screws on, and the door opens...",
                   "The cabinet is open.", target, (535, 240), draw, reward=8,
                   reward_at=(400, 190))


# ---- m6: the music box -------------------------------------------------------------------------

def music_box_shapes(x, y, k, wound, opened, frames=None):
    def r(a, b, w, h, **kw):
        return rect(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                    frames=frames, **kw)
    s = [r(0, 60, 300, 170, fill="#7a3f5a", stroke=BRASS, width=3, radius=10),
         r(0, 20, 300, 50, fill="#8c4a68", stroke=BRASS, width=3, radius=10),
         r(40, 100, 220, 70, fill="#6a3550", stroke=BRASS, width=2, radius=6),
         r(60, 190, 180, 30, fill=INSIDE if opened else "#6a3550", stroke=BRASS, width=2)]
    if wound:
        s += [r(300, 120, 30, 12, fill=colour(2)), r(322, 100, 12, 52, fill=colour(2))]
    else:
        s += [r(300, 118, 14, 16, fill=INSIDE, radius=3)]
    return s


def music_box_state():
    return R.state("MusicBoxState", [music_box_shapes(24, 2, 0.28, False, False),
                                     music_box_shapes(24, 2, 0.28, True, True)], 17,
                   mirror_at=(44, 12))


def music_box_closeup():
    def draw(f):
        s = music_box_shapes(260, 150, 1, f >= 2, f >= 13)
        if 8 <= f <= 12:
            for i in range(3):
                s.append(caption("~", (330 + i * 60, round(120 - (f - 8) * 8), 40, 40), size=30,
                                 color=AMBER, bold=True))
        return on_frames(s, f)

    crank = R.target("CrankTarget", 60, 60, "Crank")
    lines = [(1, "A music box with a hole for a winding crank.", MUTED),
             ([2, 6], "The crank turns; the spring winds tight...", PAPER),
             (7, "Wound up. It only needs to be played.", PAPER),
             ([8, 12], "A tune plays, and a drawer slides out...", PAPER),
             (13, "The music box's drawer is open.", AMBER)]
    children = [child(crank, "hitMc", x=552, y=266, frames=1),
                child(R.button("Play the tune"), "clickmc", x=325, y=410, frames=7),
                item(17, 400, 330, frames=13)]
    return staged(R, "CloseUp6", "Music box", lines, draw, children,
                  [("a1", 1), ("a2", 2), ("a3", 7), ("a4", 8), ("a5", 13)])


# ---- m7: the fish tank -------------------------------------------------------------------------

def tank_state():
    tank = [rect(36, 14, 64, 48, fill=WATER, stroke=PAPER, width=2, radius=4),
            polygon([(50, 36), (62, 30), (62, 42)], fill=AMBER), ellipse(60, 30, 16, 12,
                                                                        fill=AMBER)]
    tag = tank + [rect(4, 26, 30, 20, fill=PAPER, radius=3),
                  caption("624", (4, 28, 30, 16), size=9, color=RED, bold=True)]
    return R.state("TankState", [tank, tag])


def tank_closeup():
    def draw(f, t):
        s = [rect(220, 120, 430, 300, fill=WATER, stroke=PAPER, width=4, radius=10),
             rect(220, 380, 430, 40, fill="#c2a36b"),
             ellipse(300, 200, 60, 40, fill=AMBER), polygon([(290, 220), (270, 205),
                                                            (270, 235)], fill=AMBER)]
        y = round(380 - t * 230)
        if f < 7:
            s.append(rect(480, y, 70, 40, fill=PAPER, stroke=INK, width=2, radius=4))
        if f >= 2:
            s.append(rect(512, 100, 6, max(y - 100, 6), fill=INK))
        if f == 7:
            s += [rect(440, 130, 190, 140, fill=PAPER, stroke=INK, width=3, radius=10)]
            s += clue("cupboard", (495, 150, 130, 100), 40, badge=40)
        return on_frames(s, f)

    target = R.target("TagTarget", 100, 60, "Magnet")
    return one_use(R, "CloseUp7", "Fish tank", "A fish tank. A metal tag lies on the bottom.",
                   "The magnet goes down on its string...",
                   "The tag is out: a code by a red triangle.", target, (465, 330), draw)


# ---- m8: the trapdoor --------------------------------------------------------------------------

def trapdoor_state():
    shut = [rect(30, 20, 76, 44, fill=WOOD, stroke=WOOD_DARK, width=2),
            rect(30, 36, 76, 4, fill=WOOD_DARK), rect(60, 26, 16, 6, fill=IRON)]
    opened = [rect(30, 20, 76, 44, fill=INSIDE, stroke=WOOD_DARK, width=2),
              rect(30, 2, 76, 18, fill=WOOD, stroke=WOOD_DARK, width=2)]
    return R.state("TrapdoorState", [shut, opened], 9, mirror_at=(48, 20))


def trapdoor_closeup():
    def draw(f, t):
        s = [rect(200, 160, 470, 260, fill=INSIDE, stroke=WOOD_DARK, width=4)]
        h = max(round(260 * (1 - t)), 20)
        s += [rect(200, 160 + 260 - h if f > 1 else 160, 470, h, fill=WOOD, stroke=WOOD_DARK,
                   width=4)]
        if f == 1:
            s += [rect(200, 250, 470, 6, fill=WOOD_DARK), rect(410, 170, 50, 20, fill=IRON)]
        return on_frames(s, f)

    target = R.target("GapTarget", 90, 50, "Crowbar")
    return one_use(R, "CloseUp8", "Trapdoor", "A trapdoor in the floor, stuck shut. No handle.",
                   "The crowbar prises it up...", "The trapdoor is open.", target, (390, 165),
                   draw, reward=9, reward_at=(400, 210))


# ---- m9: the projector -------------------------------------------------------------------------

def projector_state():
    dark = [rect(20, 30, 46, 30, fill=IRON, stroke=PAPER, width=2, radius=4),
            ellipse(30, 10, 20, 20, stroke=MUTED, width=3), ellipse(44, 10, 20, 20, stroke=MUTED,
                                                                   width=3)]
    lit = dark + [polygon([(66, 38), (110, 14), (110, 64)], fill="#fff2a855"),
                  caption("- - 6", (84, 28, 34, 22), size=10, color=INK, bold=True)]
    return R.state("ProjectorState", [dark, lit])


def projector_closeup():
    def draw(f, t):
        s = [rect(480, 120, 340, 230, fill=PAPER if f == 7 else "#c9c2b3", stroke=MUTED,
                  width=3),
             rect(120, 270, 180, 110, fill=IRON, stroke=PAPER, width=3, radius=10),
             ellipse(130, 180, 90, 90, stroke=MUTED, width=6),
             ellipse(210, 180, 90, 90, stroke=MUTED, width=6),
             rect(300, 305, 40, 40, fill=INK)]
        if f >= 2:
            s += [ellipse(130, 180, 90, 90, fill=colour(12)), ellipse(160, 210, 30, 30,
                                                                       fill=INSIDE)]
        if f >= 4:
            s.append(polygon([(340, 310), (480, 130), (480, 340)], fill="#fff2a844"))
        if f == 7:
            s += clue("chest", (600, 180, 200, 110), 80, INK, only=(2,), badge=60)
        return on_frames(s, f)

    target = R.target("ReelTarget", 90, 90, "Film roll")
    return one_use(R, "CloseUp9", "Projector", "A film projector with an empty reel arm.",
                   "The film threads through; the lamp warms up...",
                   "On the screen: two dashes and a digit, by a teal star.", target, (130, 180),
                   draw)


# ---- the room --------------------------------------------------------------------------------

def room():
    # striped wallpaper, a picture rail and a mantel clock between the rows of spots
    shapes = [rect(x, 0, 24, 448, fill="#ffffff08") for x in range(20, SCENE_W, 64)]
    shapes += [
        rect(0, 238, SCENE_W, 6, fill=WOOD_DARK),
        rect(330, 200, 210, 40, fill=WOOD, stroke=WOOD_DARK, width=2, radius=4),
        ellipse(415, 204, 32, 32, fill=PAPER, stroke=BRASS, width=3),
        rect(430, 210, 2, 12, fill=INK), rect(430, 219, 9, 2, fill=INK),
    ]
    shapes += [
        rect(0, 448, SCENE_W, 8, fill=STEEL),
        rect(0, 456, SCENE_W, 44, fill="#3a2f2a"),
        rect(60, 462, 300, 34, fill="#7a3a3a88", radius=12),
        caption("The parlour. Rooms lie left and right.", (420, 466, 420, 24), size=16,
                color=MUTED, align="left"),
    ]
    children = R.spot_children()
    children.append(item(15, FUSE_AT[0], FUSE_AT[1], scale=0.8))
    return clip(shapes=shapes, children=children)


def build(out):
    R.card(1, lock_state(R, "SideboardState", SIDEBOARD, 5, LOCK_MARKS["sideboard"], dials=3),
           dial_lock_closeup(R, "CloseUp1", "Sideboard", "A sideboard with a code lock.", 7, 8,
                             5, SIDEBOARD, "The sideboard stands open.",
                             LOCK_MARKS["sideboard"], dials=3))
    R.card(2, viewer_state(), viewer_closeup())
    R.card(3, lock_state(R, "DeskState", DESK, 6, LOCK_MARKS["desk"], dials=3),
           dial_lock_closeup(R, "CloseUp3", "Writing desk", "A writing desk, its lid locked.", 6,
                             7, 6, DESK, "The desk's lid is up.", LOCK_MARKS["desk"], dials=3))
    R.card(4, bank_state(), bank_closeup())
    R.card(5, cabinet_state(), cabinet_closeup())
    R.card(6, music_box_state(), music_box_closeup())
    R.card(7, tank_state(), tank_closeup())
    R.card(8, trapdoor_state(), trapdoor_closeup())
    R.card(9, projector_state(), projector_closeup())
    R.card(10, lock_state(R, "SafeState", SAFE, 10, LOCK_MARKS["safe"], dials=3),
           dial_lock_closeup(R, "CloseUp10", "Safe", "A small wall safe with a code lock.", 10,
                             11, 10, SAFE, "The safe stands open.", LOCK_MARKS["safe"],
                             dials=3))
    R.add("", room())
    R.write(os.path.join(out, "level6_scene2.json"))


if __name__ == "__main__":
    main(build)

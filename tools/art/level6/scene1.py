"""Writes assets/level6_scene1.json: room 1 of level 6, the workshop (the container
Level6Scene1), and its eight spots with their close-ups.

    m1  Calendar      a tap turns its page: 5 7 -, the first two digits of room 3's chest
    m2  Drawer        the small key (item 7) opens it on the pendulum (item 1)
    m3  Portrait      the screwdriver (item 14) takes it down: 7 2 9 behind it, room 2's safe
    m4  Lathe         the fuse (item 15), then the gear (item 5); it turns out the crank (item 2)
    m5  Cupboard      a three-dial lock (6 2 4, dials 1..6); it gives the slide (item 3)
    m6  Strongbox     a four-dial lock (5 1 5 1, dials 1..5); it gives the door key (item 4)
    m7  Cuckoo clock  the pendulum (item 1), then the oil can (item 13): its door opens on
                      5 4 1, room 2's writing desk; the oil can stays for room 3's winch
    m8  Desk lamp     the bulb (item 8) lights 5 1 5 1 on the wall, the strongbox's code
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level6.common import *  # noqa: E402,F403

W, H = 170, 130
XS, YS = (80, 262, 444, 626), (56, 290)
R = Room(LEVEL, 1, {
    1: ("Calendar", XS[0], YS[0], W, H),
    2: ("Drawer", XS[1], YS[0], W, H),
    3: ("Portrait", XS[2], YS[0], W, H),
    4: ("Lathe", XS[3], YS[0], W, H),
    5: ("Cupboard", XS[0], YS[1], W, H),
    6: ("Strongbox", XS[1], YS[1], W, H),
    7: ("Cuckoo clock", XS[2], YS[1], W, H),
    8: ("Desk lamp", XS[3], YS[1], W, H),
})
CUPBOARD, STRONGBOX = "#6d4c33", "#4d5a6b"
CLOCK = "#7a5236"


# ---- m1: the calendar ------------------------------------------------------------------------

def calendar_page(x, y, w, h, frames, turned):
    s = [rect(x, y, w, h, fill=PAPER, stroke=MUTED, width=3, radius=6, frames=frames),
         rect(x, y, w, round(h * 0.22), fill=RED, radius=6, frames=frames)]
    for i in range(5):
        s.append(ellipse(x + 20 + i * (w - 40) // 4 - 5, y - 6, 10, 14, fill=GREY,
                         frames=frames))
    if not turned:
        s.append(caption("MAY", (x, y, w, round(h * 0.22)), size=max(10, h // 8), color=PAPER,
                         bold=True, frames=frames))
    return s


def calendar_state():
    page = calendar_page(60, 8, 58, 60, None, False)
    turned = calendar_page(60, 8, 58, 60, None, True)
    turned += [caption("5 7 -", (60, 24, 58, 40), size=13, color=INK, bold=True)]
    return R.state("CalendarState", [page + [caption("1", (60, 24, 58, 40), size=22, color=INK,
                                                       bold=True)], turned])


def calendar_closeup():
    def looks(f):
        t = progress(f, 2, 7)
        s = calendar_page(255, 116, 360, 290, None, f >= 7)
        if f < 7:
            s.append(caption("1", (255, 190, 360, 190), size=120, color=INK, bold=True))
            # the page lifts away over the top
            if f >= 2:
                lift = round(t * 300)
                s.append(rect(255, 116 + 64, 360, max(226 - lift, 10), fill="#fffdf5",
                              stroke=MUTED, width=2, frames=None))
        else:
            s += clue("chest", (330, 220, 270, 140), 96, INK, only=(0, 1), badge=64)
            s.append(caption("The rest of this code is somewhere else.", (255, 362, 360, 36),
                             size=16, color=GREY))
        return on_frames(s, f)

    lines = [(1, "A wall calendar, still on the first page.", MUTED),
             ([2, 6], "The page tears away...", PAPER),
             (7, "Under it: two digits by a teal star, and a dash.", AMBER)]
    return staged(R, "CloseUp1", "Calendar", lines, looks,
                  [child(R.button("Turn the page"), "clickmc", x=325, y=424, frames=1)],
                  [("a1", 1), ("a2", 2), ("a3", 7)])


# ---- m2: the drawer --------------------------------------------------------------------------

def drawer_state():
    shut = [rect(30, 10, 110, 56, fill=WOOD, stroke=WOOD_DARK, width=2),
            rect(42, 20, 86, 36, stroke=WOOD_DARK, width=2),
            ellipse(80, 30, 10, 12, fill=NIGHT)]
    opened = [rect(30, 10, 110, 56, fill=WOOD, stroke=WOOD_DARK, width=2),
              rect(36, 36, 98, 30, fill=NIGHT)]
    return R.state("DrawerState", [shut, opened], 1, mirror_at=(64, 12))


def drawer_closeup():
    def draw(f, t):
        s = [rect(190, 130, 490, 300, fill=WOOD, stroke=WOOD_DARK, width=4),
             rect(190, 420, 490, 16, fill=WOOD_DARK)]
        out = round(t * 110)
        s += [rect(220, 170 + out, 430, 140, fill=NIGHT if f > 1 else WOOD, stroke=WOOD_DARK,
                   width=3),
              rect(210, 170 + out, 450, 140 if f == 1 else 40, fill=WOOD, stroke=WOOD_DARK,
                   width=3)]
        if f == 1:
            s += [ellipse(420, 220, 30, 36, fill=NIGHT), rect(430, 250, 10, 24, fill=NIGHT)]
        return on_frames(s, f)

    target = R.target("KeyholeTarget", 80, 90, "Small key")
    return one_use(R, "CloseUp2", "Drawer", "A desk drawer, locked. Its keyhole is small.",
                   "The key turns and the drawer slides out...",
                   "The drawer is open.", target, (395, 200), draw, reward=1,
                   reward_at=(400, 330))


# ---- m3: the portrait ------------------------------------------------------------------------

def portrait_shapes(x, y, w, h):
    return [rect(x, y, w, h, fill=BRASS, stroke=WOOD_DARK, width=3),
            rect(x + w // 10, y + h // 10, w - w // 5, h - h // 5, fill="#3d5a73"),
            ellipse(x + w // 2 - w // 6, y + h // 4, w // 3, h // 3, fill="#e8c9a0"),
            polygon([(x + w // 4, y + h - h // 10), (x + w // 2, y + h // 2 + h // 10),
                     (x + w - w // 4, y + h - h // 10)], fill=INK)]


def portrait_state():
    hung = portrait_shapes(58, 6, 54, 64)
    down = [rect(48, 10, 74, 56, fill="#00000033", radius=4),
            caption("7 2 9", (48, 24, 74, 30), size=14, color=LOCK_MARKS["safe"][1], bold=True),
            ] + portrait_shapes(110, 40, 30, 30)
    return R.state("PortraitState", [hung, down])


def portrait_closeup():
    def draw(f, t):
        s = []
        if f >= 2:
            s.append(rect(255, 130, 360, 290, fill="#00000040", radius=6))
            s += clue("safe", (360, 210, 230, 120), 88, badge=72)
        drop = round(t * 260)
        if f < 7:
            s += portrait_shapes(255 + round(t * 230), 120 + drop // 3, 360, 300)
            s += [ellipse(265 + round(t * 230), 130, 16, 16, fill=MUTED)]
        else:
            s += portrait_shapes(640, 310, 150, 130)
        return on_frames(s, f)

    target = R.target("ScrewTarget", 60, 60, "Screwdriver")
    return one_use(R, "CloseUp3", "Portrait", "An old portrait, screwed to the wall at one corner.",
                   "The screw comes out; the portrait slides down...",
                   "Behind the portrait, a code by an orange diamond.", target, (250, 125), draw)


# ---- m4: the lathe ---------------------------------------------------------------------------

def lathe_shapes(x, y, k, fuse, gear, frames=None):
    """The lathe at (x, y), k times its close-up size: its fuse socket and its gear wheel."""
    def r(a, b, w, h, **kw):
        return rect(x + round(a * k), y + round(b * k), round(w * k), round(h * k), frames=frames,
                    **kw)

    def e(a, b, w, h, **kw):
        return ellipse(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                       frames=frames, **kw)
    s = [r(0, 120, 440, 150, fill="#4f6b5a", stroke=PAPER, width=3, radius=12),
         r(20, 40, 120, 90, fill="#4f6b5a", stroke=PAPER, width=3, radius=8),
         r(140, 70, 260, 22, fill=IRON),
         r(300, 150, 100, 90, fill=INSIDE, stroke=MUTED, width=2, radius=8),
         e(170, 150, 100, 100, fill=INSIDE, stroke=MUTED, width=2)]
    if fuse:
        s += [r(318, 168, 64, 54, fill=colour(15), stroke=PAPER, width=2, radius=6),
              r(340, 160, 20, 70, fill=MUTED)]
    if gear:
        s += [e(175, 155, 90, 90, fill=colour(5), stroke=PAPER, width=3),
              e(205, 185, 30, 30, fill=INSIDE)]
    return s


def lathe_state():
    looks = [lathe_shapes(40, 4, 0.22, False, False),
             lathe_shapes(40, 4, 0.22, True, False),
             lathe_shapes(40, 4, 0.22, True, True)]
    return R.state("LatheState", looks, 2, mirror_at=(58, 16), labels=("a1", "a2", "a3"))


def lathe_closeup():
    def draw(f):
        s = lathe_shapes(215, 150, 1, f >= 2, f >= 8)
        if 2 <= f <= 6:
            t = (f - 2) / 4
            s.append(rect(533, 318 - round(t * 0), 64, 54, fill=colour(15), frames=None,
                          stroke=AMBER, width=3, radius=6))
        if 8 <= f <= 12:
            s.append(rect(215 + 140, 150 + 70, round((f - 8) / 4 * 260), 22, fill=AMBER))
        return on_frames(s, f)

    fuse = R.target("FuseTarget", 100, 90, "Fuse")
    gear = R.target("GearTarget", 100, 100, "Gear")
    lines = [(1, "A small lathe. Its fuse socket is empty.", MUTED),
             ([2, 6], "The fuse clicks in; a lamp glows...", PAPER),
             (7, "Power, but the drive has no gear.", MUTED),
             ([8, 12], "The gear meshes and the lathe spins...", PAPER),
             (13, "The lathe has made a crank.", AMBER)]
    return two_uses(R, "CloseUp4", "Lathe", lines, draw, fuse, (515, 300), gear, (385, 305),
                    reward=2, reward_at=(640, 190))


# ---- m7: the cuckoo clock --------------------------------------------------------------------

def clock_shapes(x, y, k, pendulum, door_open, frames=None):
    def r(a, b, w, h, **kw):
        return rect(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                    frames=frames, **kw)

    def e(a, b, w, h, **kw):
        return ellipse(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                       frames=frames, **kw)

    def p(points, **kw):
        return polygon([(x + round(a * k), y + round(b * k)) for a, b in points],
                       frames=frames, **kw)
    s = [p([(0, 80), (120, 0), (240, 80)], fill=WOOD_DARK),
         r(20, 80, 200, 190, fill=CLOCK, stroke=WOOD_DARK, width=3),
         e(60, 130, 120, 120, fill=PAPER, stroke=WOOD_DARK, width=3),
         r(117, 150, 6, 44, fill=INK), r(120, 186, 40, 6, fill=INK),
         r(95, 84, 50, 40, fill=INSIDE if door_open else WOOD, stroke=WOOD_DARK, width=2)]
    if pendulum:
        s += [r(117, 270, 6, 120, fill=BRASS), e(95, 370, 50, 40, fill=BRASS, stroke=WOOD_DARK,
                                                 width=2)]
    return s


CLOCK_X, CLOCK_Y, CLOCK_K = 300, 100, 0.88  # the clock in its close-up


def clock_state():
    k, x = 0.165, 65  # the clock with its pendulum fits above the card's title
    looks = [clock_shapes(x, 2, k, False, False),
             clock_shapes(x, 2, k, True, False),
             clock_shapes(x, 2, k, True, True)
             + [caption("5 4 1", (10, 20, 52, 22), size=12, color=LOCK_MARKS["desk"][1],
                        bold=True)]]
    return R.state("ClockState", looks, labels=("a1", "a2", "a3"))


def clock_closeup():
    def draw(f):
        s = clock_shapes(CLOCK_X, CLOCK_Y, CLOCK_K, f >= 2, f >= 10)
        if f >= 9:
            # the cuckoo comes out, and on the door's inside the code
            s += [ellipse(368, 168, 40, 30, fill=AMBER, stroke=INK, width=2),
                  polygon([(406, 178), (422, 184), (406, 190)], fill=RED)]
        if f >= 10:
            s.append(rect(560, 150, 280, 150, fill="#00000055", radius=10))
            s += clue("desk", (640, 170, 180, 110), 72, badge=56)
            s.append(caption("inside the clock's door", (560, 270, 280, 26), size=16,
                             color=PAPER))
        if 8 <= f <= 12:
            s.append(ellipse(300, 250, 30, 30, fill=colour(13), stroke=PAPER, width=2))
        return on_frames(s, f)

    pendulum = R.target("PendulumTarget", 90, 100, "Pendulum")
    oil = R.target("OilTarget", 100, 100, "Oil can")
    lines = [(1, "A cuckoo clock with no pendulum. Its hands stand still.", MUTED),
             ([2, 6], "The pendulum hooks on...", PAPER),
             (7, "It swings, but the works are stiff with rust.", MUTED),
             ([8, 12], "A drop of oil, and the clock ticks...", PAPER),
             (13, "Cuckoo! The clock's little door stays open.", AMBER)]
    return two_uses(R, "CloseUp7", "Cuckoo clock", lines, draw, pendulum, (370, 330), oil,
                    (355, 210))


# ---- m8: the desk lamp -----------------------------------------------------------------------

def lamp_shapes(x, y, k, lit, frames=None):
    def p(points, **kw):
        return polygon([(x + round(a * k), y + round(b * k)) for a, b in points],
                       frames=frames, **kw)

    def r(a, b, w, h, **kw):
        return rect(x + round(a * k), y + round(b * k), round(w * k), round(h * k),
                    frames=frames, **kw)
    s = [r(0, 250, 160, 20, fill=IRON, radius=6), r(74, 90, 12, 160, fill=IRON),
         p([(20, 0), (140, 0), (170, 90), (-10, 90)], fill="#2f6b5e", stroke=PAPER, width=2)]
    if lit:
        s.insert(0, p([(-10, 90), (170, 90), (260, 250), (-100, 250)], fill="#fff2a844"))
    return s


def lamp_state():
    dark = lamp_shapes(64, 6, 0.22, False)
    lit = lamp_shapes(64, 6, 0.22, True) + [
        rect(4, 20, 54, 40, fill="#00000033", radius=4),
        caption("5151", (4, 28, 54, 24), size=13, color=LIGHT, bold=True)]
    return R.state("LampState", [dark, lit])


def lamp_closeup():
    def draw(f, t):
        s = lamp_shapes(160, 140, 1, f == 7)
        if 2 <= f <= 6:
            s.append(ellipse(220, round(330 - t * 100), 40, 46, fill=colour(8), stroke=PAPER,
                             width=2))
        if f == 7:
            s += [ellipse(218, 222, 44, 40, fill=AMBER),
                  rect(430, 150, 400, 180, fill="#00000040", radius=10)]
            s += clue("strongbox", (520, 180, 290, 120), 84, LIGHT, badge=64)
            s.append(caption("written on the wall, where the light falls", (430, 300, 400, 26),
                             size=16, color=LIGHT))
        return on_frames(s, f)

    target = R.target("BulbTarget", 80, 60, "Bulb")
    return one_use(R, "CloseUp8", "Desk lamp", "A desk lamp with no bulb. The wall behind is dark.",
                   "The bulb screws in...", "The lamp lights numbers on the wall.", target,
                   (200, 225), draw)


# ---- the room --------------------------------------------------------------------------------

def room():
    # a pegboard of tools between the rows of spots, and floorboards
    shapes = [rect(150, 204, 570, 70, fill="#00000026", stroke="#ffffff14", width=2, radius=6)]
    shapes += [ellipse(170 + i * 30, 214 + j * 25, 5, 5, fill="#00000040")
               for i in range(18) for j in range(2)]
    shapes += [
        rect(200, 212, 8, 50, fill=IRON), rect(190, 212, 28, 10, fill=IRON, radius=3),
        polygon([(300, 214), (316, 214), (312, 262), (304, 262)], fill=WOOD_DARK),
        ellipse(400, 220, 36, 36, stroke=IRON, width=5),
        rect(520, 214, 6, 46, fill=BRASS), rect(510, 214, 26, 8, fill=BRASS, radius=3),
        polygon([(620, 216), (660, 216), (650, 262), (630, 262)], fill="#6b7d3a"),
    ]
    shapes += [
        rect(0, 448, SCENE_W, 8, fill=STEEL),
        rect(0, 456, SCENE_W, 44, fill="#2b2622"),
        rect(0, 476, SCENE_W, 2, fill="#00000040"),
        caption("A clockmaker's workshop. The way on is to the right.", (300, 464, 540, 24),
                size=16, color=MUTED, align="left"),
    ]
    return clip(shapes=shapes, children=R.spot_children())


def build(out):
    R.card(1, calendar_state(), calendar_closeup())
    R.card(2, drawer_state(), drawer_closeup())
    R.card(3, portrait_state(), portrait_closeup())
    R.card(4, lathe_state(), lathe_closeup())
    R.card(5, lock_state(R, "CupboardState", CUPBOARD, 3, LOCK_MARKS["cupboard"], dials=3),
           dial_lock_closeup(R, "CloseUp5", "Cupboard", "A tall cupboard with a code lock.", 6,
                             7, 3, CUPBOARD, "The cupboard stands open.",
                             LOCK_MARKS["cupboard"], dials=3))
    R.card(6, lock_state(R, "StrongboxState", STRONGBOX, 4, LOCK_MARKS["strongbox"], dials=4),
           dial_lock_closeup(R, "CloseUp6", "Strongbox", "A heavy strongbox bolted to the floor.",
                             5, 6, 4, STRONGBOX, "The strongbox stands open.",
                             LOCK_MARKS["strongbox"], dials=4))
    R.card(7, clock_state(), clock_closeup())
    R.card(8, lamp_state(), lamp_closeup())
    R.add("", room())
    R.write(os.path.join(out, "level6_scene1.json"))


if __name__ == "__main__":
    main(build)

"""Writes assets/level2_scene5.json: room 5 of level 2 (the container Level2Scene5), the far end
of the corridor, and its four spots with their close-ups.

    m1  Flower bed       the trowel (item 24) digs up the wooden box (item 23)
    m2  Cushion          a tap lifts it off the winding key (item 22)
    m3  Vending machine  the coin (item 27) buys the pliers (item 21)
    m4  Dark cupboard    the torch (item 17) finds the flute (item 30)
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403

P = LEVEL + "Scene5"

SPOTS = {
    1: ("Flower bed", 172, 90),
    2: ("Cushion", 528, 90),
    3: ("Vending machine", 172, 280),
    4: ("Dark cupboard", 528, 280),
}


def bed_look(dug):
    s = [rect(30, 40, 110, 30, fill="#5e4129", radius=6)]
    s += [ellipse(40 + i * 25, 22, 16, 16, fill=c) for i, c in
          enumerate(("#d0344a", "#e6b85c", "#9a6bd0", "#d0344a"))]
    if dug:
        s.append(ellipse(70, 44, 30, 18, fill=INSIDE))
    return s


def cushion_look(lifted):
    return [rect(40, 50, 90, 16, fill=WOOD, radius=4),
            rect(50, 20 if lifted else 34, 70, 20, fill="#c85a8a", radius=8)]


def machine_look(bought):
    return [rect(55, 4, 60, 68, fill="#b83a3a", stroke=PAPER, width=2, radius=4),
            rect(62, 10, 46, 34, fill=INSIDE if bought else "#9fd3cc"),
            rect(70, 52, 30, 12, fill=INSIDE)]


def cupboard_look(lit):
    return [rect(50, 6, 70, 66, fill=WOOD_DARK, stroke=WOOD, width=2),
            rect(56, 12, 58, 54, fill=LIGHT if lit else INSIDE)]


def build(out):
    room = Room(LEVEL, 5, SPOTS)
    use_closeup(room, 1, "Flower bed", "A flower bed. The earth in one corner is loose.",
                "You dig with the trowel...", "Something was buried here: a wooden box.",
                [rect(170, 260, 530, 170, fill="#5e4129", radius=12)]
                + [ellipse(200 + i * 90, 190, 50, 50, fill=c) for i, c in
                   enumerate(("#d0344a", "#e6b85c", "#9a6bd0", "#d0344a", "#e6b85c"))],
                24, (390, 290), (90, 80), reward=(23,), reward_at=(400, 310),
                done_thing=[ellipse(340, 300, 190, 100, fill=INSIDE)])
    use_closeup(room, 2, "Cushion", "A plump cushion on a stool.", "You lift the cushion...",
                "A winding key was under the cushion.",
                [rect(250, 330, 370, 40, fill=WOOD, radius=6),
                 rect(260, 370, 30, 80, fill=WOOD_DARK), rect(580, 370, 30, 80, fill=WOOD_DARK),
                 rect(290, 250, 290, 90, fill="#c85a8a", radius=24, frames=[1, 6])],
                0, (330, 140), (210, 44), reward=(22,), reward_at=(400, 260),
                done_thing=[rect(290, 110, 290, 70, fill="#c85a8a", radius=24)],
                button="Lift the cushion")
    use_closeup(room, 3, "Vending machine", "A vending machine with a pair of pliers in it.",
                "The coin drops in. Whirr...", "The pliers fall into the tray.",
                [rect(270, 100, 330, 360, fill="#b83a3a", stroke=PAPER, width=4, radius=10),
                 rect(300, 130, 200, 200, fill="#9fd3cc", stroke=PAPER, width=3),
                 rect(320, 370, 160, 60, fill=INSIDE, radius=6),
                 caption("Coins", (505, 150, 80, 24), size=16, color=PAPER, bold=True)]
                + [rect(320, 170, 160, 40, fill=colour_of(21), radius=4, frames=[1, 6])],
                27, (505, 180), (80, 80), reward=(21,), reward_at=(400, 365))
    use_closeup(room, 4, "Dark cupboard", "A cupboard, pitch dark inside.",
                "The torch lights up the shelves...", "In the light: a flute on a shelf.",
                [rect(230, 110, 410, 330, fill=WOOD_DARK, stroke=WOOD, width=5),
                 rect(255, 135, 360, 280, fill=INSIDE)],
                17, (390, 230), (90, 80), reward=(30,), reward_at=(400, 300),
                done_thing=[polygon([(255, 135), (615, 135), (615, 415), (255, 415)],
                                    fill="#fff2a844"),
                            rect(255, 370, 360, 8, fill=WOOD)])
    c = room.clips
    c[P + "Spot1"] = spot(P, SPOTS, 1, bed_look(False), bed_look(True), reward=(23,))
    c[P + "Spot2"] = spot(P, SPOTS, 2, cushion_look(False), cushion_look(True), reward=(22,))
    c[P + "Spot3"] = spot(P, SPOTS, 3, machine_look(False), machine_look(True), reward=(21,))
    c[P + "Spot4"] = spot(P, SPOTS, 4, cupboard_look(False), cupboard_look(True), reward=(30,))
    c[P] = room_clip(P, SPOTS, [
        # a garden floor of gravel, a skirting and two plants in pots
        rect(0, 428, SCENE_W, 132, fill="#273a36"),
        rect(0, 420, SCENE_W, 8, fill=STEEL),
        rect(90, 380, 40, 40, fill="#b07a45", radius=4),
        ellipse(80, 330, 60, 60, fill=GREEN),
        rect(740, 380, 40, 40, fill="#b07a45", radius=4),
        ellipse(730, 330, 60, 60, fill=GREEN),
        caption("The corridor ends here. A door leads back to the left.", (260, 500, 360, 40),
                size=16, color=MUTED),
    ])
    write_art(os.path.join(out, "level2_scene5.json"), c)


if __name__ == "__main__":
    main(build)

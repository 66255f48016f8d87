"""Writes assets/level2_windows.json: level 2's six inspection windows, in_1 to in_6, drawn in
room coordinates on the paper panel.

    1  Letter      (item 11) "2 8 3" by a green square: the code of room 4's green door
    2  Music box   (item 25) the winding key (item 22) plays it; its drawer gives the picture
                   (item 28)
    3  Diary       (item 10) the tiny key (item 19) opens it on a coin (item 27)
    4  Wooden box  (item 23) a tap on its lid finds the bulb (item 29)
    5  Clay pot    (item 9) the hammer (item 3) breaks it on the chisel (item 26)
    6  Photo       (item 1) "1 3 2" on its back by a purple star: the code of room 4's iron box

Windows 2, 3 and 5 take their item on a tap anywhere on them.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from level2.common import *  # noqa: E402,F403

P = LEVEL + "Window"
FRAMES = 7  # a use window: a1 = 1, a2 = 2, the animation to a3 = 7


def title(text, frames=None):
    return caption(text, (95, 44, 680, 40), size=30, color=INK, bold=True, frames=frames)


def line(text, frames=None, color=GREY):
    return caption(text, (115, 84, 640, 30), size=20, color=color, frames=frames)


def clue_window(name, sub, digits, lock, thing):
    shapes = window_backdrop() + [title(name), line(sub)] + thing
    shapes += mark_shapes(LOCK_MARKS[lock], 200, 330, 70)
    shapes += code(digits, (290, 320, 360, 90), 72, INK)
    return clip(labels=labels_at(("a1", 1)), shapes=shapes)


def use_window(name, before, using, done, item, thing, reward, gone=(), after=(),
               button=None):
    shapes = window_backdrop() + [title(name), line(before, frames=1),
                                  line(using, frames=[2, 6], color=INK),
                                  line(done, frames=FRAMES, color=INK)]
    shapes += thing + on_frames(gone, [1, 6]) + on_frames(after, FRAMES)
    kids = []
    if item:
        shapes += use_caption(name_of(item), 435, 470, frames=1)
        shapes += item_flight(item, steps(2, 6), (405, 470), (405, 250))
    else:
        kids.append(child(LEVEL + "WindowButton", "clickmc", x=325, y=440, frames=1))
    kids.append(item_at(reward, 400, 300, frames=FRAMES))
    return clip(frames=FRAMES, labels=labels_at(("a1", 1), ("a2", 2), ("a3", FRAMES)),
                shapes=shapes, children=kids)


def build(out):
    c = {LEVEL + "WindowButton": button("Open the lid", w=220)}
    c[P + "1"] = clue_window("Letter", "A short letter: \"For the green door.\"", [2, 8, 3], "C",
                             [rect(180, 130, 510, 170, fill="#e8dcc0", stroke=MUTED, width=2)]
                             + [rect(210, 160 + i * 30, 450, 4, fill=MUTED) for i in range(4)])
    c[P + "2"] = use_window("Music box", "A music box. It needs winding.",
                            "The key winds it; a tune plays...",
                            "A small drawer springs open: a picture.", 22,
                            [rect(250, 150, 370, 200, fill=colour_of(25), stroke=INK, width=3,
                                  radius=8),
                             ellipse(400, 190, 70, 70, fill=PAPER)],
                            28, after=[rect(330, 290, 210, 80, fill=INSIDE, radius=4)])
    c[P + "3"] = use_window("Diary", "A diary with a tiny lock.", "The tiny key turns...",
                            "The diary opens. A coin was kept between its pages.", 19,
                            [rect(260, 130, 350, 260, fill=colour_of(10), stroke=INK, width=3,
                                  radius=6)],
                            27, gone=[rect(570, 230, 50, 60, fill=BRASS, radius=6)],
                            after=[rect(260, 130, 350, 260, fill=PAPER, stroke=INK, width=3),
                                   rect(433, 130, 4, 260, fill=MUTED)])
    c[P + "4"] = use_window("Wooden box", "A wooden box with a tight lid.", "The lid comes off...",
                            "Inside the box: a bulb.", 0,
                            [rect(250, 180, 370, 200, fill=colour_of(23), stroke=WOOD_DARK,
                                  width=4)],
                            29, gone=[rect(240, 150, 390, 40, fill=WOOD_DARK, radius=6)],
                            after=[rect(265, 195, 340, 170, fill=INSIDE)])
    c[P + "5"] = use_window("Clay pot", "A sealed clay pot. Something rattles inside.",
                            "Crack! The hammer breaks the pot...",
                            "In the pieces of the pot: a chisel.", 3,
                            [], 26,
                            gone=[polygon([(360, 140), (510, 140), (490, 170), (560, 260),
                                           (500, 390), (370, 390), (310, 260), (380, 170)],
                                          fill=colour_of(9), stroke=INK, width=3)],
                            after=[polygon([(300, 380), (360, 330), (380, 390)],
                                           fill=colour_of(9)),
                                   polygon([(500, 390), (540, 320), (580, 385)],
                                           fill=colour_of(9))])
    c[P + "6"] = clue_window("Photo", "An old photo. Something is written on its back.",
                             [1, 3, 2], "D",
                             [rect(230, 130, 410, 170, fill="#d9cbb0", stroke=MUTED, width=2),
                              caption("For the iron box:", (230, 150, 410, 40), size=24,
                                      color=INK, bold=True)])
    write_art(os.path.join(out, "level2_windows.json"), c)


if __name__ == "__main__":
    main(build)

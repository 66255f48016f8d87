"""Writes assets/level1_windows.json: level 1's inspection window `InWind` (Level1Windows, one
frame per window and "empty") and what the three windows show.

    in_1  Tin box   its keyhole takes the small key (item 1); the lid opens on the bulb (item 22)
    in_2  Envelope  opened with a tap; a coin (item 23) is inside
    in_3  Note      it reads 6 7 8

`InWind` stands at the room's place, so a window draws in room coordinates; its dimmed backdrop
covers the whole room, so nothing of the close-up beneath it answers while a window is open.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from artlib import *  # noqa: E402,F403
from level1.common import *  # noqa: E402,F403

P = LEVEL + "Window"

TIN = LEVEL1_ITEMS[21][1]
ENVELOPE = LEVEL1_ITEMS[9][1]


# ---- window 1: the tin box -------------------------------------------------------------------

def tin_box():
    return tin_box_window(LEVEL, ("A small tin box with a keyhole in its lid.",
                                  "The key turns and the lid lifts...", "The lid is open."),
                          TIN, child(P + "KeyholeTarget", "hitMc", x=395, y=180, frames=1), 22,
                          keyhole=True)


# ---- window 2: the envelope ------------------------------------------------------------------

def envelope():
    return envelope_window(LEVEL, ("A sealed envelope. Something small and hard is inside.",
                                   "The envelope is open. A coin was inside."),
                           ENVELOPE, child(P + "OpenEnvelope", "clickmc", x=345, y=430,
                                           frames=1), 23)


# ---- window 3: the note ----------------------------------------------------------------------

def folded_note():
    shapes = window_panel("Note")
    shapes += [
        window_line("A folded note. Three numbers are written on it.", frames=1),
        rect(245, 150, 380, 300, fill="#fffdf5", stroke=MUTED, width=3),
        rect(245, 298, 380, 2, fill=MUTED),
    ]
    shapes += [caption(str(d), (265 + i * 115, 200, 110, 130), size=96, color=INK, bold=True)
               for i, d in enumerate([6, 7, 8])]
    return clip(labels=labels_at(("a1", 1)), shapes=shapes)


def build(out):
    clips = {
        P + "KeyholeTarget": target(80, 70, "Small key"),
        P + "OpenEnvelope": clip(shapes=button_shapes(180, 56, "Open it")),
        P + "1": tin_box(),
        P + "2": envelope(),
        P + "3": folded_note(),
        P + "s": windows_clip(P, 3),
    }
    write_art(os.path.join(out, "level1_windows.json"), clips)


if __name__ == "__main__":
    main(build)

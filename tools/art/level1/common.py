"""What level 1's art scripts share: its symbol prefix, its 25 items and its locks' marks."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402

LEVEL = "Level1"

# Level 1's items: id -> (name, colour, picture[, label]); see artlib/items.py.
LEVEL1_ITEMS = {
    1: ("Small key", "#e6b85c", "key"),
    2: ("Film roll", "#7a5c9e", "film"),
    3: ("Wood block", "#b07a45", "block"),
    4: ("Battery", "#5b9e5a", "battery"),
    5: ("Crank", "#8a8f99", "crank"),
    6: ("Door key", "#ffd84a", "door key"),
    7: ("Crowbar", "#c8553d", "crowbar"),
    8: ("Scissors", "#9fd3cc", "scissors"),
    9: ("Envelope", "#e8dcc0", "envelope"),
    10: ("Fuse", "#d98c3a", "fuse"),
    11: ("Magnet", "#c83d5a", "magnet"),
    12: ("Gear", "#a0a8b4", "gear"),
    13: ("Screwdriver", "#4a7bc8", "screwdriver", "Screw-\ndriver"),
    14: ("Lever", "#6b7d3a", "lever"),
    15: ("Note", "#f3efe6", "note"),
    16: ("Knob", "#8c5a3c", "knob"),
    17: ("Hook", "#7d8a99", "hook"),
    18: ("Zip pull", "#d0b040", "zip pull"),
    19: ("Switch", "#e0e4ea", "switch"),
    20: ("Slide", "#6fb3d9", "slide"),
    21: ("Tin box", "#9aa5b1", "tin"),
    22: ("Bulb", "#fff2a8", "bulb"),
    23: ("Coin", "#d4af37", "coin"),
    24: ("Cable", "#3a3f47", "cable"),
    25: ("Key card", "#4ab3a0", "key card"),
}


# The marks that pair each four-digit lock with its clue: (kind, colour, words); see
# artlib/dials.py.
LOCK_MARKS = {
    "cabinet": ("triangle", artlib.RED, "a red triangle"),     # room 2; the lamp, room 3
    "mailbox": ("diamond", artlib.BLUE, "a blue diamond"),     # room 2; the flip board, room 4
    "strongbox": ("square", artlib.GREEN, "a green square"),   # room 5; the wall panel, room 3
    "safe": ("star", "#9a6bd0", "a purple star"),              # room 6; the poster, room 3
}

level1_item = artlib.LevelItems(LEVEL, LEVEL1_ITEMS).at

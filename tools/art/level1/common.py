"""What level 1's art scripts share: its symbol prefix and its 25 items."""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402

LEVEL = "Level1"

# Level 1's items: id -> (name, colour). Names are short: they are captioned in an 80-unit slot.
LEVEL1_ITEMS = {
    1: ("Small key", "#e6b85c"),
    2: ("Film roll", "#7a5c9e"),
    3: ("Wood block", "#b07a45"),
    4: ("Battery", "#5b9e5a"),
    5: ("Crank", "#8a8f99"),
    6: ("Door key", "#ffd84a"),
    7: ("Crowbar", "#c8553d"),
    8: ("Scissors", "#9fd3cc"),
    9: ("Envelope", "#e8dcc0"),
    10: ("Fuse", "#d98c3a"),
    11: ("Magnet", "#c83d5a"),
    12: ("Gear", "#a0a8b4"),
    13: ("Screwdriver", "#4a7bc8"),
    14: ("Lever", "#6b7d3a"),
    15: ("Note", "#f3efe6"),
    16: ("Knob", "#8c5a3c"),
    17: ("Hook", "#7d8a99"),
    18: ("Zip pull", "#d0b040"),
    19: ("Switch", "#e0e4ea"),
    20: ("Slide", "#6fb3d9"),
    21: ("Tin box", "#9aa5b1"),
    22: ("Bulb", "#fff2a8"),
    23: ("Coin", "#d4af37"),
    24: ("Cable", "#3a3f47"),
    25: ("Key card", "#4ab3a0"),
}


def level1_item(n, x, y, scale=None, frames=None):
    """Item n lying in a view, as `obj<n>_0`."""
    return artlib.item_child(LEVEL, n, x, y, scale=scale, frames=frames)

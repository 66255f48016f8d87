"""What level 3's art scripts share: its symbol prefix, its 17 items and its locks' marks.

Level 3 is a boathouse: the cabin (room 1), the boat shed (room 2) and the cellar (room 3).
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import artlib  # noqa: E402

LEVEL = "Level3"

ROOM_NAMES = {1: "Cabin", 2: "Shed", 3: "Cellar"}
# The rooms' walls, which are the level clip's background behind each room: the room's title
# stands on them.
ROOM_WALLS = {1: "#43382a", 2: "#2f3f49", 3: "#34343e"}

# Level 3's items: id -> (name, colour, picture[, label]); see artlib/items.py.
LEVEL3_ITEMS = {
    1: ("Screwdriver", "#4a7bc8", "screwdriver", "Screw-\ndriver"),
    2: ("Scissors", "#9fd3cc", "scissors"),
    3: ("Battery", "#5b9e5a", "battery"),
    4: ("Crank", "#8a8f99", "crank"),
    5: ("Small key", "#e6b85c", "key"),
    6: ("Tin box", "#9aa5b1", "tin"),
    7: ("Magnet", "#c83d5a", "magnet"),
    8: ("Iron key", "#6d7c8f", "key"),
    9: ("Envelope", "#e8dcc0", "envelope"),
    10: ("Slide", "#6fb3d9", "slide"),
    11: ("Gear", "#a0a8b4", "gear"),
    12: ("Knob", "#8c5a3c", "knob"),
    13: ("Purse", "#a04a6a", "purse"),
    14: ("Key card", "#4ab3a0", "key card"),
    15: ("Hose", "#3f8f4a", "cable"),
    16: ("Pump handle", "#b07a45", "lever", "Pump\nhandle"),
    17: ("Door key", "#ffd84a", "door key"),
}

# The marks that pair each dial lock with its clue: (kind, colour, words); see artlib/dials.py.
LOCK_MARKS = {
    "ship": ("diamond", artlib.BLUE, "a blue diamond"),   # the cellar's five-dial locker
    "tools": ("triangle", artlib.RED, "a red triangle"),  # the shed's three-dial locker
}

# The codes, as the clues show them.
SHIP_CODE = (5, 3, 4, 3, 6)
TOOLS_CODE = (4, 3, 6)

WATER = "#2f6f8f"
WATER_DEEP = "#1f4f6a"
ROPE = "#c9b48a"

item = artlib.LevelItems(LEVEL, LEVEL3_ITEMS).at

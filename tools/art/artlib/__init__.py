"""The art library: what every level's art scripts share (see assets/FORMAT.md for the files
they write).

The art is data: these scripts only make writing it less repetitive.

    artlib/shapes.py  the palette, the shape and child helpers, the looks close-ups share
    artlib/text.py    how much room a text takes as the game draws it
    artlib/pictures.py  small pictures of things for item tiles, and the marks of the locks
    artlib/items.py   a level's items: lying in a view, in a slot, flying to the panel
    artlib/room.py    Room: a room's spot cards, state clips and use-target close-ups
    artlib/cards.py   spots whose own frames are their room views, and the item-use close-up
                      they open on
    artlib/dials.py   the dial lock of 2 to 5 dials and its card
    artlib/windows.py  the inspection windows' panel and lines, the tin box and the envelope
    artlib/level.py   the level clip Level<n>Clip with the chrome every level places, the
                      inventory panel, the inspection windows' container
    artlib/placeholder.py  the placeholder scenes and windows of a level not built yet
    artlib/write.py   writing the files, the --out option

tools/art/level<n>/ holds level n's scripts, each with a build(out) that writes its files;
tools/art/build.py runs them all. Scripts are run from the repository root:

    python3 tools/art/build.py [--out DIR]
    python3 tools/art/level1/scene1.py [--out DIR]

`from artlib import *` gives all of it.
"""

from .shapes import *  # noqa: F401,F403
from .text import *  # noqa: F401,F403
from .pictures import *  # noqa: F401,F403
from . import tool_pictures  # noqa: F401  (its pictures join PICTURES)
from .items import *  # noqa: F401,F403
from .room import *  # noqa: F401,F403
from .cards import *  # noqa: F401,F403
from .dials import *  # noqa: F401,F403
from .windows import *  # noqa: F401,F403
from .level import *  # noqa: F401,F403
from .placeholder import *  # noqa: F401,F403
from .write import ASSETS, main, out_dir, write_art  # noqa: F401

# What a star import gives: the helpers, not the submodules they live in.
__all__ = [_name for _name, _value in list(globals().items())
           if not _name.startswith("_") and type(_value) is not type(shapes)]  # noqa: F405

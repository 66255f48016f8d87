"""A level's items: how each lies in a view, its inventory slot and the icon that flies to the
panel when it is picked up.

`items` tables map an item's number to (name, colour, picture) or (name, colour, picture,
label): its colour and its picture (a key of pictures.PICTURES) make its tile, its name (or the
label, where the name wants a break of its own, "Screw-\\ndriver") is written across the tile's
foot, as large as it fits. `level` is the level's symbol prefix ("Level1"); the symbols made here
are <level>Item<n>, <level>SlotIcon<n>, <level>Slot<n> and <level>Flying.
"""

from .pictures import picture
from .shapes import INK, PAPER, SHADOW, child, clip, rect
from .text import fitting_size

ITEM_W, ITEM_H = 70, 70      # lying in a view
ICON_W, ICON_H = 64, 63      # in a slot, 8 units in from the slot's face
LABEL_SIZES = (13, 9)        # the largest and the smallest size of a tile's name


def _entry(items, n):
    entry = items[n]
    name, colour, kind = entry[:3]
    label = entry[3] if len(entry) > 3 else name
    return name, colour, kind, label


def luminance(colour):
    """The relative luminance of "#rrggbb", 0 (black) to 1 (white)."""
    def channel(hex2):
        c = int(hex2, 16) / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(colour[i:i + 2]) for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ink_on(colour):
    """The tone that stands out on `colour`: dark ink on a light colour, paper on a dark one."""
    return INK if luminance(colour) > 0.3 else PAPER


def tile_shapes(items, n, w, h, border):
    """Item n's tile, w x h: its colour, its picture in a contrasting tone and its name in dark
    ink on a light band across its foot."""
    _, colour, kind, label = _entry(items, n)
    band_h = round(h * 0.41)
    band_y = h - band_h - 3
    label_box = (4, band_y, w - 8, band_h)
    return [
        rect(0, 0, w, h, fill=colour, stroke=PAPER, width=border, radius=9),
    ] + picture(kind, (6, 4, w - 12, band_y - 6), ink_on(colour), colour) + [
        rect(3, band_y, w - 6, band_h, fill=PAPER, radius=5),
        {"caption": label, "box": list(label_box),
         "size": fitting_size(label, label_box, *LABEL_SIZES, bold=True), "color": INK,
         "bold": True},
    ]


def item_child(level, n, x, y, scale=None, frames=None):
    """Item n lying in a view, as `obj<n>_0`."""
    return child("%sItem%d" % (level, n), "obj%d_0" % n, x=x, y=y, scale=scale, frames=frames)


class LevelItems:
    """The items table of `level`, with the helpers its scripts use to place and describe
    them."""

    def __init__(self, level, items):
        self.level = level
        self.items = items

    def at(self, n, x, y, scale=None, frames=None):
        """Item n lying in a view, as `obj<n>_0`."""
        return item_child(self.level, n, x, y, scale=scale, frames=frames)

    def name(self, n):
        return self.items[n][0]

    def colour(self, n):
        return self.items[n][1]


def item_clip(items, n):
    return clip(shapes=[rect(0, 3, ITEM_W, ITEM_H, fill=SHADOW, radius=10)]
                + tile_shapes(items, n, ITEM_W, ITEM_H, 3))


def slot_clip(level, n):
    """Item n's inventory slot: frame 1 normal, frame 2 selected."""
    return clip(frames=2, children=[
        child("SlotFace", frames=1),
        child("SlotFaceSelected", frames=2),
        child("%sSlotIcon%d" % (level, n), x=8, y=6),
    ])


def plain_slot_clip():
    """The slot of an id no item ever fills: the bare face, so that the strip still holds one
    slot per id."""
    return clip(frames=2, children=[child("SlotFace", frames=1),
                                    child("SlotFaceSelected", frames=2)])


def slot_icon_clip(items, n):
    return clip(shapes=tile_shapes(items, n, ICON_W, ICON_H, 2))


def flying_clip(level, items):
    """The pick-up's flying icon: on frame n, item n's tile centred on (0, 0)."""
    return clip(frames=max(items), children=[
        child("%sItem%d" % (level, n), x=-ITEM_W // 2, y=-ITEM_H // 2, frames=n)
        for n in items])


def item_clips(level, items, plain_slots=()):
    """Every clip of a level's items, in the order its items file lists them, then the plain
    slots of the ids in `plain_slots`, which no item fills."""
    clips = {}
    for n in items:
        clips["%sItem%d" % (level, n)] = item_clip(items, n)
    for n in items:
        clips["%sSlotIcon%d" % (level, n)] = slot_icon_clip(items, n)
        clips["%sSlot%d" % (level, n)] = slot_clip(level, n)
    clips[level + "Flying"] = flying_clip(level, items)
    for n in plain_slots:
        clips["%sSlot%d" % (level, n)] = plain_slot_clip()
    return clips

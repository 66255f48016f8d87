"""A level's items: how each lies in a view, its inventory slot and the icon that flies to the
panel when it is picked up.

`items` tables map an item's number to (name, colour). Names are short: they are captioned in an
80-unit slot. `level` is the level's symbol prefix ("Level1"); the symbols made here are
<level>Item<n>, <level>SlotIcon<n>, <level>Slot<n> and <level>Flying.
"""

from .shapes import INK, MUTED, PAPER, SHADOW, caption, child, clip, ellipse, rect, text_field


def item_child(level, n, x, y, scale=None, frames=None):
    """Item n lying in a view, as `obj<n>_0`."""
    return child("%sItem%d" % (level, n), "obj%d_0" % n, x=x, y=y, scale=scale, frames=frames)


def item_icon_shapes(items, n, w=70, h=70):
    """An item lying somewhere: a tile in the item's colour with its name under a glint."""
    name, colour = items[n]
    return [
        rect(0, 3, w, h, fill=SHADOW, radius=10),
        rect(0, 0, w, h, fill=colour, stroke=PAPER, width=3, radius=10),
        ellipse(w - 18, 6, 10, 10, fill="#ffffffaa"),
        caption(name, (2, 0, w - 4, h), size=13 if len(name) > 8 else 15, color=INK, bold=True),
    ]


def slot_clip(level, n):
    """Item n's inventory slot: frame 1 normal, frame 2 selected."""
    return clip(frames=2, children=[
        child("SlotFace", frames=1),
        child("SlotFaceSelected", frames=2),
        child("%sSlotIcon%d" % (level, n), x=8, y=6),
        text_field("stxt", str(n), 56, 2, 22, 18, size=12, color=MUTED, align="right"),
    ])


def slot_icon_clip(items, n):
    name, colour = items[n]
    return clip(shapes=[
        rect(0, 0, 64, 63, fill=colour, stroke=PAPER, width=2, radius=8),
        caption(name, (1, 0, 62, 63), size=12 if len(name) > 8 else 14, color=INK, bold=True),
    ])


def flying_clip(items):
    """The pick-up's flying icon, one frame per item, drawn round its (0, 0)."""
    shapes = [ellipse(-34, -30, 68, 68, fill=SHADOW)]
    for n, (name, colour) in items.items():
        shapes += [
            ellipse(-34, -34, 68, 68, fill=colour, stroke=PAPER, width=3, frames=n),
            caption(name, (-34, -34, 68, 68), size=12, color=INK, bold=True, frames=n),
        ]
    return clip(frames=len(items), shapes=shapes)


def item_clips(level, items):
    """Every clip of a level's items, in the order its items file lists them."""
    clips = {}
    for n in items:
        clips["%sItem%d" % (level, n)] = clip(shapes=item_icon_shapes(items, n))
    for n in items:
        clips["%sSlotIcon%d" % (level, n)] = slot_icon_clip(items, n)
        clips["%sSlot%d" % (level, n)] = slot_clip(level, n)
    clips[level + "Flying"] = flying_clip(items)
    return clips

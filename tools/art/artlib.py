"""Small helpers for writing the game's art files (assets/*.json, see assets/FORMAT.md).

The art is data: these scripts only make writing it less repetitive. Each script under tools/art
writes one or more files of assets/ and is run from the repository root:

    python3 tools/art/level1_scene1.py

Coordinates are those of FORMAT.md: a close-up fills the scene area, 870 x 560 units, whose
top left is (90, 0) on the stage.
"""

import json
import os

# The game's palette.
INK = "#1e2733"        # darkest text, on light panels
NIGHT = "#151c26"
SLATE = "#2d3a4a"
STEEL = "#3a4a5e"
PAPER = "#f3efe6"      # light text, light panels
MUTED = "#b3bccb"
GREY = "#4b5563"
TEAL = "#2b7a74"       # buttons
MINT = "#9fd3cc"       # outlines of things that answer taps
GOLD = "#e6b85c"       # items
AMBER = "#ffd84a"      # highlight
RED = "#c8553d"
GREEN = "#5b9e5a"
BLUE = "#4a7bc8"
SHADOW = "#00000059"
WOOD = "#8a6240"       # furniture
WOOD_DARK = "#5e4129"
BRASS = "#c9a45a"      # fittings
LIGHT = "#fff2a8"      # lamplight

SCENE_W, SCENE_H = 870, 560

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


def _common(d, fill=None, stroke=None, width=None, frames=None):
    if fill is not None:
        d["fill"] = fill
    if stroke is not None:
        d["stroke"] = stroke
    if width is not None:
        d["strokeWidth"] = width
    if frames is not None:
        d["frames"] = frames
    return d


def rect(x, y, w, h, fill=None, stroke=None, width=None, radius=None, frames=None):
    d = {"rect": [x, y, w, h]}
    if radius:
        d["radius"] = radius
    return _common(d, fill, stroke, width, frames)


def ellipse(x, y, w, h, fill=None, stroke=None, width=None, frames=None):
    return _common({"ellipse": [x, y, w, h]}, fill, stroke, width, frames)


def wall(x, y, w, h, thickness, fill=None, stroke=None, width=None, frames=None):
    """The shape kind `frame`: a rectangle's wall with an empty inside."""
    return _common({"frame": [x, y, w, h], "thickness": thickness}, fill, stroke, width, frames)


def polygon(points, fill=None, stroke=None, width=None, frames=None):
    return _common({"polygon": [list(p) for p in points]}, fill, stroke, width, frames)


def caption(text, box, size=16, color=INK, bold=False, align=None, frames=None):
    d = {"caption": text, "box": list(box), "size": size, "color": color}
    if bold:
        d["bold"] = True
    if align:
        d["align"] = align
    if frames is not None:
        d["frames"] = frames
    return d


def hit_area(x, y, w, h, frames=None):
    """An invisible shape that takes taps."""
    d = {"rect": [x, y, w, h]}
    if frames is not None:
        d["frames"] = frames
    return d


def child(clip, name=None, x=0, y=0, frames=None, visible=None, props=None, scale=None,
          rotation=None):
    d = {}
    if name:
        d["name"] = name
    d["clip"] = clip
    if frames is not None:
        d["frames"] = frames
    if x:
        d["x"] = x
    if y:
        d["y"] = y
    if rotation:
        d["rotation"] = rotation
    if scale is not None:
        d["scale"] = scale
    if visible is False:
        d["visible"] = False
    if props:
        d["props"] = props
    return d


def text_field(name, value, x, y, w, h, size=16, color=INK, align=None, bold=False, frames=None):
    t = {"value": value, "w": w, "h": h, "size": size, "color": color}
    if align:
        t["align"] = align
    if bold:
        t["bold"] = True
    d = {"name": name, "text": t, "x": x, "y": y}
    if frames is not None:
        d["frames"] = frames
    return d


def clip(frames=1, labels=None, shapes=None, children=None, autoplay=False, loop=False):
    d = {}
    if frames != 1:
        d["frames"] = frames
    if labels:
        d["labels"] = labels
    if autoplay:
        d["autoplay"] = True
    if loop:
        d["loop"] = True
    if shapes:
        d["shapes"] = shapes
    if children:
        d["children"] = children
    return d


def labels_at(*pairs):
    """labels_at(("a1", 1), ("a2", 2)) -> {"a1": 1, "a2": 2}"""
    return {name: frame for name, frame in pairs}


# ---- common looks ----------------------------------------------------------------------------

def button_shapes(w, h, text, size=20, fill=TEAL, frames=None):
    """A raised button with its caption."""
    return [
        rect(0, 4, w, h, fill=SHADOW, radius=12, frames=frames),
        rect(0, 0, w, h, fill=fill, stroke=MINT, width=2, radius=12, frames=frames),
        caption(text, (0, 0, w, h), size=size, color=PAPER, bold=True, frames=frames),
    ]


def closeup_backdrop(title, hint=None, fill=SLATE, frames=None):
    """The full scene area of a close-up: a panel, a title at the top and a hint line under it."""
    s = [
        rect(0, 0, SCENE_W, SCENE_H, fill=fill, frames=frames),
        wall(12, 12, SCENE_W - 24, SCENE_H - 24, 3, fill=MINT, frames=frames),
        caption(title, (0, 24, SCENE_W, 44), size=30, color=PAPER, bold=True, frames=frames),
    ]
    if hint:
        s.append(caption(hint, (0, 66, SCENE_W, 30), size=20, color=MUTED, frames=frames))
    return s


def spot_shapes(title, w=170, h=110, glyph=True):
    """The look of a zoom spot in a scene view (frame 1): a framed card with a magnifier."""
    s = [
        rect(0, 4, w, h, fill=SHADOW, radius=14, frames=1),
        rect(0, 0, w, h, fill="#ffffff1f", stroke=MINT, width=2, radius=14, frames=1),
    ]
    if glyph:
        cx = w / 2
        s += [
            ellipse(cx - 14, 12, 24, 24, stroke=PAPER, width=3, frames=1),
            polygon([(cx + 4, 33), (cx + 8, 29), (cx + 17, 38), (cx + 13, 42)], fill=PAPER,
                    frames=1),
        ]
    s.append(caption(title, (0, h - 58, w, 52), size=20, color=PAPER, bold=True, frames=1))
    return s


def item_icon_shapes(n, items=LEVEL1_ITEMS, w=70, h=70):
    """An item lying somewhere: a tile in the item's colour with its name under a glint."""
    name, colour = items[n]
    return [
        rect(0, 3, w, h, fill=SHADOW, radius=10),
        rect(0, 0, w, h, fill=colour, stroke=PAPER, width=3, radius=10),
        ellipse(w - 18, 6, 10, 10, fill="#ffffffaa"),
        caption(name, (2, 0, w - 4, h), size=13 if len(name) > 8 else 15, color=INK, bold=True),
    ]


def target_shapes(w, h, wants, frames=None):
    """A use target: a dashed-looking outline and what fits there."""
    return [
        rect(0, 0, w, h, fill="#ffffff14", stroke=AMBER, width=3, radius=8, frames=frames),
        caption("Use: " + wants, (0, h + 4, w, 24), size=16, color=AMBER, bold=True,
                frames=frames),
    ]


def dial_clip(positions, wrap, size=40, w=64, h=84):
    """A dial of a code lock: frame f shows the digit f for f = 1..positions; the wrap frame
    (never left on screen) shows 1 again."""
    shapes = [
        rect(0, 3, w, h, fill=SHADOW, radius=10),
        rect(0, 0, w, h, fill=PAPER, stroke=MINT, width=3, radius=10),
        polygon([(w / 2 - 8, 10), (w / 2 + 8, 10), (w / 2, 2)], fill=GREY),
    ]
    for f in range(1, wrap + 1):
        digit = f if f <= positions else 1
        shapes.append(caption(str(digit), (0, 8, w, h - 8), size=size, color=INK, bold=True,
                              frames=f))
    return clip(frames=wrap, shapes=shapes)


# ---- the pieces every room's close-ups are made of --------------------------------------------

def steps(first, last):
    """(frame, 0..1) for each frame of an animation from `first` to `last`."""
    n = max(last - first, 1)
    return [(f, (f - first) / n) for f in range(first, last + 1)]


def item_child(n, x, y, scale=None, frames=None):
    """Item n lying in a view, as `obj<n>_0`."""
    return child("Level1Item%d" % n, "obj%d_0" % n, x=x, y=y, scale=scale, frames=frames)


def hint(text, frames, color=MUTED):
    """The line under a close-up's title, per state."""
    return caption(text, (24, 66, SCENE_W - 48, 30), size=20, color=color, frames=frames)


def button(text, w=180, h=56, size=20):
    return clip(shapes=button_shapes(w, h, text, size=size))


def target(w, h, wants, caption_w=None):
    """A use target; its caption may be wider than the target itself."""
    shapes = target_shapes(w, h, wants)
    if caption_w:
        shapes[1]["box"] = [w / 2 - caption_w / 2, h + 4, caption_w, 24]
    return clip(shapes=shapes)


def code(digits, box, size, color, frames=None):
    """A clue's digits, each in its own share of the box."""
    x, y, w, h = box
    cell = w / len(digits)
    return [caption(str(d), (round(x + i * cell), y, round(cell), h), size=size, color=color,
                    bold=True, frames=frames) for i, d in enumerate(digits)]


def spot_card(prefix, spots, k, body):
    """Spot k of a room: frame 1 its card in the room (with `body`, its state clip, where it has
    one), frame 2 the close-up `<prefix>CloseUp<k>`, placed so that it draws in room
    coordinates. `spots` maps k to (title, x, y, w, h)."""
    title, sx, sy, w, h = spots[k]
    children = list(body)
    children.append(child("%sCloseUp%d" % (prefix, k), "m%d_1" % k, x=-sx, y=-sy, frames=2))
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)),
                shapes=spot_shapes(title, w, h, glyph=False), children=children)


# ---- writing ---------------------------------------------------------------------------------

def _dump(value, indent):
    """JSON as the art files are written: a clip's keys one per line, each shape or child on
    one line."""
    pad = "  " * indent
    if isinstance(value, dict) and value and indent <= 2:
        items = [f'{pad}  {json.dumps(k)}: {_dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list) and value and indent <= 3 and all(
            isinstance(v, dict) for v in value):
        items = [f"{pad}  {json.dumps(v, separators=(', ', ': '))}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, separators=(", ", ": "))


def write_art(path, clips, root=None):
    doc = {}
    if root:
        doc["root"] = root
    doc["clips"] = clips
    text = _dump(doc, 0) + "\n"
    json.loads(text)  # never write a file the loader cannot parse
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        f.write(text)
    os.replace(tmp, path)

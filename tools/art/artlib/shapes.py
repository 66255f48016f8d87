"""The palette, the shape and child helpers, and the looks every close-up shares.

Coordinates are those of assets/FORMAT.md: a close-up fills the scene area, 870 x 560 units,
whose top left is (90, 0) on the stage.
"""

import math

from .text import text_width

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
IRON = "#56606e"       # locks, grates, pipes
INSIDE = "#10151d"     # the dark inside of whatever opens
DUSK = "#263241"       # the inventory panel's ends, placeholder close-ups

STAGE_W, STAGE_H = 960, 640
SCENE_W, SCENE_H = 870, 560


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
    d = {"name": name, "text": t}
    if frames is not None:
        d["frames"] = frames
    d["x"] = x
    d["y"] = y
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


def on_frames(shapes, frames):
    """Copies of the shapes, each drawn on `frames` whatever it was drawn on before."""
    out = []
    for s in shapes:
        s = dict(s)
        s["frames"] = frames
        out.append(s)
    return out


def labels_at(*pairs):
    """labels_at(("a1", 1), ("a2", 2)) -> {"a1": 1, "a2": 2}"""
    return {name: frame for name, frame in pairs}


def span(first, last):
    """The frame span first..last, written as one frame when it is one."""
    return first if first == last else [first, last]


def whole(v):
    """A computed coordinate as the files write it: 155, not 155.0."""
    return int(v) if isinstance(v, float) and v.is_integer() else v


def steps(first, last):
    """(frame, 0..1) for each frame of an animation from `first` to `last`."""
    n = max(last - first, 1)
    return [(f, (f - first) / n) for f in range(first, last + 1)]


# ---- common looks ----------------------------------------------------------------------------

def button_shapes(w, h, text, size=20, fill=TEAL, frames=None):
    """A raised button with its caption."""
    return [
        rect(0, 4, w, h, fill=SHADOW, radius=12, frames=frames),
        rect(0, 0, w, h, fill=fill, stroke=MINT, width=2, radius=12, frames=frames),
        caption(text, (0, 0, w, h), size=size, color=PAPER, bold=True, frames=frames),
    ]


def button(text, w=180, h=56, size=20):
    return clip(shapes=button_shapes(w, h, text, size=size))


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


def hint(text, frames, color=MUTED):
    """The line under a close-up's title, per state."""
    return caption(text, (24, 66, SCENE_W - 48, 30), size=20, color=color, frames=frames)


def note(text, y=452, frames=None, color=PAPER, size=22):
    """A bold line across a close-up, such as what just happened."""
    return caption(text, (40, y, SCENE_W - 80, 36), size=size, color=color, bold=True,
                   frames=frames)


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


def use_caption(wants, cx, y, frames=None):
    """What fits a use target, "Use: <item>", on one line centred on cx, on a dark backing that
    keeps it legible on whatever the target stands on."""
    text = "Use: " + wants
    w = math.ceil(text_width(text, 16, bold=True)) + 12
    x = round(cx - w / 2)
    return [
        rect(x, y, w, 26, fill="#151c26d9", radius=8, frames=frames),
        caption(text, (x, y, w, 26), size=16, color=AMBER, bold=True, frames=frames),
    ]


def target_shapes(w, h, wants, frames=None):
    """A use target: a dashed-looking outline and, under it, what fits there (however narrow
    the target)."""
    return [rect(0, 0, w, h, fill="#ffffff14", stroke=AMBER, width=3, radius=8,
                 frames=frames)] + use_caption(wants, w / 2, h + 4, frames)


def target(w, h, wants):
    return clip(shapes=target_shapes(w, h, wants))


def code(digits, box, size, color, frames=None):
    """A clue's digits, each in its own share of the box."""
    x, y, w, h = box
    cell = w / len(digits)
    return [caption(str(d), (round(x + i * cell), y, round(cell), h), size=size, color=color,
                    bold=True, frames=frames) for i, d in enumerate(digits)]


def window_backdrop(frames=None):
    """The paper panel an inspection window is drawn on, in room coordinates."""
    return [
        rect(95, 36, 680, 500, fill=SHADOW, radius=22, frames=frames),
        rect(95, 30, 680, 500, fill=PAPER, stroke=MINT, width=3, radius=22, frames=frames),
    ]

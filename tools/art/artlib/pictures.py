"""Small pictures of things, for item tiles and the marks that pair a lock with its clue.

A picture is drawn in a box of PICTURE_W x PICTURE_H units in two tones: `ink`, the thing, and
`hole`, what shows through it (the tile's own colour); fit() scales it into any box. Each is a
silhouette a player can name at a glance, so that two items of one colour still differ.

Marks are the signs a dial lock and its clue share: a shape in the lock's colour on a light
badge, the same on the lock, its card in the room and the clue.
"""

import math

from .shapes import PAPER, ellipse, polygon, rect

PICTURE_W, PICTURE_H = 48, 32


def _key(ink, hole, square=False):
    bow = (rect(2, 7, 18, 18, fill=ink, radius=3) if square
           else ellipse(2, 7, 18, 18, fill=ink))
    return [bow, ellipse(7, 12, 8, 8, fill=hole), rect(18, 13, 26, 6, fill=ink),
            rect(34, 19, 4, 7, fill=ink), rect(41, 19, 4, 9, fill=ink)]


def _film(ink, hole):
    s = [ellipse(2, 2, 28, 28, fill=ink), ellipse(13, 13, 6, 6, fill=hole),
         rect(16, 22, 30, 8, fill=ink)]
    s += [ellipse(x, y, 6, 6, fill=hole) for x, y in ((13, 5), (13, 21), (5, 13), (21, 13))]
    s += [rect(22 + 6 * i, 24, 3, 4, fill=hole) for i in range(4)]
    return s


def _block(ink, hole):
    return [polygon([(10, 10), (20, 3), (42, 3), (42, 21), (32, 29), (10, 29)], fill=ink),
            polygon([(32, 10), (42, 3), (42, 5), (32, 12)], fill=hole),
            rect(30, 10, 2, 19, fill=hole), rect(10, 10, 22, 2, fill=hole)]


def _battery(ink, hole):
    return [rect(4, 7, 36, 18, fill=ink, radius=3), rect(40, 12, 5, 8, fill=ink, radius=1),
            rect(29, 15, 8, 2, fill=hole), rect(32, 12, 2, 8, fill=hole),
            rect(9, 15, 8, 2, fill=hole)]


def _crank(ink, hole):
    return [rect(2, 6, 18, 5, fill=ink, radius=2), rect(16, 6, 6, 21, fill=ink),
            rect(16, 22, 22, 5, fill=ink), rect(34, 16, 11, 15, fill=ink, radius=4)]


def _crowbar(ink, hole):
    return [polygon([(4, 27), (34, 5), (38, 10), (8, 32)], fill=ink),
            polygon([(34, 5), (40, 1), (47, 3), (47, 10), (42, 7), (38, 10)], fill=ink),
            polygon([(4, 27), (0, 24), (1, 30), (8, 32)], fill=ink)]


def _scissors(ink, hole):
    return [polygon([(14, 20), (44, 3), (46, 5), (18, 24)], fill=ink),
            polygon([(14, 12), (44, 29), (46, 27), (18, 8)], fill=ink),
            ellipse(2, 2, 14, 12, fill=ink), ellipse(5, 5, 8, 6, fill=hole),
            ellipse(2, 18, 14, 12, fill=ink), ellipse(5, 21, 8, 6, fill=hole)]


def _envelope(ink, hole):
    return [rect(4, 5, 40, 24, fill=ink, radius=2),
            polygon([(6, 7), (24, 19), (42, 7), (42, 10), (24, 22), (6, 10)], fill=hole)]


def _fuse(ink, hole):
    return [rect(4, 9, 8, 14, fill=ink, radius=2), rect(36, 9, 8, 14, fill=ink, radius=2),
            rect(12, 11, 24, 10, fill=ink), rect(14, 15, 20, 2, fill=hole)]


def _magnet(ink, hole):
    return [rect(6, 2, 12, 28, fill=ink, radius=3), rect(30, 2, 12, 28, fill=ink, radius=3),
            rect(6, 19, 36, 11, fill=ink, radius=5), rect(6, 8, 12, 2, fill=hole),
            rect(30, 8, 12, 2, fill=hole)]


def _gear(ink, hole):
    points = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 15 if i % 2 == 0 else 11
        points.append((round(24 + r * math.cos(a), 1), round(16 + r * math.sin(a), 1)))
    return [polygon(points, fill=ink), ellipse(19, 11, 10, 10, fill=hole)]


def _screwdriver(ink, hole):
    return [rect(2, 10, 18, 12, fill=ink, radius=4), rect(6, 13, 10, 2, fill=hole),
            rect(6, 17, 10, 2, fill=hole), rect(20, 14, 20, 4, fill=ink),
            polygon([(40, 13), (46, 15), (46, 17), (40, 19)], fill=ink)]


def _lever(ink, hole):
    return [rect(8, 26, 32, 5, fill=ink, radius=2),
            polygon([(22, 27), (36, 7), (39, 9), (26, 28)], fill=ink),
            ellipse(32, 1, 11, 11, fill=ink)]


def _note(ink, hole):
    return [polygon([(10, 2), (32, 2), (38, 8), (38, 30), (10, 30)], fill=ink),
            polygon([(32, 2), (32, 8), (38, 8)], fill=hole)] + \
        [rect(14, 11 + 5 * i, 20 - (6 if i == 3 else 0), 2, fill=hole) for i in range(4)]


def _knob(ink, hole):
    return [ellipse(12, 2, 24, 20, fill=ink), ellipse(18, 6, 6, 5, fill=hole),
            rect(20, 20, 8, 8, fill=ink), rect(14, 27, 20, 4, fill=ink, radius=2)]


def _hook(ink, hole):
    return [rect(22, 2, 5, 17, fill=ink), ellipse(19, 0, 11, 6, fill=ink),
            ellipse(10, 11, 22, 20, fill=ink), ellipse(15, 14, 12, 12, fill=hole),
            rect(8, 9, 12, 11, fill=hole), polygon([(10, 20), (14, 14), (15, 21)], fill=ink)]


def _zip_pull(ink, hole):
    return [rect(20, 1, 8, 8, fill=ink, radius=2), polygon([(17, 8), (31, 8), (34, 30),
                                                             (14, 30)], fill=ink),
            ellipse(20, 20, 8, 6, fill=hole)]


def _switch(ink, hole):
    return [rect(12, 2, 24, 28, fill=ink, radius=4), rect(19, 7, 10, 18, fill=hole, radius=3),
            rect(20, 8, 8, 9, fill=ink, radius=2)]


def _slide(ink, hole):
    return [rect(11, 2, 26, 28, fill=ink, radius=2), rect(16, 8, 16, 14, fill=hole),
            polygon([(16, 22), (22, 14), (26, 18), (28, 16), (32, 22)], fill=ink)]


def _tin(ink, hole):
    return [rect(4, 11, 40, 19, fill=ink, radius=3), rect(2, 5, 44, 7, fill=ink, radius=2),
            rect(4, 14, 40, 2, fill=hole), ellipse(21, 19, 6, 6, fill=hole)]


def _bulb(ink, hole):
    return [ellipse(13, 1, 22, 20, fill=ink), rect(18, 17, 12, 4, fill=ink),
            rect(19, 21, 10, 8, fill=ink, radius=2), rect(19, 23, 10, 1, fill=hole),
            rect(19, 26, 10, 1, fill=hole), polygon([(19, 7), (22, 13), (24, 8), (26, 13),
                                                     (29, 7)], stroke=hole, width=1.5)]


def _coin(ink, hole):
    return [ellipse(10, 1, 28, 28, fill=ink), ellipse(14, 5, 20, 20, stroke=hole, width=2),
            rect(22, 9, 4, 12, fill=hole)]


def _cable(ink, hole):
    return [ellipse(4, 4, 26, 24, stroke=ink, width=4), ellipse(12, 9, 14, 14, stroke=ink,
                                                                 width=3),
            rect(28, 14, 10, 4, fill=ink), rect(36, 10, 8, 12, fill=ink, radius=2),
            rect(44, 12, 3, 2, fill=ink), rect(44, 18, 3, 2, fill=ink)]


def _key_card(ink, hole):
    return [rect(4, 4, 40, 25, fill=ink, radius=4), rect(4, 9, 40, 5, fill=hole),
            rect(9, 18, 9, 7, fill=hole, radius=1)]


def _square_key(ink, hole):
    return _key(ink, hole, square=True)


PICTURES = {
    "key": _key, "door key": _square_key, "film": _film, "block": _block,
    "battery": _battery, "crank": _crank, "crowbar": _crowbar, "scissors": _scissors,
    "envelope": _envelope, "fuse": _fuse, "magnet": _magnet, "gear": _gear,
    "screwdriver": _screwdriver, "lever": _lever, "note": _note, "knob": _knob, "hook": _hook,
    "zip pull": _zip_pull, "switch": _switch, "slide": _slide, "tin": _tin, "bulb": _bulb,
    "coin": _coin, "cable": _cable, "key card": _key_card,
}


def _purse(ink, hole):
    return [rect(6, 10, 36, 20, fill=ink, radius=6), rect(8, 6, 32, 8, fill=ink, radius=4),
            ellipse(17, 1, 6, 6, fill=ink), ellipse(25, 1, 6, 6, fill=ink),
            rect(8, 17, 32, 2, fill=hole), ellipse(21, 21, 6, 6, fill=hole)]


PICTURES["purse"] = _purse


def _scaled(s, k, dx, dy):
    s = dict(s)
    for kind in ("rect", "ellipse", "frame"):
        if kind in s:
            x, y, w, h = s[kind]
            s[kind] = [_round(dx + x * k), _round(dy + y * k), _round(w * k), _round(h * k)]
    if "polygon" in s:
        s["polygon"] = [[_round(dx + x * k), _round(dy + y * k)] for x, y in s["polygon"]]
    for key in ("radius", "strokeWidth", "thickness"):
        if key in s:
            s[key] = _round(s[key] * k)
    return s


def _round(v):
    v = round(v, 1)
    return int(v) if float(v).is_integer() else v


def fit(shapes, box):
    """Shapes drawn in the PICTURE_W x PICTURE_H box, scaled to fit `box` and centred in it."""
    x, y, w, h = box
    k = min(w / PICTURE_W, h / PICTURE_H)
    dx, dy = x + (w - PICTURE_W * k) / 2, y + (h - PICTURE_H * k) / 2
    return [_scaled(s, k, dx, dy) for s in shapes]


def picture(kind, box, ink, hole):
    """The picture `kind` (a key of PICTURES) in `box`."""
    if kind not in PICTURES:
        raise ValueError("no picture %r; there are: %s" % (kind, ", ".join(sorted(PICTURES))))
    return fit(PICTURES[kind](ink, hole), box)


# ---- marks -----------------------------------------------------------------------------------

def _star(cx, cy, r):
    points = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        points.append((round(cx + rr * math.cos(a), 1), round(cy + rr * math.sin(a), 1)))
    return points


MARKS = {
    "triangle": lambda x, y, s: [(x + s / 2, y + s * 0.08), (x + s * 0.95, y + s * 0.9),
                                 (x + s * 0.05, y + s * 0.9)],
    "diamond": lambda x, y, s: [(x + s / 2, y), (x + s, y + s / 2), (x + s / 2, y + s),
                                (x, y + s / 2)],
    "square": lambda x, y, s: [(x + s * 0.1, y + s * 0.1), (x + s * 0.9, y + s * 0.1),
                               (x + s * 0.9, y + s * 0.9), (x + s * 0.1, y + s * 0.9)],
    "star": lambda x, y, s: _star(x + s / 2, y + s * 0.54, s * 0.52),
}


def mark_shapes(mark, x, y, size, frames=None):
    """A lock's mark, (kind, colour, words), on its light badge of `size` with its top left at
    (x, y): the sign a lock and its clue share."""
    kind, colour = mark[:2]
    if kind not in MARKS:
        raise ValueError("no mark %r; there are: %s" % (kind, ", ".join(sorted(MARKS))))
    inner = size * 0.62
    off = (size - inner) / 2
    points = [(_round(px), _round(py)) for px, py in MARKS[kind](x + off, y + off, inner)]
    return [ellipse(x, y, size, size, fill=PAPER, stroke=colour, width=max(2, size // 12),
                    frames=frames),
            polygon(points, fill=colour, frames=frames)]

"""More pictures for item tiles, drawn as pictures.py draws its own (48 x 32 units, `ink` the
thing, `hole` what shows through it): tools and odds and ends of a workshop and a garden. They
join pictures.PICTURES when this module is imported, which artlib's own import does.
"""

from .pictures import PICTURES
from .shapes import ellipse, polygon, rect


def _hammer(ink, hole):
    return [rect(4, 3, 22, 10, fill=ink, radius=2), rect(13, 12, 5, 19, fill=ink, radius=2),
            rect(26, 5, 6, 6, fill=ink)]


def _rag(ink, hole):
    return [polygon([(4, 8), (20, 3), (44, 6), (40, 18), (44, 29), (22, 26), (6, 30), (9, 18)],
                    fill=ink),
            rect(12, 12, 22, 2, fill=hole), rect(14, 19, 18, 2, fill=hole)]


def _oil_can(ink, hole):
    return [rect(4, 12, 22, 18, fill=ink, radius=3), rect(10, 7, 10, 6, fill=ink),
            polygon([(24, 16), (44, 4), (46, 7), (26, 21)], fill=ink),
            ellipse(9, 17, 12, 8, fill=hole)]


def _wheel(ink, hole):
    return [ellipse(10, 2, 28, 28, fill=ink), ellipse(16, 8, 16, 16, fill=hole),
            ellipse(21, 13, 6, 6, fill=ink)]


def _torch(ink, hole):
    return [rect(2, 11, 28, 10, fill=ink, radius=3),
            polygon([(30, 8), (38, 4), (38, 28), (30, 24)], fill=ink),
            polygon([(40, 7), (47, 2), (47, 30), (40, 25)], fill=ink),
            rect(12, 14, 6, 4, fill=hole)]


def _seeds(ink, hole):
    return [polygon([(10, 6), (38, 6), (42, 30), (6, 30)], fill=ink),
            rect(10, 2, 28, 6, fill=ink, radius=2)] + \
        [ellipse(x, y, 5, 7, fill=hole) for x, y in ((16, 14), (24, 18), (31, 13), (20, 22))]


def _jar(ink, hole):
    return [rect(10, 2, 28, 7, fill=ink, radius=2), rect(8, 9, 32, 22, fill=ink, radius=6),
            rect(13, 14, 22, 10, fill=hole, radius=3)]


def _music_box(ink, hole):
    return [rect(4, 10, 40, 20, fill=ink, radius=3),
            polygon([(4, 10), (10, 3), (38, 3), (44, 10)], fill=ink),
            rect(8, 14, 32, 2, fill=hole), ellipse(20, 19, 8, 8, fill=hole),
            rect(44, 17, 4, 3, fill=ink)]


def _gem(ink, hole):
    return [polygon([(12, 4), (36, 4), (46, 13), (24, 31), (2, 13)], fill=ink),
            polygon([(12, 4), (24, 13), (36, 4)], fill=hole),
            rect(4, 12, 40, 2, fill=hole)]


def _magnifier(ink, hole):
    return [ellipse(4, 2, 24, 24, fill=ink), ellipse(8, 6, 16, 16, fill=hole),
            polygon([(24, 22), (28, 18), (46, 28), (43, 31)], fill=ink)]


def _pliers(ink, hole):
    return [polygon([(2, 14), (22, 10), (22, 14), (2, 17)], fill=ink),
            polygon([(2, 18), (22, 18), (22, 22), (2, 20)], fill=ink),
            ellipse(19, 10, 12, 12, fill=ink), ellipse(23, 14, 4, 4, fill=hole),
            polygon([(29, 12), (46, 3), (47, 7), (30, 16)], fill=ink),
            polygon([(29, 20), (46, 29), (47, 25), (30, 16)], fill=ink)]


def _spanner(ink, hole):
    return [polygon([(12, 20), (36, 8), (39, 13), (15, 25)], fill=ink),
            ellipse(2, 16, 16, 16, fill=ink), rect(4, 21, 7, 6, fill=hole),
            ellipse(32, 2, 15, 15, fill=ink), ellipse(36, 6, 7, 7, fill=hole)]


def _shovel(ink, hole):
    return [rect(2, 14, 26, 4, fill=ink), rect(0, 10, 4, 12, fill=ink, radius=2),
            polygon([(28, 8), (42, 6), (47, 16), (42, 26), (28, 24)], fill=ink),
            rect(33, 15, 8, 2, fill=hole)]


def _egg(ink, hole):
    return [ellipse(12, 1, 24, 30, fill=ink),
            polygon([(14, 14), (19, 18), (24, 13), (29, 18), (34, 14)], stroke=hole, width=2)]


# A picture of the same name drawn elsewhere first keeps its drawing.
for _name, _draw in {
    "hammer": _hammer, "rag": _rag, "oil can": _oil_can, "wheel": _wheel, "torch": _torch,
    "seeds": _seeds, "jar": _jar, "music box": _music_box, "gem": _gem,
    "magnifier": _magnifier, "pliers": _pliers, "spanner": _spanner, "shovel": _shovel,
    "egg": _egg,
}.items():
    PICTURES.setdefault(_name, _draw)

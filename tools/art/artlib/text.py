"""How much room a text takes as the game draws it: DejaVu Sans, regular or bold, broken at its
newlines and between words where a line is wider than its box (see platform/render/text.cpp).

The widths are the fonts' advance widths (in units of 1/2048 of the text size) for the printable
ASCII characters, read once from DejaVuSans.ttf and DejaVuSans-Bold.ttf. The font library places
glyphs on whole pixels, which makes a line up to about 2 % wider than its advances say, more at
small window sizes; so every width here is taken 4 % wider plus 2 units, and a line is never
measured narrower than the game draws it. Any other character counts as the widest ASCII one.
"""

import math

UNITS_PER_EM = 2048
# The fonts' ascent minus their descent, in the same units: one line's height.
LINE_UNITS = 1901 + 483
WIDTH_FACTOR, WIDTH_EXTRA = 1.04, 2
TEXT_FIELD_INSET = 2   # the gutter a text field keeps inside its box

# Advance widths of the characters 32 (space) to 126 (~).
REGULAR = (
    651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716,
    651, 739, 651, 690, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303,
    1303, 1303, 690, 690, 1716, 1716, 1716, 1087, 2048, 1401, 1405, 1430,
    1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,
    690, 799, 1716, 1024, 1024, 1255, 1300, 1126, 1300, 1260, 721, 1300,
    1298, 569, 569, 1186, 569, 1995, 1298, 1253, 1300, 1300, 842, 1067,
    803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716,
)

BOLD = (
    713, 934, 1067, 1716, 1425, 2052, 1786, 627, 936, 936, 1071, 1716,
    778, 850, 778, 748, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425,
    1425, 1425, 819, 819, 1716, 1716, 1716, 1188, 2048, 1585, 1561, 1503,
    1700, 1399, 1399, 1681, 1714, 762, 762, 1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,
    748, 936, 1716, 1024, 1024, 1382, 1466, 1214, 1466, 1389, 891, 1466,
    1458, 702, 702, 1362, 702, 2134, 1458, 1407, 1466, 1466, 1010, 1219,
    979, 1458, 1335, 1892, 1321, 1335, 1192, 1458, 748, 1458, 1716,
)


def _advance(ch, bold):
    table = BOLD if bold else REGULAR
    code = ord(ch)
    return table[code - 32] if 32 <= code <= 126 else max(table)


def text_width(text, size, bold=False):
    """The width of one line of `text` at `size`, in the units the text is sized in (at least
    as wide as the game draws it)."""
    if not text:
        return 0
    advances = sum(_advance(ch, bold) for ch in text)
    return advances * size / UNITS_PER_EM * WIDTH_FACTOR + WIDTH_EXTRA


def line_height(size):
    """The height of one line at `size`, and the distance from one line to the next."""
    return math.ceil(LINE_UNITS * size / UNITS_PER_EM) + 1


def text_lines(text, width, size, bold=False):
    """The lines `text` is drawn in within a box `width` wide: its own lines, each broken
    between words where it is wider than the box (a single word wider than the box stays on its
    line, wider than the box)."""
    lines = []
    for para in text.split("\n"):
        if para.endswith("\r"):
            para = para[:-1]
        if width <= 0 or text_width(para, size, bold) <= width:
            lines.append(para)
            continue
        line = None
        for word in para.split(" "):
            candidate = word if line is None else line + " " + word
            if line is not None and text_width(candidate, size, bold) > width:
                lines.append(line)
                line = word
            else:
                line = candidate
        lines.append(line or "")
    return lines


def text_extent(text, box, size, bold=False, align="center", top=False, inset=0):
    """Where the text's lines stand, (x, y, w, h), in the box's coordinates: centred as a block
    in the box (a caption) or from its top (`top`, a text field), each line aligned; and the
    lines themselves."""
    x, y, w, h = box
    left, right = x + inset, x + w - inset
    lines = text_lines(text, right - left, size, bold)
    widths = [text_width(line, size, bold) for line in lines]
    widest = max(widths) if widths else 0
    block = len(lines) * line_height(size)
    if align == "left":
        ex = left
    elif align == "right":
        ex = right - widest
    else:
        ex = (left + right - widest) / 2
    ey = y + inset if top else y + (h - block) / 2
    return (ex, ey, widest, block), lines


def fits(text, box, size, bold=False, inset=0):
    """Whether `text` fits its box: no line wider than it and, when it takes more than one
    line, no more lines than the box is tall for."""
    x, y, w, h = box
    lines = text_lines(text, w - 2 * inset, size, bold)
    if any(text_width(line, size, bold) > w - 2 * inset for line in lines):
        return False
    return len(lines) == 1 or len(lines) * line_height(size) <= h - 2 * inset


def fitting_size(text, box, largest, smallest=9, bold=False):
    """The largest size from `largest` down to `smallest` at which `text` fits `box`; an error
    if none does."""
    for size in range(largest, smallest - 1, -1):
        if fits(text, box, size, bold):
            return size
    raise ValueError("%r does not fit %s even at size %d" % (text, list(box), smallest))

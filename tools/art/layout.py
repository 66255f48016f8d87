"""Fails when the art draws where a player cannot read it: a text that does not fit its box, or
a level's art drawn over the stage's fixed controls.

    python3 tools/art/layout.py [--assets DIR]

DIR defaults to the repository's assets/; every .json file there is read, generated or
hand-written.

Texts: every caption, and every text field with the value its art gives it, laid out as the game
lays it out (see artlib/text.py, which never measures a line narrower than the game draws it): a
word wider than its box, or a text broken onto more lines than its box is tall for, is named.

Controls: in every level clip (a clip with the children DownBtn and PAN_MC), everything drawn on
the play frames is placed on the stage, whatever frame each clip may show, and whatever comes
within CLEARANCE units of one of these is named:

    the inventory column  what PAN_MC's own shapes cover
    the bar               what the LevelBar's own shapes cover
    the Down arrow        what DownBtn's own shapes cover; only a close-up (a spot m<k>'s frames
                          past its card's frame 1) is tested against it, as the arrow shows only
                          while a close-up is open, the room beneath hidden by the close-up

A backdrop may lie under the controls: a shape as wide as the scene area (the stage right of the
column) give or take BACKDROP_SLACK units, such as a floor, a wall or a close-up's panel. The
other controls and the clips meant to cover the stage (EXEMPT) are not tested.

Each finding names the file and line, the clip and its shape or child, and where it is drawn.
Exit status 1 when any is found. layout_test.py tries the check on art made to fail it, then runs
it on assets/.
"""

import argparse
import glob
import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import ASSETS  # noqa: E402
from artlib.text import TEXT_FIELD_INSET, fits, line_height, text_extent, text_lines, \
    text_width  # noqa: E402

CLEARANCE = 4
BACKDROP_SLACK = 48

BAR_SYMBOL = "LevelBar"
# The level clip's children that are controls themselves, the bar's parts among them.
CONTROLS = {"LeftBtn", "RightBtn", "UpBtn", "DownBtn", "CloseBtn", "PAN_MC", "sizetxt",
            "TimeTxt", "Scoretxt", "HINT_BTN", "MUTE_BTN", "HOME_BTN"}
# Drawn over the stage on purpose: the dialogs, the inspection window, the pick-up's icon
# flying into the inventory, the end-of-level clip.
EXEMPT = {"MuteMc", "HomeMc", "popUp", "watch_vid", "InWind", "called", "nMc"}

SPOT = re.compile(r"m[0-9]+")


# ---- the library -----------------------------------------------------------------------------

class Library:
    """Every clip of the folder: symbol -> (definition, file, line)."""

    def __init__(self, assets):
        self.clips = {}
        self.lines = {}
        for path in sorted(glob.glob(os.path.join(assets, "*.json"))):
            with open(path) as f:
                text = f.read()
            lines = text.splitlines()
            for symbol, definition in json.loads(text).get("clips", {}).items():
                self.clips[symbol] = (definition, path, self._line(lines, symbol))
                self.lines[symbol] = lines

    @staticmethod
    def _line(lines, symbol):
        key = '"%s": {' % symbol
        for i, line in enumerate(lines, start=1):
            if line.strip().startswith(key):
                return i
        return 1

    def where(self, symbol, part=None, index=None):
        """file:line of a clip, or of its shapes[index] / children[index] where the file puts
        each on a line of its own (as the art scripts write them)."""
        _, path, line = self.clips[symbol]
        if part is not None:
            lines = self.lines[symbol]
            for i in range(line, len(lines)):
                stripped = lines[i].strip()
                if stripped.startswith('"%s": [' % part):
                    at = i + 1 + index
                    if at < len(lines) and lines[at].strip().startswith("{"):
                        line = at + 1
                    break
                if stripped.startswith('"') and stripped.endswith(": {"):
                    break  # the next clip
        shown = os.path.relpath(path)
        return "%s:%d" % (path if shown.startswith("..") else shown, line)


# ---- texts -----------------------------------------------------------------------------------

def text_problem(text, box, size, bold, inset=0):
    """What is wrong with a text in its box, or None."""
    if not text or fits(text, box, size, bold, inset):
        return None
    w = box[2] - 2 * inset
    lines = text_lines(text, w, size, bold)
    widest = max(lines, key=lambda line: text_width(line, size, bold))
    if text_width(widest, size, bold) > w:
        return "%r is about %d wide, its box %s" % (widest, math.ceil(text_width(
            widest, size, bold)), _num(w))
    return "it takes %d lines of %d, its box is %s tall" % (len(lines), line_height(size),
                                                          _num(box[3] - 2 * inset))


def text_findings(lib):
    found = []
    for symbol, (d, _, _) in lib.clips.items():
        for i, s in enumerate(d.get("shapes", [])):
            if "caption" in s:
                why = text_problem(s["caption"], s["box"], s.get("size", 16), s.get("bold"))
                if why:
                    found.append("%s: clip %s: caption %r (size %s) does not fit: %s"
                                 % (lib.where(symbol, "shapes", i), symbol, s["caption"],
                                    _num(s.get("size", 16)), why))
        for i, c in enumerate(d.get("children", [])):
            t = c.get("text")
            if t:
                box = (0, 0, t.get("w", 100), t.get("h", 24))
                why = text_problem(t.get("value", ""), box, t.get("size", 16), t.get("bold"),
                                   TEXT_FIELD_INSET)
                if why:
                    found.append("%s: clip %s: text field %s %r does not fit: %s"
                                 % (lib.where(symbol, "children", i), symbol,
                                    c.get("name", "(unnamed)"), t.get("value", ""), why))
    return found


# ---- geometry --------------------------------------------------------------------------------

IDENTITY = (1, 0, 0, 1, 0, 0)


def compose(m, n):
    a, b, c, d, tx, ty = m
    a2, b2, c2, d2, tx2, ty2 = n
    return (a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2,
            a * tx2 + c * ty2 + tx, b * tx2 + d * ty2 + ty)


def child_matrix(c):
    scale = c.get("scale", 1)
    sx, sy = (scale, scale) if not isinstance(scale, list) else scale
    r = math.radians(c.get("rotation", 0))
    cos, sin = math.cos(r), math.sin(r)
    return (cos * sx, sin * sx, -sin * sy, cos * sy, c.get("x", 0), c.get("y", 0))


def map_box(m, box):
    x, y, w, h = box
    a, b, c, d, tx, ty = m
    xs, ys = [], []
    for px, py in ((x, y), (x + w, y), (x, y + h), (x + w, y + h)):
        xs.append(a * px + c * py + tx)
        ys.append(b * px + d * py + ty)
    return (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))


def grow(box, by):
    x, y, w, h = box
    return (x - by, y - by, w + 2 * by, h + 2 * by)


def overlaps(p, q):
    return (p[0] < q[0] + q[2] and q[0] < p[0] + p[2] and p[1] < q[1] + q[3]
            and q[1] < p[1] + p[3])


def united(boxes):
    boxes = list(boxes)
    if not boxes:
        return None
    x0 = min(b[0] for b in boxes)
    y0 = min(b[1] for b in boxes)
    x1 = max(b[0] + b[2] for b in boxes)
    y1 = max(b[1] + b[3] for b in boxes)
    return (x0, y0, x1 - x0, y1 - y0)


def _transparent(colour):
    return colour is None or (len(colour) == 9 and colour[7:].lower() == "00")


def shape_box(s):
    """The area a shape draws on, in its clip's units; None for what draws nothing."""
    if "caption" in s:
        if _transparent(s.get("color", "#000000")) or not s["caption"]:
            return None
        extent, _ = text_extent(s["caption"], s["box"], s.get("size", 16), s.get("bold"),
                                s.get("align", "center"))
        return extent
    stroke = 0 if _transparent(s.get("stroke")) else s.get("strokeWidth", 1)
    if _transparent(s.get("fill")) and not stroke:
        return None  # a hit area
    if "polygon" in s:
        xs = [p[0] for p in s["polygon"]]
        ys = [p[1] for p in s["polygon"]]
        box = (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))
    else:
        box = s.get("rect") or s.get("ellipse") or s.get("frame")
    return grow(box, stroke / 2)


def field_box(t):
    if _transparent(t.get("color", "#000000")) or not t.get("value"):
        return None
    extent, _ = text_extent(t["value"], (0, 0, t.get("w", 100), t.get("h", 24)),
                            t.get("size", 16), t.get("bold"), t.get("align", "left"), top=True,
                            inset=TEXT_FIELD_INSET)
    return extent


def on_frame_1(frames):
    if frames is None:
        return True
    if isinstance(frames, int):
        return frames == 1
    return frames[0] <= 1


def describe(s):
    for kind in ("rect", "ellipse", "frame", "polygon"):
        if kind in s:
            return kind
    return "caption %r" % s["caption"]


def _num(v):
    return str(int(v)) if float(v).is_integer() else "%.1f" % v


def _box_text(b):
    return "%s,%s %sx%s" % tuple(_num(round(v, 1)) for v in b)


# ---- controls --------------------------------------------------------------------------------

def own_area(lib, symbol, m):
    """The stage area of a clip's own shapes (its children left out)."""
    d = lib.clips[symbol][0]
    return united(map_box(m, b) for b in (shape_box(s) for s in d.get("shapes", [])) if b)


def drawn(lib, symbol, m, path, closeup, spot=False, depth=0):
    """Everything a clip draws, on any of its frames: (stage box, symbol, part, index, path,
    close-up)."""
    d = lib.clips[symbol][0]
    for i, s in enumerate(d.get("shapes", [])):
        b = shape_box(s)
        if b:
            yield (map_box(m, b), symbol, "shapes", i, path,
                   closeup or (spot and not on_frame_1(s.get("frames"))), describe(s))
    if depth > 64:
        return
    for i, c in enumerate(d.get("children", [])):
        inside = closeup or (spot and not on_frame_1(c.get("frames")))
        cm = compose(m, child_matrix(c))
        name = c.get("name")
        at = path + "/" + (name or c.get("clip", "text"))
        if "text" in c:
            b = field_box(c["text"])
            if b:
                yield (map_box(cm, b), symbol, "children", i, at, inside,
                       "text field %r" % c["text"].get("value", ""))
        elif c.get("clip") in lib.clips:
            yield from drawn(lib, c["clip"], cm, at, inside, depth=depth + 1)


def level_clips(lib):
    for symbol, (d, _, _) in lib.clips.items():
        names = {c.get("name") for c in d.get("children", [])}
        if {"DownBtn", "PAN_MC"} <= names:
            yield symbol


def control_findings(lib):
    found = []
    for level in level_clips(lib):
        d = lib.clips[level][0]
        children = d.get("children", [])
        by_name = {c.get("name"): c for c in children if c.get("name") in ("DownBtn", "PAN_MC")}
        bar = next((c for c in children if c.get("clip") == BAR_SYMBOL), None)
        areas = []
        for label, c in (("the inventory column", by_name["PAN_MC"]), ("the bar", bar),
                         ("the Down arrow", by_name["DownBtn"])):
            if c is None:
                continue
            area = own_area(lib, c["clip"], child_matrix(c))
            if area:
                areas.append((label, area))
        column = dict(areas).get("the inventory column")
        bar_area = dict(areas).get("the bar")
        stage_right = bar_area[0] + bar_area[2] if bar_area else 960
        scene_w = stage_right - (column[0] + column[2] if column else 0)
        play = by_name["DownBtn"].get("frames")

        def on_play(frames):
            if frames is None or play is None:
                return True
            lo, hi = (frames, frames) if isinstance(frames, int) else frames
            plo, phi = (play, play) if isinstance(play, int) else play
            return lo <= phi and plo <= hi

        items = []
        for i, s in enumerate(d.get("shapes", [])):
            b = shape_box(s)
            if b and on_play(s.get("frames")):
                items.append((b, level, "shapes", i, level, False, describe(s)))
        for c in children:
            name = c.get("name")
            if (name in CONTROLS or name in EXEMPT or c.get("clip") == BAR_SYMBOL
                    or "clip" not in c or not on_play(c.get("frames"))):
                continue
            container = c["clip"]
            cm = child_matrix(c)
            at = "%s/%s" % (level, name or container)
            cd = lib.clips[container][0]
            for i, s in enumerate(cd.get("shapes", [])):
                b = shape_box(s)
                if b:
                    items.append((map_box(cm, b), container, "shapes", i, at, False,
                                  describe(s)))
            for j, sc in enumerate(cd.get("children", [])):
                sm = compose(cm, child_matrix(sc))
                sat = at + "/" + (sc.get("name") or sc.get("clip", "text"))
                if "text" in sc:
                    b = field_box(sc["text"])
                    if b:
                        items.append((map_box(sm, b), container, "children", j, sat, False,
                                      "text field"))
                elif sc.get("clip") in lib.clips:
                    spot = bool(SPOT.fullmatch(sc.get("name") or ""))
                    items.extend(drawn(lib, sc["clip"], sm, sat, False, spot=spot))

        seen = set()
        for box, symbol, part, index, path, closeup, what in items:
            backdrop = not what.startswith(("caption", "text")) and \
                box[2] >= scene_w - BACKDROP_SLACK
            if backdrop:
                continue
            for label, area in areas:
                if label == "the Down arrow" and not closeup:
                    continue
                if not overlaps(box, grow(area, CLEARANCE)):
                    continue
                key = (symbol, part, index, label)
                if key in seen:
                    continue
                seen.add(key)
                found.append("%s: clip %s: %s[%d] (%s at %s on the stage) is drawn over %s, "
                             "as %s" % (lib.where(symbol, part, index), symbol, part, index,
                                        what, _box_text(box), label, path))
    return found


def problems(assets):
    lib = Library(assets)
    return text_findings(lib) + control_findings(lib)


def main():
    parser = argparse.ArgumentParser(description="Finds texts that do not fit their boxes and "
                                                 "art drawn over the stage's fixed controls.")
    parser.add_argument("--assets", default=ASSETS, metavar="DIR",
                        help="the folder to check (default: %(default)s)")
    assets = parser.parse_args().assets
    found = problems(assets)
    for problem in found:
        print(problem)
    if found:
        print("art layout: %d problem(s)" % len(found))
        return 1
    print("art layout: every text fits its box and no level's art covers the stage's controls")
    return 0


if __name__ == "__main__":
    sys.exit(main())

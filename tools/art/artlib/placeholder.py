"""The placeholder art of a level whose rooms are not built yet: every spot a plain card whose
close-up only says what it is, every inspection window a plain panel. They carry the names,
frames and labels the level's code and tests go by, so the level can be played through before
its art exists.

Spots of a scene stand in rows of three (four when there are ten or more, two by two when there
are four), the last row centred under the others.
"""

import math

from .level import SLOT_PITCH, level_clip, panel_clips, windows_clip
from .shapes import (GREY, INK, MINT, MUTED, PAPER, SCENE_H, SCENE_W, SHADOW, DUSK, caption,
                     child, clip, ellipse, labels_at, polygon, rect, wall, window_backdrop)

CARD_H = 110
CARD_W = {2: 170, 3: 170, 4: 154}                        # by cards to a row
ROW_X = {2: (172, 528), 3: (113, 350, 587), 4: (92, 270, 447, 624)}  # a full row's cards
ROW_Y = {1: (225,), 2: (121, 329), 3: (86, 225, 364)}   # by number of rows


def spot_rows(count):
    """How many cards stand in each row of a scene of `count` spots."""
    if not 1 <= count <= 12:
        raise ValueError("a placeholder scene has 1 to 12 spots, not %d" % count)
    if count == 4:
        return [2, 2]
    across = 3 if count <= 9 else 4
    rows = [across] * (count // across)
    if count % across:
        rows.append(count % across)
    return rows


def spot_places(count):
    """(x, y, card width) of spots 1..count, in reading order."""
    rows = spot_rows(count)
    across = max(rows)
    xs = ROW_X[across]
    places = []
    for y, n in zip(ROW_Y[len(rows)], rows):
        for i in range(n):
            at = (across - n) / 2 + i
            lo = math.floor(at)
            # a short row's cards stand between those of a full row (round() sends a half to
            # the even side, as the first placeholders were laid out)
            x = xs[lo] if at == lo else round((xs[lo] + xs[lo + 1]) / 2)
            places.append((x, y, CARD_W[across]))
    return places


def placeholder_spot(scene, k, x, y, w):
    """Spot k of a scene, standing at (x, y): frame 1 its card, frame 2 its close-up."""
    cx = w // 2
    return clip(frames=2, labels=labels_at(("a1", 1), ("a2", 2)), shapes=[
        rect(0, 4, w, CARD_H, fill=SHADOW, radius=14, frames=1),
        rect(0, 0, w, CARD_H, fill="#ffffff1f", stroke=MINT, width=2, radius=14, frames=1),
        ellipse(cx - 14, 21, 24, 24, stroke=PAPER, width=3, frames=1),
        polygon([(cx + 4, 42), (cx + 8, 38), (cx + 17, 47), (cx + 13, 51)], fill=PAPER,
                frames=1),
        caption("Spot %d" % k, (0, 55, w, 51), size=24, color=PAPER, bold=True, frames=1),
        # the close-up, drawn in room coordinates
        rect(-x, -y, SCENE_W, SCENE_H, fill=DUSK, frames=2),
        wall(16 - x, 16 - y, SCENE_W - 32, SCENE_H - 32, 3, fill=MINT, frames=2),
        caption("Scene %d - Spot %d close-up" % (scene, k), (-x, 220 - y, SCENE_W, 64),
                size=34, color=PAPER, bold=True, frames=2),
        caption("The down arrow steps back into the room.", (-x, 284 - y, SCENE_W, 40),
                size=22, color=MUTED, frames=2),
    ])


def placeholder_window(k):
    return clip(labels=labels_at(("a1", 1)), shapes=window_backdrop() + [
        wall(117, 52, 636, 456, 3, fill="#c3cad4"),
        caption("Window %d" % k, (95, 210, 680, 70), size=44, color=INK, bold=True),
        caption("An item seen up close", (95, 280, 680, 40), size=24, color=GREY),
    ])


def placeholder_level(n, spots, windows, slots, pitch=SLOT_PITCH):
    """Every clip of level n as placeholders: scene k has spots[k - 1] spots, the level
    `windows` inspection windows and `slots` inventory slots, their anchors `pitch` apart."""
    prefix = "Level%d" % n
    clips = {prefix + "Clip": level_clip(n, len(spots))}
    for scene, count in enumerate(spots, start=1):
        room = "%sScene%d" % (prefix, scene)
        children = []
        for k, (x, y, w) in enumerate(spot_places(count), start=1):
            clips["%sSpot%d" % (room, k)] = placeholder_spot(scene, k, x, y, w)
            children.append(child("%sSpot%d" % (room, k), "m%d" % k, x=x, y=y))
        clips[room] = clip(children=children)
    clips.update(panel_clips(n, slots, pitch=pitch))
    for k in range(1, windows + 1):
        clips["%sWindow%d" % (prefix, k)] = placeholder_window(k)
    clips[prefix + "Windows"] = windows_clip(prefix + "Window", windows)
    return clips

"""The dial lock: a door in some colour held by a lock of two to five dials, and the card that
shows it shut or open in the room.

Each lock carries a mark, (kind, colour, words): a sign of pictures.MARKS in a colour, such as
("triangle", RED, "a red triangle"), drawn on a light badge on the door, on the lock and on the
lock's card in the room. The lock's clue carries the same mark (mark_shapes), so that a player
who has found a code knows which lock it opens; no two locks of a level share one.

Each dial is a clip whose frame f shows the digit f for f = 1..positions; the game turns a dial
by stepping it on to the next frame, and on the wrap frame (never left on screen, it shows 1
again) sends it back to frame 1. Dials of one lock may differ in their range.
"""

from .pictures import mark_shapes
from .shapes import (AMBER, GREY, INK, INSIDE, IRON, MINT, MUTED, PAPER, SCENE_W, SHADOW,
                     caption, child, clip, closeup_backdrop, labels_at, note, polygon, rect,
                     steps)

DIAL_W, DIAL_H, DIAL_GAP = 64, 84, 26
DIALS_Y = 214
COUNT_WORDS = {2: "two", 3: "three", 4: "four", 5: "five"}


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


def dial_symbol(room, positions, wrap):
    """The room's dial of 1..positions, added once however many locks use it."""
    name = "Dial%d" % positions if wrap == positions + 1 else "Dial%dWrap%d" % (positions, wrap)
    if room.p + name not in room.clips:
        room.add(name, dial_clip(positions, wrap, w=DIAL_W, h=DIAL_H))
    return room.p + name


def _per_dial(value, dials):
    """One value per dial: a list as it is, a single value for every dial."""
    if isinstance(value, (list, tuple)):
        return list(value)
    return [value] * dials


def dial_lock_closeup(room, name, title, hint, positions, wrap, reward, colour, open_text,
                      mark, dials=4):
    """A door in `colour` held by a lock of `dials` dials, marked with `mark` (kind, colour,
    words). "a1" (1): the door shut, a button to look at the lock; "a2" (2): the dials
    c1..c<dials>; "a3" (3): the door swings open on 3..8; "a4" (8): open, the reward inside
    (`open_text` says so whether or not it is still there).

    `positions` (each dial's digits 1..positions) and `wrap` (its wrap frame; positions + 1 when
    None) are one number for every dial or a list of one per dial, whose length then sets how
    many dials there are."""
    for value in (positions, wrap):
        if isinstance(value, (list, tuple)):
            dials = len(value)
    if dials not in COUNT_WORDS:
        raise ValueError("a dial lock has 2 to 5 dials, not %d" % dials)
    positions = _per_dial(positions, dials)
    wraps = [p + 1 if w is None else w for p, w in zip(positions, _per_dial(wrap, dials))]
    if len(positions) != dials or len(wraps) != dials:
        raise ValueError("one range and one wrap frame per dial")
    for p, w in zip(positions, wraps):
        if w < p:
            raise ValueError("a dial's wrap frame %d comes before its last digit %d" % (w, p))
    symbols = [dial_symbol(room, p, w) for p, w in zip(positions, wraps)]
    lock = "A %s-digit lock" % COUNT_WORDS[dials]
    if len(set(positions)) == 1:
        turning = "Tap a dial to turn it: 1 to %d, then 1 again." % positions[0]
    else:
        turning = "Tap a dial to turn it: up to its last digit, then 1 again."
    _, mark_colour, words = mark

    door_x, door_y, door_w, door_h = 225, 116, 420, 300
    # the lock plate on the shut door, one small window per dial, under the lock's mark
    plate_w = dials * 26 + 16
    plate_x = door_x + 210 - plate_w // 2
    # the lock seen close, wide enough for its dials and its title
    dials_w = dials * DIAL_W + (dials - 1) * DIAL_GAP
    close_w = max(dials_w + 56, 400)
    close_x = 435 - close_w // 2

    shapes = closeup_backdrop(title, hint)
    shapes += [
        # the door, shut, with its mark and a small lock plate
        rect(door_x, door_y, door_w, door_h, fill=colour, stroke=PAPER, width=3, radius=10,
             frames=1),
    ]
    shapes += mark_shapes(mark, door_x + 180, door_y + 22, 60, frames=1)
    shapes.append(rect(plate_x, door_y + 96, plate_w, 60, fill=IRON, stroke=MUTED, width=2,
                       radius=6, frames=1))
    for d in range(dials):
        shapes.append(rect(plate_x + 10 + d * 26, door_y + 110, 20, 32, fill=PAPER, radius=3,
                           frames=1))
    shapes += [
        caption("%s with %s." % (lock, words), (door_x + 10, door_y + 162, door_w - 20, 52),
                size=18, color=PAPER, bold=True, frames=1),
        # the lock, close: a plate in the mark's colour behind the dials
        rect(close_x, 150, close_w, 230, fill=IRON, stroke=mark_colour, width=4, radius=14,
             frames=2),
        caption(lock, (close_x + 48, 160, close_w - 64, 34), size=22, color=PAPER, bold=True,
                frames=2),
        caption(turning, (close_x, 320, close_w, 30), size=18, color=MUTED, frames=2),
        caption("Find the code marked with %s." % words,
                (40, 396, SCENE_W - 80, 30), size=20, color=AMBER, bold=True, frames=2),
    ]
    shapes += mark_shapes(mark, close_x + 14, 160, 34, frames=2)
    for f, t in steps(3, 8):
        # the door swings towards the player on its left hinge, the inside showing
        shapes += [
            rect(door_x, door_y, door_w, door_h, fill=INSIDE, stroke=PAPER, width=3, radius=10,
                 frames=f),
            rect(door_x, door_y, max(round(door_w * (1 - t)), 24), door_h, fill=colour,
                 stroke=PAPER, width=3, radius=10, frames=f),
        ]
    shapes += [
        caption(open_text, (door_x + 40, door_y + 200, door_w - 40, 30), size=20,
                color=PAPER, bold=True, frames=8),
        note("The lock clicks and the door swings open.", frames=8),
    ]
    children = [child(room.button("Look at the lock"), "clickmc", x=325, y=door_y + 232,
                      frames=1)]
    x0 = 435 - dials_w // 2
    for d, symbol in enumerate(symbols, start=1):
        children.append(child(symbol, "c%d" % d, x=x0 + (d - 1) * (DIAL_W + DIAL_GAP),
                              y=DIALS_Y, frames=2))
    if reward:
        children.append(room.item(reward, 400, door_y + 110, frames=8))
    return room.add(name, clip(frames=8, labels=labels_at(("a1", 1), ("a2", 2), ("a3", 3),
                                                          ("a4", 8)),
                               shapes=shapes, children=children))


def lock_state(room, name, colour, reward, mark, dials=4):
    """The card of a dial-lock door: "a1" shut with its mark and its dials, "a2" open with the
    reward's mirror."""
    first = 60 + (4 - dials) * 15 // 2
    shut = [rect(50, 8, 80, 56, fill=colour, stroke=PAPER, width=2, radius=6)]
    shut += mark_shapes(mark, 81, 11, 18)
    shut += [rect(first + d * 15, 34, 12, 18, fill=PAPER, radius=2) for d in range(dials)]
    opened = [rect(50, 8, 80, 56, fill=INSIDE, stroke=PAPER, width=2, radius=6),
              rect(38, 8, 14, 56, fill=colour, stroke=PAPER, width=2, radius=4)]
    return room.state(name, [shut, opened], reward, mirror_at=(69, 15))

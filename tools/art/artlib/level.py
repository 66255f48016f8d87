"""The level clip Level<n>Clip and the chrome every level places in it.

A level clip has a start page on frame 1, one frame per scene ("a1" on frame 2, ...) and the
completion page on its last frame. The game code finds its parts by instance name: the arrows,
the inspection windows `InWind`, `CloseBtn`, the inventory panel `PAN_MC`, the flying icon
`called`, the bar's texts and buttons, the dialogs `MuteMc`, `HomeMc` and `popUp`, and the scene
containers Clip1, Clip2, ... each on its scene's frame.

The inventory panel Level<n>Panel holds the strip CONT_MC: slot anchors nn0.. where picked-up
items are shown, one slot md<k> per item parked below them, and the chevrons that scroll it.
"""

from .shapes import (GOLD, INK, MUTED, PAPER, SCENE_H, SCENE_W, STAGE_H, STAGE_W, DUSK, NIGHT,
                     STEEL, caption, child, clip, labels_at, rect, span, text_field, whole)

# The scenes' backgrounds, in turn.
SCENE_COLOURS = ["#2d3a4a", "#33423b", "#3d3a4d", "#45392f", "#2f4247", "#3b3f52"]

SCENE_X = STAGE_W - SCENE_W   # the scene area stands right of the inventory panel
PANEL_W = SCENE_X
SLOT_H = 75                   # a slot's face
SLOT_PITCH = 85
FIRST_SLOT_Y = 57.5
SHOWN_SLOTS = 4               # between the panel's ends
PARKED_Y = 3400               # where the slots wait, far below the panel, SLOT_PITCH apart


def level_clip(n, scenes, titles=None, colours=None, containers=None, windows=None,
               panel=None, flying="FlyingItem"):
    """Level<n>Clip with `scenes` scenes. Per scene k: its title on the bar (default
    "Level <n> - Scene <k>"), its background colour (default SCENE_COLOURS in turn) and its
    container symbol (default Level<n>Scene<k>). `windows`, `panel` and `flying` are the
    symbols placed as InWind, PAN_MC and called."""
    prefix = "Level%d" % n
    titles = titles or ["Level %d - Scene %d" % (n, k) for k in range(1, scenes + 1)]
    colours = colours or [SCENE_COLOURS[i % len(SCENE_COLOURS)] for i in range(scenes)]
    containers = containers or ["%sScene%d" % (prefix, k) for k in range(1, scenes + 1)]
    windows = windows or prefix + "Windows"
    panel = panel or prefix + "Panel"
    if not len(titles) == len(colours) == len(containers) == scenes:
        raise ValueError("one title, colour and container per scene")
    last = scenes + 2
    play = span(2, scenes + 1)

    labels = [("StartPage", 1)] + [("a%d" % k, k + 1) for k in range(1, scenes + 1)]
    labels.append(("FinalPage", last))

    shapes = [
        rect(0, 0, STAGE_W, STAGE_H, fill=INK, frames=1),
        caption("Level %d" % n, (0, 214, STAGE_W, 90), size=64, color=PAPER, bold=True,
                frames=1),
        caption("Find the way out.", (0, 296, STAGE_W, 40), size=24, color=MUTED, frames=1),
    ]
    for k in range(1, scenes + 1):
        f = k + 1
        shapes += [
            rect(0, 0, STAGE_W, STAGE_H, fill=colours[k - 1], frames=f),
            rect(SCENE_X, 400, SCENE_W, 160, fill="#00000033", frames=f),
            caption(titles[k - 1], (166, 10, 250, 44), size=24, color=PAPER, bold=True,
                    align="left", frames=f),
        ]
    shapes += [
        rect(0, 0, STAGE_W, STAGE_H, fill=INK, frames=last),
        caption("Level complete", (0, 96, STAGE_W, 80), size=56, color=GOLD, bold=True,
                frames=last),
        caption("Your score", (0, 192, STAGE_W, 40), size=26, color=MUTED, frames=last),
    ]

    def bar_text(name, value, x, w):
        return text_field(name, value, x, 583, w, 36, size=26, color=PAPER, bold=True,
                          frames=play)

    children = [
        # the start page
        child("DoorIcon", frames=1, x=430, y=56),
        child("ButtonNewGame", "play_btn", frames=1, x=250, y=380),
        child("ButtonContinue", "loadbtn", frames=1, x=490, y=380),
        child("RateButton", "rateBtn", frames=1, x=786, y=560),
    ]
    children += [child(containers[k - 1], "Clip%d" % k, frames=k + 1, x=SCENE_X)
                 for k in range(1, scenes + 1)]
    children += [
        # the play frames
        child("SceneArrowLeft", "LeftBtn", frames=play, x=98, y=236),
        child("SceneArrowRight", "RightBtn", frames=play, x=896, y=236),
        child("SceneArrowUp", "UpBtn", frames=play, x=481, y=8),
        child("SceneArrowDown", "DownBtn", frames=play, x=481, y=496),
        child(windows, "InWind", frames=play, x=SCENE_X),
        child("CloseButton", "CloseBtn", frames=play, x=837, y=2, visible=False),
        child(panel, "PAN_MC", frames=play),
        child("LevelBar", frames=play),
        bar_text("sizetxt", "1", 92, 60),
        bar_text("TimeTxt", "480", 234, 90),
        bar_text("Scoretxt", "0", 406, 150),
        child("HintButton", "HINT_BTN", frames=play, x=566, y=572),
        child("SoundButton", "MUTE_BTN", frames=play, x=698, y=572),
        child("HomeButton", "HOME_BTN", frames=play, x=830, y=572),
        # off the stage until an item is picked up
        child(flying, "called", frames=play, x=1000, y=800),
        child("WalkthroughNote", "watch_vid", frames=play, visible=False),
        child("SoundPanel", "MuteMc", frames=play, visible=False),
        child("HomeDialog", "HomeMc", frames=play, visible=False),
        child("NoNetworkDialog", "popUp", frames=play, visible=False),
        # the completion page
        text_field("total_txt", "0", 280, 236, 400, 72, size=56, color=PAPER, align="center",
                   bold=True, frames=last),
        child("ButtonPlayAgain", "again_btn", frames=last, x=250, y=368),
        child("ButtonNextLevel", "NextLevel", frames=last, x=490, y=368),
        child("HomeButton", "HOME_BTN", frames=last, x=24, y=560),
        child("RateButton", "rateBtn", frames=last, x=786, y=560),
        child("HomeDialog", "HomeMc", frames=last, visible=False),
        child("NoNetworkDialog", "popUp", frames=last, visible=False),
    ]
    return clip(frames=last, labels=labels_at(*labels), shapes=shapes, children=children)


def panel_clips(n, slots, slot="ItemSlot%d", pitch=SLOT_PITCH):
    """Level<n>Panel and its parts, for a level of `slots` items; `slot` % k is the symbol of
    item k's slot, `pitch` the distance between the anchors where picked-up items show. The
    panel's ends leave SHOWN_SLOTS anchors between them, each slot centred in its pitch."""
    prefix = "Level%d" % n
    margin = (pitch - SLOT_H) / 2
    top_h = whole(FIRST_SLOT_Y - margin)
    bottom_y = whole(FIRST_SLOT_Y + SHOWN_SLOTS * pitch - margin)
    strip = [child("SlotAnchor", "nn%d" % i, x=5, y=whole(FIRST_SLOT_Y + i * pitch))
             for i in range(slots)]
    strip += [child(slot % k, "md%d" % k, x=5, y=PARKED_Y + (k - 1) * SLOT_PITCH)
              for k in range(1, slots + 1)]
    return {
        prefix + "Strip": clip(children=strip),
        prefix + "PanelCapTop": clip(shapes=[
            rect(0, 0, PANEL_W, top_h, fill=DUSK),
            rect(PANEL_W - 3, 0, 3, top_h, fill=STEEL),
            rect(0, whole(top_h - 3), PANEL_W, 3, fill=STEEL),
        ]),
        prefix + "PanelCapBottom": clip(shapes=[
            rect(0, 0, PANEL_W, whole(SCENE_H - bottom_y), fill=DUSK),
            rect(PANEL_W - 3, 0, 3, whole(SCENE_H - bottom_y), fill=STEEL),
            rect(0, 0, PANEL_W, 3, fill=STEEL),
        ]),
        prefix + "Panel": clip(shapes=[
            rect(0, 0, PANEL_W, SCENE_H, fill=NIGHT),
            rect(PANEL_W - 3, 0, 3, SCENE_H, fill=STEEL),
        ], children=[
            child(prefix + "Strip", "CONT_MC"),
            child(prefix + "PanelCapTop"),
            child(prefix + "PanelCapBottom", y=bottom_y),
            child("ChevronUpButton", "Down_Arr", x=5, y=3),
            child("ChevronDownButton", "Up_Arr", x=5, y=whole(bottom_y + 12)),
        ]),
    }


def windows_clip(prefix, count):
    """The container placed as InWind: frame k shows window in_k (symbol <prefix><k>) over a
    dimmed room, the frame after them ("empty") nothing."""
    return clip(frames=count + 1,
                labels=labels_at(*[("a%d" % k, k) for k in range(1, count + 1)],
                                 ("empty", count + 1)),
                shapes=[rect(0, 0, SCENE_W, SCENE_H, fill="#0d121ae6", frames=span(1, count))],
                children=[child("%s%d" % (prefix, k), "in_%d" % k, frames=k)
                          for k in range(1, count + 1)])

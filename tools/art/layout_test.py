"""The layout check on art made to fail it one way at a time, then on the repository's assets/.

    python3 tools/art/layout_test.py
"""

import json
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import layout  # noqa: E402
from artlib import ASSETS  # noqa: E402
from artlib.text import text_lines, text_width  # noqa: E402


def level(card=(), closeup=(), room=(), room_children=(), extra_children=()):
    """A level clip as the art scripts make it, on a 960 x 640 stage: the Down arrow at
    (481, 496), the inventory column 90 wide, the bar from y 560, and one room holding the spot
    m1, whose frame 1 is its card and frame 2 its close-up."""
    spot_shapes = [dict(s, frames=1) for s in card] + [dict(s, frames=2) for s in closeup]
    return {
        "Lvl": {"frames": 3, "children": [
            {"name": "Clip1", "clip": "Room", "frames": 2, "x": 90},
            {"name": "DownBtn", "clip": "Down", "frames": [2, 3], "x": 481, "y": 496},
            {"name": "InWind", "clip": "Cover", "frames": [2, 3], "x": 90},
            {"name": "PAN_MC", "clip": "Panel", "frames": [2, 3]},
            {"clip": "LevelBar", "frames": [2, 3]},
        ] + list(extra_children)},
        "Room": {"shapes": list(room) or [{"rect": [300, 200, 10, 10], "fill": "#ffffff"}],
                 "children": [{"name": "m1", "clip": "Spot", "x": 100, "y": 100}]
                 + list(room_children)},
        "Spot": {"frames": 2, "shapes": spot_shapes or [{"rect": [0, 0, 10, 10],
                                                         "fill": "#ffffff"}]},
        "Down": {"shapes": [{"rect": [0, 0, 88, 56], "fill": "#2b7a74"}]},
        "Panel": {"shapes": [{"rect": [0, 0, 90, 560], "fill": "#151c26"}]},
        "LevelBar": {"shapes": [{"rect": [0, 560, 960, 80], "fill": "#151c26"}]},
        "Cover": {"shapes": [{"rect": [-90, 0, 960, 640], "fill": "#000000aa"}]},
    }


def rect(x, y, w, h):
    return {"rect": [x, y, w, h], "fill": "#ffffff"}


def caption(text, box, size=20):
    return {"caption": text, "box": list(box), "size": size, "color": "#ffffff"}


class LayoutCheck(unittest.TestCase):

    def findings(self, clips):
        with tempfile.TemporaryDirectory(prefix="art-layout-") as folder:
            with open(os.path.join(folder, "art.json"), "w") as f:
                json.dump({"clips": clips}, f, indent=1)
            return layout.problems(folder)

    def test_each_fault_is_found_and_what_may_be_there_is_not(self):
        # In the spot's units: the spot stands at (100, 100) in a room at x 90 on the stage, so
        # the Down arrow covers (291..379, 396..452) and the column ends at x -190.
        cases = [
            ("a word wider than its box", level(card=[caption("Screwdriver", (0, 0, 60, 40))]),
             "does not fit: 'Screwdriver'"),
            ("a text broken onto more lines than its box holds",
             level(card=[caption("A long line of words for a short box", (0, 0, 260, 24))]),
             "does not fit: it takes 2 lines"),
            ("a text field wider than its box",
             level(extra_children=[{"name": "t", "text": {"value": "Envelope", "w": 40,
                                                          "size": 16}}]),
             "text field t 'Envelope' does not fit"),
            ("a close-up's drawer under the Down arrow",
             level(closeup=[rect(160, 300, 350, 120)]), "over the Down arrow"),
            ("a room's light beam against the inventory column",
             level(room=[rect(0, 60, 40, 150)]), "over the inventory column"),
            ("a close-up's caption running into the bar",
             level(closeup=[caption("Low", (500, 440, 100, 40))]), "over the bar"),
        ]
        for what, clips, expected in cases:
            with self.subTest(what):
                found = self.findings(clips)
                self.assertEqual(len(found), 1, found)
                self.assertIn(expected, found[0])

    def test_what_may_lie_under_the_controls(self):
        cases = [
            ("a text broken onto lines its box holds",
             level(card=[caption("A long line of words for a tall box", (0, 0, 260, 60))])),
            ("a room's card where the Down arrow shows only over close-ups",
             level(card=[rect(160, 300, 350, 120)])),
            ("a close-up's backdrop, as wide as the scene area",
             level(closeup=[rect(-100, -100, 870, 560)])),
            ("a clip covering the stage on purpose", level()),
            ("a hit area, which draws nothing",
             level(closeup=[{"rect": [160, 300, 350, 120]}])),
            ("a centred caption whose box, not its words, reaches the arrow",
             level(closeup=[caption("Done.", (-60, 360, 790, 36))])),
        ]
        for what, clips in cases:
            with self.subTest(what):
                self.assertEqual(self.findings(clips), [])

    def test_a_line_is_never_measured_narrower_than_the_font_library_draws_it(self):
        # Widths the game's font library gave for these lines at scale 1, in stage units.
        drawn = [("Screwdriver", 13, True, 87), ("Sound", 22, True, 78),
                 ("The light turns green and the glass door swings open.", 22, True, 684),
                 ("Tap a dial to turn it: 1 to 7, then 1 again.", 18, False, 370)]
        for text, size, bold, width in drawn:
            with self.subTest(text):
                self.assertGreaterEqual(text_width(text, size, bold), width)
                self.assertLessEqual(text_width(text, size, bold), width * 1.08 + 4)

    def test_lines_break_between_words_and_at_newlines(self):
        self.assertEqual(text_lines("Wood block", 60, 13, True), ["Wood", "block"])
        self.assertEqual(text_lines("Screw-\ndriver", 200, 13, True), ["Screw-", "driver"])
        self.assertEqual(text_lines("Screwdriver", 30, 13, True), ["Screwdriver"])


class Assets(unittest.TestCase):

    def test_the_repository_art_passes(self):
        found = layout.problems(ASSETS)
        self.assertEqual(found, [], "\n" + "\n".join(found))


if __name__ == "__main__":
    unittest.main()

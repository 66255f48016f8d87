"""Level 3's art: each script here writes some of assets/ with a build(out).

    clip.py      level3.json: the level clip Level3Clip and its inventory panel
    scene1.py .. scene3.py   level3_scene<k>.json: room k, its spots, close-ups and scene clips
    windows.py   level3_windows.json: the inspection windows
    items.py     level3_items.json: the 17 items, their slots and the flying icon
    common.py    what they share: the prefix, the items' names and colours, the locks' marks
"""

"""Level 1's art: each script here writes some of assets/ with a build(out).

    clip.py      level1.json: the level clip Level1Clip and its inventory panel
    scene1.py .. scene6.py   level1_scene<k>.json: room k, its spots and close-ups
    windows.py   level1_windows.json: the inspection windows
    items.py     level1_items.json: the 25 items, their slots and the flying icon
    common.py    what they share: the prefix and the items' names and colours
"""

"""Level 4's art: placeholders until its rooms are built (clip.py)."""

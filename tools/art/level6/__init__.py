"""Level 6's art: placeholders until its rooms are built (clip.py)."""

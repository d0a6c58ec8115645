"""The views from the ground: the title picture, the backgrounds of levels and the panels of the story."""

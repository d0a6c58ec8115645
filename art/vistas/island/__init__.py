"""The main map: one tall island, seen through sixteen windows."""

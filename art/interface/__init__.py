"""The pictures of the menu, the maps' widgets and the dialogs."""

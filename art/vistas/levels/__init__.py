"""The background of each land. The board hides the middle, and a tall screen shows only x from 256 to 768."""

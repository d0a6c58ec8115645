"""Everything that stands on the board or frames it, and the parts of its effects."""

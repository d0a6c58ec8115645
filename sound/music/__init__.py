"""The music and the jingles, as scores."""

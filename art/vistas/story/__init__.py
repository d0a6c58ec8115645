"""The three scenes of the story. Their panels fit the places in src/flow/story/storyboard.cpp."""

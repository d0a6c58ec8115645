"""The steps from sources to the files that the game loads."""

"""The three guardians, in the parts that data/clips/guardians.xml moves."""

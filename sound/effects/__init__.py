"""Sound effects, synthesised from the voices of the kit. All that have a pitch are in C major."""

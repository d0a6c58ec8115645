"""Drawing tools that all of Lumora's pictures share."""

"""Instruments and tools that all of Lumora's sounds share."""

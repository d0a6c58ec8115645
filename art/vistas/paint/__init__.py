"""What views are painted with. A `tones` argument is a ramp of colours, from deepest shadow to fullest light."""

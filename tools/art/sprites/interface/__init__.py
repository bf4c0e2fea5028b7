"""Everything that windows, bars and buttons are made of."""

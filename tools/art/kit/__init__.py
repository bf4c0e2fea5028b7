"""The drawing kit: colours, path geometry, painting and the sprite files."""

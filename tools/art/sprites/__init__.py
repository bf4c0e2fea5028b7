"""The game's sprites by topic. Every module below here that defines `sprites()` is found and drawn."""

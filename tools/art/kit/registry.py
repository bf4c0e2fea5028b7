"""Finds every sprite of the game."""

import importlib
import pkgutil
from pathlib import Path

import sprites

ART_FOLDER = Path(__file__).resolve().parents[3] / "assets" / "art"


def is_selected(name, topics):
    """Whether a sprite's name starts with one of the topics; no topics select everything."""
    return not topics or name.startswith(tuple(topics))


def all_sprites():
    """The sprites of all modules in the `sprites` package, by name."""
    found = {}
    for entry in pkgutil.walk_packages(sprites.__path__, "sprites."):
        draw = getattr(importlib.import_module(entry.name), "sprites", None)
        for sprite in draw() if callable(draw) else ():
            if sprite.name in found:
                raise ValueError(f"{entry.name} draws a second sprite named {sprite.name}")
            found[sprite.name] = sprite
    return found

"""Scenery that stands on the field."""

from figures import nature
from kit.sprite import Sprite


def sprites():
    yield Sprite("props/tree", nature.tree().at(scale=1.6))
    yield Sprite("props/pine", nature.pine().at(scale=1.6))
    yield Sprite("props/rock", nature.rock())
    yield Sprite("props/bush", nature.bush())
    yield Sprite("props/dead_tree", nature.dead_tree())

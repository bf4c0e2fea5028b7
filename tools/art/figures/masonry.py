"""Pieces that many buildings have."""

from kit.paint import flat, rod, shape
from kit.palette import DARK_WOOD, GOLD
from kit.paths import ellipse

DOORWAY = "#3E2546"


def flag(colour, height=50):
    """A pennant on a pole that stands on the origin."""
    cloth = shape("M2 0Q14-5 22 1Q28 4 36 2L29 11L36 21Q26 24 20 20Q12 16 2 20Z", colour, 4, 3)
    pole = rod(f"M0 0V{-height}", DARK_WOOD, 3)
    return pole + cloth.at(0, 2 - height) + flat(ellipse(0, -height - 2, 4.5), GOLD)


def door(x, y, width, height, colour=DARK_WOOD):
    """An arched door or window whose sill is centred on a point."""
    radius = width / 2
    jamb = height - radius
    return flat(f"M{x - radius} {y}v{-jamb}a{radius} {radius} 0 0 1 {width} 0v{jamb}Z", colour)

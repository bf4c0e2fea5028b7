"""The players' portraits, in the order in which they are unlocked."""

from kit.paint import fill, halo, linear
from kit.palette import BLUE, GEM, GOLD, GRASS, MAGE, ORANGE, RED, SEA, WHITE, darker, lighter
from kit.paths import rect, sector
from kit.sprite import Sprite, centred
from kit.tints import (
    BLOSSOM, CRIMSON, DUSK, GLACIER, ICE, JADE, LAGOON, LILAC, MIDNIGHT, MINT, RUST, SLATE, SLIME, SPRING,
    STORM, TURQUOISE,
)
from sprites.avatars.creatures import (
    automaton, cat, diver, dragon, fox, frog_prince, goblin, owl, panda, skeleton,
)
from sprites.avatars.people import (
    aviator, cook, engineer, farmer, king, knight, miner, pirate, prowler, queen, ranger, shield_maiden,
    witch, wizard,
)

SIZE = 200
CORNER = 36

PORTRAITS = (
    (farmer, SEA), (engineer, GOLD), (ranger, SPRING), (knight, ICE), (wizard, MINT), (fox, TURQUOISE),
    (automaton, MAGE), (shield_maiden, GLACIER), (pirate, LAGOON), (cat, BLOSSOM), (cook, ORANGE),
    (witch, SLIME), (miner, STORM), (owl, MIDNIGHT), (goblin, RUST), (aviator, BLUE), (frog_prince, LILAC),
    (prowler, RED), (panda, GRASS), (skeleton, DUSK), (diver, JADE), (queen, GEM), (dragon, SLATE),
    (king, CRIMSON),
)


def portrait(figure, colour):
    """A figure on a burst of its colour, cut to a square with round corners."""
    tile = rect(*centred(SIZE), CORNER)
    rays = fill("".join(sector(150, angle, angle + 15) for angle in range(8, 360, 30)), WHITE, 0.14)
    backdrop = fill(tile, linear(lighter(colour, 0.25), darker(colour, 0.4)))
    backdrop += rays + halo(0, 0, 100, WHITE, 0.5)
    return (backdrop + figure.outlined(3.5).at(0, 10, 1.04)).clipped(tile)


def sprites():
    for number, (draw, colour) in enumerate(PORTRAITS, 1):
        yield Sprite(f"avatars/avatar_{number:02}", portrait(draw(), colour), centred(SIZE))

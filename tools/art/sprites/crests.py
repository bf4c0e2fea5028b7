"""The emblems above the banners that start a fight and end a match. The origin is the ribbon's centre."""

from figures import resources
from figures.regalia import faceted_star, wing
from figures.weapons import sword
from figures.widgets import GREY, ribbon
from kit.ornaments import gear, sparkle
from kit.paint import flat, line, rod, shape
from kit.palette import BLUE, BRASS, BRIGHT_STEEL, DARK_WOOD, GOLD, INK, RED, STEEL, WHITE, darker, mix
from kit.paths import cog, ellipse
from kit.sprite import Sprite
from kit.symmetry import mirrored

SLATE = "#6F7299"
FADED_RED = mix(RED, SLATE, 0.45)


def fight():
    """A gear and two swords behind a red ribbon."""
    swords = mirrored(sword(BRIGHT_STEEL).outlined(3).at(128, -42, 1.8, 42))
    return swords + gear(92, BRASS, 12, 5).outlined().at(0, -62) + ribbon(460, 112, RED).outlined()


def victory():
    """A winged cup between stars, on a blue ribbon."""
    wings = mirrored(wing(WHITE, 5).at(34, 0, turn=14)).outlined(2).at(0, -140, 3.1)
    wheel = shape(cog(150, 14, 0.15), BRASS, 10, 6) + shape(ellipse(0, 0, 108), darker(BLUE), 12, 6)
    stars = mirrored(faceted_star(20).at(42, 12, turn=18)) + faceted_star(26)
    return (
        wings
        + wheel.outlined(6).at(0, -140)
        + resources.cup().at(0, -146, 2)
        + stars.outlined(2.5).at(0, -296, 2)
        + ribbon(560, 128, BLUE).outlined(6)
        + sparkle(-190, -300, 22, GOLD)
        + sparkle(200, -316, 16, GOLD)
        + sparkle(34, -190, 16)
    )


def broken_shield():
    """A shield split down the middle."""
    left = "M0-52Q-21-40-43-41Q-50 28 0 56L-6 30L6 12L-8-8L5-26Z"
    right = "M0-52Q21-40 43-41Q50 28 0 56L-6 30L6 12L-8-8L5-26Z"
    field = flat("M0-40Q16-30 33-31Q38 21 0 43Q-38 21-33-31Q-16-30 0-40Z", FADED_RED)
    face = field + shape(cog(21, 6, 0.3) + ellipse(0, 0, 6), STEEL, 3, 2.8)
    face += line("M20-24l7 9M26-25l4 5", INK, 2)
    halves = shape(left, STEEL, 4, 3, face).at(-9, 0, turn=-8)
    halves += shape(right, STEEL, 4, 3, face).at(9, 3, turn=9)
    return halves.outlined(3)


def defeat():
    """A broken shield and tattered flags, on a grey ribbon."""
    cloth = shape("M2-88Q24-94 50-82L40-74L52-64L38-60L44-48Q22-56 2-52Z", SLATE, 4, 3)
    flag = (rod("M0 0V-92", DARK_WOOD, 3) + cloth + flat(ellipse(0, -95, 5), STEEL)).outlined(2.5)
    wheel = shape(cog(140, 14, 0.15), SLATE, 10, 6) + flat(ellipse(0, 0, 100), darker(SLATE, 2.5), 6)
    return (
        mirrored(flag.at(84, -50, 2.2, 28))
        + wheel.outlined(6).at(0, -130)
        + broken_shield().at(0, -150, 1.9)
        + ribbon(560, 128, darker(GREY, 0.6)).outlined(6)
    )


def sprites():
    yield Sprite("crests/fight", fight())
    yield Sprite("crests/victory", victory())
    yield Sprite("crests/defeat", defeat())

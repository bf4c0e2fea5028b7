"""What grows and swims on the board. Each picture is centred in a cell of 156."""

from figures.nature import BERRY, bush, crystal, pine, tree, wheat_ear
from kit.art import group
from kit.ornaments import sparkle
from kit.paint import fill, flat, line, rod, shadow, shape
from kit.palette import (
    CREAM, CUT_WOOD, GEM, GOLD, INK, LEAF, ORANGE, RED, ROCK, SOIL, WHEAT, WHITE, WOOD, darker, lighter,
)
from kit.paths import ellipse, puff, rect

FOAM = "#A5EEFF"
ORCHARD_GREEN = "#3FB24E"
DEEP_PINE = "#1B8A6B"


def ripple(y, radius):
    """The ring of foam around something that stands in the sea."""
    ring = ellipse(0, y, radius, radius * 0.32)
    return fill(ring, FOAM, 0.75) + line(ring, WHITE, 3.5, 0.9, dashes=(40, 12))


def stump():
    """What is left of a felled tree, with its foot on the origin."""
    bark = shape("M-19 2Q-14-6-14-20H14Q14-6 19 2Q0 9-19 2Z", WOOD, 3, side=8)
    cut = flat(ellipse(0, -20, 14, 6), CUT_WOOD) + line(ellipse(0, -20, 6, 2), SOIL, 2)
    return shadow(3, 3, 26) + (bark + cut).outlined(3.5)


def grove():
    """A single tree beside a stump."""
    return tree().at(-10, 52, 1.14) + stump().at(42, 50, 0.85)


def forest():
    """A stand of pines."""
    return (
        pine(DEEP_PINE).at(0, 22, 0.86)
        + pine().at(-39, 38, 0.82)
        + pine().at(39, 40, 0.8)
        + tree().at(0, 58, 0.78)
    )


def apple(x, y):
    """A ripe apple on a branch."""
    return shape(ellipse(x, y, 8), RED, 3, 2.5) + fill(ellipse(x - 2.5, y - 3, 2), WHITE, 0.9)


def orchard():
    """A great old tree, heavy with apples."""
    trunk = shape("M-26 56Q-11 44-13 4H13Q11 44 27 56Q10 62 4 56Q-8 64-26 56Z", WOOD, 4, side=9)
    leaves = fill(puff(-20, -38, 24, 13, 6, 2), lighter(ORCHARD_GREEN, 0.3))
    crown = shape(puff(0, -19, 56, 38, 10, 4), ORCHARD_GREEN, 13, side=9, inside=leaves)
    fruit = group(apple(x, y) for x, y in ((-40, -14), (-14, -32), (14, -42), (40, -22), (-12, 4), (17, -6)))
    return (
        shadow(5, 56, 58)
        + (trunk + fill(ellipse(-2, 38, 4, 7), INK) + crown).outlined(4)
        + fruit
        + bush(LEAF, BERRY).at(43, 56, 0.6)
    )


def _furrows():
    ridges = line("M-50 0H50M-50 22H50M-50 40H50", darker(SOIL), 5)
    return shape(rect(-60, -26, 120, 78, 18), SOIL, 6, 3, ridges)


def _ears(y, columns, scale=0.98):
    return group(wheat_ear().at(x, y, scale, x * 0.22) for x in columns)


def wheat_field():
    """A bed of young wheat."""
    return _furrows() + _ears(4, (-39, -13, 13, 39)) + _ears(38, (-44, -22, 0, 22, 44))


def scarecrow():
    """A scarecrow with a pumpkin head, its foot on the origin."""
    straw = flat("M-28-50l-13-7l4 8l-6 4l6 2l-3 7l12-4ZM28-50l13-7l-4 8l6 4l-6 2l3 7l-12-4Z", WHEAT, 2.5)
    coat = shape("M-30-53H30V-38H15L18-14L8-19L0-12L-8-19L-18-14L-15-38H-30Z", RED, 4, 3)
    face = shape(ellipse(0, -66, 17, 14), ORANGE, 4, 3)
    face += fill(ellipse(-6, -67, 2.6) + ellipse(6, -67, 2.6), INK) + line("M-6-60Q0-56 6-60", INK, 2.4)
    hat = shape("M-27-73Q-18-78-13-79Q-10-95 0-95Q10-95 13-79Q18-78 27-73Q0-68-27-73Z", GOLD, 3, 3)
    return (rod("M0 0V-40", WOOD, 5) + straw + coat + face + hat).outlined(3.5)


def rich_field():
    """Wheat that stands thick around a scarecrow."""
    field = _furrows().at(0, 6, 1.06) + _ears(14, (-48, -30, 30, 48), 0.9)
    return field + scarecrow().at(0, 28) + _ears(54, (-50, -34, -17, 0, 17, 34, 50), 0.74)


def fish():
    """A fish leaping from the water."""
    scales = fill(ellipse(-8, 26, 38, 15), CREAM) + line("M0-12q6 6 0 12M11-9q5 5 0 10", darker(ORANGE))
    body = (
        shape("M24 0L50-21Q44 0 50 21Z", RED, 3)
        + shape("M-14-20Q2-40 18-14Z", RED, 3)
        + shape("M-44 2C-32-32 18-30 32 0C18 28-30 30-44 2Z", ORANGE, 6, inside=scales)
        + flat(ellipse(-23, -5, 7.5), WHITE, 2.5)
        + fill(ellipse(-24, -5, 3.8), INK)
    )
    drops = fill(ellipse(-50, -46, 5) + ellipse(-38, -58, 3.5) + ellipse(50, -28, 4), WHITE, 0.9)
    return ripple(38, 54) + body.outlined(4).at(0, -8, 1.12, 22) + drops


def gem_reef():
    """Crystals growing on a rock in the sea."""
    shard = crystal(GEM)
    shards = shard.at(-18, 24, 0.9, -30) + shard.at(20, 24, 0.85, 30) + shard.at(0, 22, 1.35)
    reef = shape("M-48 38L-36 16L-14 22L4 13L22 22L38 17L50 38Q0 56-48 38Z", ROCK, 7)
    return ripple(38, 62) + (shards + reef).outlined(4) + sparkle(32, -44, 13) + sparkle(-38, -34, 8)

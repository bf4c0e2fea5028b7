"""What the player gathers and spends, each around the origin in a box of about 100."""

from kit.art import group
from kit.ornaments import sparkle
from kit.paint import fill, flat, line, rod, shape
from kit.palette import BRASS, COPPER, CREAM, CUT_WOOD, DARK_WOOD, GEM, GOLD, INK, STEEL, WHITE, WOOD
from kit.palette import darker, lighter
from kit.paths import cog, ellipse, rect

COIN_FIELD = "#F29B1D"
CRUST = "#F5A843"


def coin():
    """A gold coin stamped with a gear."""
    stamp = cog(23, 6, 0.3) + ellipse(0, 0, 7)
    face = (
        shape(ellipse(0, 0, 41), GOLD)
        + fill(ellipse(0, 0, 29), COIN_FIELD)
        + fill(stamp, darker(COIN_FIELD)).at(2, 3)
        + fill(stamp, lighter(GOLD, 0.6))
        + line("M-32-12Q-27-27-13-33", WHITE, 4)
    )
    return (flat(ellipse(3, 3, 42), darker(GOLD), 3.5) + face.at(-2, -2)).outlined()


def wood():
    """Three stacked logs."""
    grain = line("M22-14l18-6M26 0l16-6", DARK_WOOD)
    log = (
        shape("M0-19L40-33A17 19 0 0 1 46 4L4 19Z", WOOD, 7, inside=grain, side=0)
        + shape(ellipse(0, 0, 18, 19), CUT_WOOD, 3)
        + line(ellipse(-1, 0, 9.5, 10) + ellipse(-1, 0, 2), COPPER)
    )
    return (log.at(-30, 24) + log.at(4, 28) + log.at(-15, -6)).at(-5, -2, 0.88).outlined(5.5)


def food():
    """A loaf of bread."""
    cuts = group(flat(f"M{x}-24q13 10 7 27q-13-10-7-27Z", CREAM, 2.5, ink=WOOD) for x in (-25, -4, 17))
    loaf = shape("M-46 8C-48-36 48-36 46 8C46 32-46 32-46 8Z", CRUST, 9, inside=cuts, side=3)
    return loaf.at(scale=1.03, turn=-24, stretch=1.12).outlined()


def steel():
    """An ingot."""
    faces = (
        fill("M-38-12L16-34L38-22L-16 4Z", lighter(STEEL, 0.9))
        + fill("M-16 4L38-22L48 4L-14 36Z", darker(STEEL, 1.3))
        + line("M-38-12L-16 4L38-22M-16 4L-14 36", INK)
        + line("M-4 10L20-2", STEEL, 4)
    )
    return flat("M-47 12L-38-12L16-34L38-22L48 4L-14 36Z", STEEL, 3.5, faces).outlined()


def gem(colour=GEM):
    """A cut jewel."""
    facets = (
        fill("M-24-34L-17-9H-45Z", lighter(colour, 0.65))
        + fill("M-24-34H24L17-9H-17Z", lighter(colour, 0.38))
        + fill("M17-9H45L0 43Z", darker(colour, 1.4))
        + fill("M-17-9H17L0 43Z", darker(colour, 0.45))
        + fill("M-20-31H2L-14-12Z", WHITE, 0.8)
        + sparkle(-7, 2, 9)
    )
    return flat("M-24-34H24L45-9L0 43L-45-9Z", colour, 3.5, facets).outlined()


def hammer():
    """A mallet with a brass band."""
    mallet = (
        shape(rect(-8, -20, 16, 68, 7), WOOD, 4)
        + shape(rect(-33, -40, 66, 37, 8), STEEL, 7)
        + shape(rect(-9, -43, 18, 43, 4), BRASS, 4)
    )
    return mallet.at(-2, 2, turn=35).outlined()


def key():
    """A key whose bow is a gear."""
    shank = shape("M-8-8H8V17H25V28H16V34H25V46H-8Z", GOLD, 3)
    bow = shape(cog(29, 7, 0.2) + ellipse(0, 0, 9), GOLD, 4)
    return (shank + bow.at(0, -23)).at(0, 2, turn=40).outlined()


def cup():
    """The trophy that arenas and leagues count."""
    return (
        rod("M-24-26H-40Q-42 2-16 4M24-26H40Q42 2 16 4", GOLD, 5)
        + shape(rect(-7, 8, 14, 22), BRASS, 3)
        + shape("M-28-38H28Q31 14 0 16Q-31 14-28-38Z", GOLD, 8)
        + shape(rect(-23, 27, 46, 15, 5), COPPER, 4)
        + line("M-17-27Q-17-10-11-2", WHITE, 5, 0.85)
    ).outlined()

"""Arms, each with its grip on the origin and without an outline."""

from kit.paint import fill, flat, line, rod, shape
from kit.palette import CREAM, GOLD, INK, STEEL, WHITE, WOOD, darker
from kit.paths import cog, ellipse, rect

ARROW_SHAFT = "#F3CF8E"


def sword(blade=STEEL):
    """A broad sword pointing up."""
    bevel = fill("M0-80H20V0H0Z", darker(blade)) + line("M-5-54V-22", WHITE, 3, 0.9)
    return (
        flat("M-9-12L-11-56L0-72L11-56L9-12Z", blade, 3.5, bevel)
        + flat(rect(-5, -8, 10, 22, 3), WOOD)
        + shape(rect(-16, -16, 32, 11, 5), GOLD, 3, 3)
        + flat(ellipse(0, 16, 6), GOLD, 3.5)
    )


def bow(limbs=WOOD):
    """A drawn bow aimed to the right."""
    string = "M-8-42L-18 0L-8 42"
    stave = rod("M-8-42Q-4-36 4-31Q28 0 4 31Q-4 36-8 42", limbs, 7)
    return line(string, INK, 5) + line(string, CREAM, 2) + stave


def arrow(feathers, tip=WHITE):
    """An arrow flying to the right, with its middle on the origin."""
    return (
        rod("M-28 0H26", ARROW_SHAFT, 3)
        + flat("M22-9L42 0L22 9Z", tip)
        + flat("M-38-9H-26L-17 0L-26 9H-38L-33 0Z", feathers)
    )


def crest(radius=14):
    """The golden gear that both armies carry as their sign."""
    return flat(cog(radius, 6, 0.3) + ellipse(0, 0, radius * 0.29), GOLD, 2.5)


def shield(colour, rim=STEEL):
    """A pointed shield with the crest."""
    return (
        shape("M0-38Q16-29 32-30Q37 22 0 42Q-37 22-32-30Q-16-29 0-38Z", rim, 4)
        + shape("M0-28Q12-22 23-22Q25 16 0 31Q-25 16-23-22Q-12-22 0-28Z", colour, 5, 2.5)
        + crest()
    )

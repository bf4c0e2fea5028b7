"""Plants, stones and clouds. Each stands with its foot on the origin, about 90 tall for a tree."""

import random

from kit.art import group
from kit.paint import fill, flat, line, shadow, shape
from kit.palette import DARK_WOOD, INK, LEAF, ORANGE, PINE, ROCK, WHEAT, WHITE, WOOD, darker, lighter, mix
from kit.paths import ellipse, polar, puff, rect

BERRY = "#FF6F7D"
DEAD_WOOD = "#8C7F8E"
STRAW_EDGE = "#6B3524"
STRAW_SHADE = "#C9791F"
CLOUD_SHADE = "#8FB4F5"
PETALS = (WHITE, WHITE, "#FFE56B", "#FFB3D1")


def tree(colour=LEAF, seed=1):
    """A tree with a round crown."""
    trunk = shape("M-12 1Q-6-12-8-34H8Q6-12 13 1Q0 6-12 1Z", WOOD)
    leaves = fill(puff(-11, -71, 17, 11, 5, seed), lighter(colour, 0.3))
    leaves += line("M6-54q6 6 13 0M-22-47q5 6 12 2", darker(colour), 3.5)
    crown = shape(puff(0, -58, 35, 30, 7, seed), colour, 12, side=8, inside=leaves)
    return shadow(6, 0, 42) + (trunk + crown).outlined(4)


def pine(colour=PINE):
    """A conifer of three skirts."""
    drawing = shape(rect(-7, -18, 14, 20, 4), DARK_WOOD, 3)
    for hem, reach, height in ((-22, 37, 50), (-45, 29, 44), (-68, 20, 34)):
        skirt = (
            f"M0 {-height}Q{reach * 0.4} {-height * 0.4} {reach} 0Q{reach * 0.7} 9 {reach * 0.4} 4"
            f"Q0 14 {-reach * 0.4} 4Q{-reach * 0.7} 9 {-reach} 0Q{-reach * 0.4} {-height * 0.4} 0 {-height}Z"
        )
        drawing += shape(skirt, colour, 4, 3, side=reach * 0.4).at(0, hem)
    return shadow(6, 0, 38) + drawing.outlined(4)


def rock(colour=ROCK):
    """A faceted boulder."""
    facets = (
        fill("M-33-30L-12-47L17-42L10-26L-14-21Z", lighter(colour, 0.45))
        + fill("M17-42L45-22V14H4L10-26Z", darker(colour))
        + line("M-14-21L-19-9L-14-2", darker(colour))
    )
    boulder = flat("M-38-2L-33-30L-12-47L17-42L35-22L39-1Q0 11-38-2Z", colour, 3.5, facets)
    return shadow(5, 2, 50) + boulder.outlined(4)


def bush(colour=LEAF, berry=BERRY):
    """A low bush with berries."""
    berries = fill(ellipse(-10, -15, 3.5) + ellipse(10, -18, 3.5) + ellipse(2, -6, 3.5), berry)
    return shadow(3, 4, 38) + (shape(puff(0, -11, 26, 13, 7, 3), colour, 7) + berries).outlined(3.5)


def dead_tree(colour=DEAD_WOOD):
    """A bare, hollow tree."""
    branches = "M0 0Q-4-30 4-52L0-70M0-28L-20-44L-22-60M-19-43L-33-44M3-44L22-56L26-70M21-55L34-52"
    return (
        shadow(5, 0, 34)
        + line(branches, INK, 15)
        + flat("M-15 2Q-6-14-7-36H8Q6-14 16 2Z", colour, 7)
        + line(branches, colour, 7.5)
        + fill("M-13 0Q-5-14-5-38H6Q4-14 14 0Z", colour)
        + fill("M3-38H6Q4-14 14 0H4Z", darker(colour))
        + fill(ellipse(-1, -19, 3, 5), INK)
    )


def tuft(colour):
    """A few blades of grass."""
    return fill("M-11 0L-14-13L-5-6L0-19L5-6L14-13L11 0Z", colour)


def flower(colour=WHITE):
    """A blossom seen from above."""
    petals = group(fill(ellipse(*polar(5.5, 72 * petal), 4.2), colour) for petal in range(5))
    return (petals + fill(ellipse(0, 0, 3.4), ORANGE)).shared()


def meadow(count, seed, area, colour):
    """Tufts and flowers strewn over an area (left, top, right, bottom)."""
    chance = random.Random(seed)
    left, top, right, bottom = area
    plants = (flower(chance.choice(PETALS)) if index % 4 == 0 else tuft(colour) for index in range(count))
    return group(
        plant.at(chance.uniform(left, right), chance.uniform(top, bottom), chance.uniform(0.65, 1.1))
        for plant in plants
    )


def cloud(colour=WHITE, ink=None, seed=2):
    """A cloud about 140 wide around the origin, with a line only if `ink` is given."""
    billows = puff(0, 0, 58, 19, 8, seed)
    top = fill(billows, colour).at(-3, -9)
    return flat(billows, mix(colour, CLOUD_SHADE, 0.4), 3 if ink else 0, top, ink)


def wheat_ear():
    """One stalk of wheat."""
    stalk = line("M0 0V-24", STRAW_EDGE, 8) + line("M0 0V-24", WHEAT, 3.5)
    ear = "M0-62Q8-55 6-48Q14-48 9-38Q15-36 9-27Q7-19 0-18Q-7-19-9-27Q-15-36-9-38Q-14-48-6-48Q-8-55 0-62Z"
    grains = line("M-6-46L0-41L6-46M-8-36L0-30L8-36", STRAW_SHADE, 2)
    return (stalk + shape(ear, WHEAT, 3, 0, grains, side=6)).outlined(3, STRAW_EDGE).shared()


def crystal(colour):
    """One shard, 60 tall, without an outline."""
    facets = fill("M3-38L0-60L20-40V0H3Z", darker(colour))
    facets += fill("M-15-40L0-60L3-38L-6-34Z", lighter(colour, 0.6))
    return flat("M-10 0L-15-40L0-60L15-40L10 0Z", colour, 3.5, facets)


def back_to_front(placements):
    """Places (drawing, x, y, scale) entries so that the lower one covers the higher."""
    return group(art.at(x, y, scale) for art, x, y, scale in sorted(placements, key=lambda entry: entry[2]))

"""Soldiers, about 140 tall and looking right, in parts that each have their joint on the origin."""

from figures import weapons
from figures.ranks import ARCHER, CLOTH_TIER, MAGE_TIER, SHIELD, STEEL_TIER, SWORD
from kit.art import NOTHING, group
from kit.ornaments import rivet
from kit.paint import fill, flat, halo, line, shadow, shape
from kit.palette import (
    BRASS, BRIGHT_STEEL, DARK_WOOD, ENEMY, GLOW, GOLD, INK, MAGE, ORANGE, SKIN, STEEL, WHITE, WOOD, darker,
)
from kit.paths import cog, ellipse, rect, star

BROWN_HAIR = "#7A4226"
BLACK_HAIR = "#3F2A40"
BLUSH = "#FF8A7A"
MOUTH = "#8C2238"
DULL_BLADE = "#D9DFE8"

# Where the parts meet, measured from the point between the feet.
HIPS = ((-12, -16), (12, -16))
WAIST = (0, -14)
NECK = (0, -52)
GRIP = (36, -32)


def face(hair=BROWN_HAIR, is_shouting=False, skin=SKIN):
    """A bare, determined face about 80 across, centred on the origin."""
    fringe = fill("M-40-40H44V-8Q0-18-22-6L-26 8L-40 0Z", darker(skin))
    fringe += fill("M-44-30H-18L-27 9L-44-2Z", hair)
    drawing = shape(ellipse(-37, 2, 8), skin, 3)
    drawing += shape("M-37-6C-37-46 39-46 39-6C42 24 24 33 2 33C-22 33-39 22-37-6Z", skin, inside=fringe)
    for x in (-5, 22):
        drawing += flat(ellipse(x, 5, 8, 9), WHITE, 2.2) + fill(ellipse(x + 2, 5, 4.8, 6), INK)
        drawing += fill(ellipse(x + 0.5, 2.5, 1.9), WHITE)
    drawing += line("M-15-7L3-2M31-7L15-2", INK, 5)
    drawing += fill(ellipse(-17, 17, 6, 3.6) + ellipse(32, 16, 4, 3.4), BLUSH, 0.7)
    if is_shouting:
        teeth = fill(rect(0, 15, 20, 7), WHITE)
        return drawing + flat("M0 19Q9 16 19 19Q18 30 9 30Q1 30 0 19Z", MOUTH, 2.5, teeth)
    return drawing + line("M3 22Q11 26 18 20")


def _headband(colour, hair):
    spikes = "M-39-16L-42-36L-30-35L-26-52L-12-44L2-58L10-45L28-50L27-38L41-34L39-16Z"
    return (
        shape("M-38-18L-60-28L-56-14L-62 0L-38-10Z", colour, 3)
        + shape(spikes, hair, 4)
        + shape("M-40-28Q0-40 41-29L42-11Q0-21-40-9Z", colour, 4)
        + flat(cog(9, 6, 0.3), GOLD, 2).at(9, -25)
    )


def _feather():
    return shape("M0 0Q-16-20-4-42Q12-22 0 0Z", GOLD, 3)


def _hunting_cap(colour):
    return (
        _feather().at(-16, -30, turn=-32)
        + shape("M-46-10Q-34-58 4-48Q28-42 38-22L52-13Q0-20-46-10Z", colour, 6)
        + flat("M-47-8L-42-29Q0-20 52-13Q0-12-47-8Z", darker(colour))
    )


def _skullcap(colour):
    return (
        shape(ellipse(0, -50, 7), BRASS, 2)
        + shape("M-39-14C-40-60 40-60 40-16Z", colour, side=10)
        + shape("M-43-22Q0-31 44-23V-11Q0-19-43-9Z", WOOD, 3)
        + group(rivet(x, y, 3) for x, y in ((-26, -18), (2, -21), (28, -19)))
    )


def _helmet(kind, colour):
    stripe = line("M-26-28Q-22-38-12-41", WHITE, 5) + flat(rect(-4, -56, 24, 44), colour, 2.5)
    dome = shape("M-41-10C-44-62 44-62 42-12Z", STEEL, 4, side=12, inside=stripe)
    if kind == ARCHER:
        brim = shape("M-54-6Q-46-24 0-26Q46-26 56-10Q0-20-54-6Z", STEEL, 3)
        return shape("M0 0Q-18-20-4-44Q14-22 0 0Z", colour, 3).at(-16, -34, turn=-36) + dome + brim
    visor = shape("M-44-17Q0-28 45-19L46-9Q0-17-26-7L-28 16Q-42 14-44 2Z", STEEL, 3) + rivet(-35, -4, 3.5)
    if kind == SHIELD:
        horn = shape("M28-40Q46-42 46-64Q62-38 38-22Z", BRIGHT_STEEL, 3)
        return horn + horn.at(flip=True) + dome + visor
    return shape("M4-44C10-78-34-80-48-46Q-38-50-34-46Q-24-56-8-42Z", colour) + dome + visor


def _pointed_hat(colour):
    band = flat("M-36-35Q0-46 36-38V-20H-36Z", MAGE, 2.5)
    cone = "M-31-22Q-28-52-16-64Q-30-68-42-56Q-38-88-6-82Q18-66 32-25Q0-32-31-22Z"
    return (
        shape("M-54-10Q-30-34 0-32Q34-34 54-14Q40-8 0-13Q-36-2-54-10Z", darker(colour, 0.6), 3)
        + shape(cone, colour, 7, inside=band)
        + flat(star(13), GOLD, 2.5).at(7, -36)
        + flat(ellipse(-43, -53, 6), GLOW)
    )


def head(kind, tier, colour):
    """The face with its headgear, centred on the origin; the neck is 28 below."""
    hair = BLACK_HAIR if colour == ENEMY else BROWN_HAIR
    drawing = face(hair, is_shouting=kind == SWORD)
    if kind == SHIELD:
        whiskers = WHITE if tier == MAGE_TIER else ORANGE if colour == ENEMY else hair
        drawing += flat("M9 15Q-4 10-14 24Q0 28 9 21Q18 28 31 23Q22 10 9 15Z", whiskers, 2.5)
    if tier == MAGE_TIER:
        return drawing + _pointed_hat(colour)
    if tier == STEEL_TIER:
        return drawing + _helmet(kind, colour)
    if kind == SWORD:
        return drawing + _headband(colour, hair)
    return drawing + (_hunting_cap if kind == ARCHER else _skullcap)(colour)


def _hand(x, y):
    return shape(ellipse(x, y, 8.5), SKIN, 3)


def leg():
    """A boot that hangs from the hip."""
    return shape("M-9-4H8V8Q16 10 15 18H-9Z", DARK_WOOD, 3)


def body(kind, tier, colour):
    """The tunic with cape, quiver and free hand, standing on the waist."""
    drawing = NOTHING
    if tier != CLOTH_TIER:
        drawing += shape("M-18-52Q-40-30-46-8Q-20-2 0-10Z", MAGE if tier == MAGE_TIER else darker(colour), 4)
    if kind == ARCHER:
        quiver = flat("M-7-30l-3-13l8 4l4-7l3 7l7-3l-4 12Z", WHITE)
        quiver += shape(rect(-9, -32, 18, 38, 5), DARK_WOOD, 3)
        drawing += quiver.at(-25, -20, turn=-38)
    trim = flat(rect(-30, -28, 60, 8), GOLD if tier == MAGE_TIER else DARK_WOOD, 2.5)
    trim += flat(rect(-2, -30, 12, 12, 3), GOLD, 2.5)
    if tier == STEEL_TIER:
        trim += shape(ellipse(-22, -46, 13, 12), STEEL, 3, 2.5)
        trim += shape(ellipse(24, -46, 11, 12), STEEL, 3, 2.5)
    drawing += shape("M-20-56H20Q28-32 27-13Q0-6-27-13Q-28-32-20-56Z", colour, 6, inside=trim)
    if kind != ARCHER:
        drawing += _hand(-27, -32)
    return drawing.at(-WAIST[0], -WAIST[1])


def weapon(kind, tier, colour):
    """The sword, bow or shield as it is held at rest, with the grip on the origin."""
    material = (WOOD, STEEL, GLOW)[tier]
    if kind == SWORD:
        blade = weapons.sword((DULL_BLADE, BRIGHT_STEEL, GLOW)[tier]) + _hand(0, 3)
        return blade.at(4, -2, 0.92 + 0.08 * tier, 26)
    if kind == ARCHER:
        drawn = weapons.bow(material) + weapons.arrow(colour).at(10, 0, 0.8) + _hand(16, 3) + _hand(-18, 0)
        return drawn.at(8, 2, 0.86, -6)
    return weapons.shield(colour, material).at(-7, 5, 0.9 + 0.05 * tier, 4)


def weapon_glow(kind, tier):
    """The light behind a mage's weapon, around the grip."""
    if tier != MAGE_TIER:
        return NOTHING
    x, y = {SWORD: (24, -42), ARCHER: (14, 2), SHIELD: (-6, 6)}[kind]
    return halo(x, y, 44, GLOW, 0.85, 50)


def soldier(kind, tier, colour):
    """A whole soldier with his shadow, standing on the origin."""
    figure = (
        group(leg().at(*hip) for hip in HIPS)
        + body(kind, tier, colour).at(*WAIST)
        + head(kind, tier, colour).at(NECK[0], NECK[1] - 28)
        + (weapon_glow(kind, tier) + weapon(kind, tier, colour)).at(*GRIP)
    )
    return shadow(4, 1, 46, 15, 0.36) + figure.outlined()

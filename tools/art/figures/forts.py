"""Camps and towers in three tiers, each centred in a cell of 156 with its foot at y 52."""

from figures.masonry import DOORWAY, door, flag
from figures.nature import crystal
from figures.ranks import ARCHER, CLOTH_TIER, SHIELD, STEEL_TIER, SWORD
from kit.art import group
from kit.ornaments import rivet, sparkle
from kit.paint import fill, flat, halo, line, rod, shadow, shape
from kit.palette import (
    BRASS, CREAM, DARK_WOOD, GLOW, GOLD, MAGE, PLAYER, ROCK, STEEL, WHITE, WOOD, darker, lighter,
)
from kit.paths import cog, ellipse, rect, star

STONE = "#DAD3DE"
PALE_STONE = "#E9E3E8"
MAGE_STONE = "#CDB8F7"
TIMBER = "#DD9C55"
BADGE_COLOURS = {SWORD: "#B8502A", ARCHER: "#23884A", SHIELD: "#42539E"}


def _banner(colour):
    return shape("M-12-2H12V26L0 19L-12 26Z", colour, 3, 3) + fill(cog(7, 6, 0.3), GOLD).at(0, 8)


def _wooden_tower(colour):
    braces = rod("M-22 8L25 44M22 8L-25 44", DARK_WOOD, 4) + rod("M-21 0L-28 52M21 0L28 52", WOOD, 8)
    planks = line("M-17-20V10M0-20V10M17-20V10", DARK_WOOD, 2.2)
    thatch = line("M0-66L-17-34M0-66L17-34", darker(colour), 2.5)
    return (
        braces
        + flat(rect(-24, -40, 48, 28), DOORWAY)
        + rod("M-25-38V-16M25-38V-16", WOOD, 4)
        + shape(rect(-33, -17, 66, 26, 4), TIMBER, 4, side=8, inside=planks)
        + shape(rect(-37, -21, 74, 9, 4), WOOD, 2, 3)
        + _banner(colour).at(0, -10, 0.95)
        + shape("M-42-37Q-16-48 0-68Q16-48 42-37Q0-28-42-37Z", colour, 4, side=12, inside=thatch)
    )


def _stone_tower(colour):
    joints = line("M-30 10H30M-30 30H30M-14 10V30M14 10V30M-20 30V52M20 30V52", ROCK, 2.2)
    return (
        flag(colour, 22).at(0, -48, 0.72)
        + shape("M-31 50L-25-10H25L31 50Q0 61-31 50Z", STONE, 3, side=13, inside=joints)
        + shape("M-28-26L0-56L28-26Z", colour, 3, side=12)
        + shape("M-37-32H-21V-22H-9V-32H9V-22H21V-32H37V-9Q0 3-37-9Z", PALE_STONE, 4, side=9)
        + _banner(colour)
        + door(0, 55, 20, 22)
    )


def _mage_tower(colour):
    spiral = line("M-30 40Q4 38 30 20M-30 16Q4 14 30-4", MAGE, 7)
    return (
        halo(0, -44, 32, GLOW, 0.9)
        + crystal(GLOW).at(0, -18, 1.05, stretch=0.82)
        + shape("M-33 50Q-19 24-19-12H19Q19 24 33 50Q0 61-33 50Z", MAGE_STONE, 3, side=11, inside=spiral)
        + shape("M-36-44Q-26-28-14-26L0-20L14-26Q26-28 36-44Q42-12 22-5Q0 1-22-5Q-42-12-36-44Z", colour, 5)
        + flat(star(10), GOLD, 2.5).at(0, -10)
        + door(0, 55, 20, 25, GLOW)
        + sparkle(-26, -58, 7)
        + sparkle(28, -62, 5)
    )


def tower(colour=PLAYER, tier=STEEL_TIER):
    """A timber lookout, a stone tower or a crystal spire."""
    drawing = (_wooden_tower, _stone_tower, _mage_tower)[tier](colour)
    return shadow(7, 52, 50) + drawing.outlined(4)


def _canvas_walls(colour, opening):
    walls = shape("M-58 44L-52 2H28L34 44Q-12 54-58 44Z", colour, 3, side=12)
    return walls + flat("M-34 49Q-20 28-18 6Q-14 28 0 49Z", opening)


def _tent(colour):
    roof = "M-12-42Q-28-14-61 0Q-58 16-43 11Q-34 20-23 13Q-12 21-1 13Q10 20 19 11Q34 16 37 0Q4-14-12-42Z"
    stripes = fill("M-12-42L-46 18H-24ZM-12-42L0 18H22Z", CREAM, 0.95)
    return (
        flag(colour, 24).at(-12, -38, 0.85)
        + _canvas_walls(CREAM, DOORWAY)
        + shape(roof, colour, 4, side=8, inside=stripes)
    )


def _barracks(colour):
    joints = line("M-60 12H40M-60 30H40M-46-4V12M-48 30V50M8-4V12", ROCK, 2.2)
    bars = line("M-29 18V49M-21 15V49M-13 18V49M-35 28H-7M-35 39H-7", STEEL, 2.5)
    merlons = "M-62-28H-45V-19H-35V-28H-18V-19H-8V-28H9V-19H19V-28H36V-3H-62Z"
    return (
        flag(colour, 22).at(-13, -44, 0.8)
        + shape("M-48-18Q-46-48-13-50Q20-48 22-18Z", colour, 4, side=10)
        + shape("M-58 46L-55-8H29L32 46Q-12 53-58 46Z", STONE, 3, side=12, inside=joints)
        + door(-21, 50, 32, 38, DOORWAY)
        + bars
        + shape(merlons, STEEL, 4)
        + group(rivet(x, -11, 2.8) for x in (-53, -27, 0))
    )


def _mage_pavilion(colour):
    gilt = fill(star(8), GOLD)
    stars = gilt.at(-18, -30) + gilt.at(-2, -19, 0.6) + gilt.at(-29, -15, 0.5)
    cone = "M-48-2Q-32-24-26-50Q-38-56-50-44Q-46-72-18-68Q4-50 24-2Z"
    return (
        _canvas_walls(MAGE_STONE, GLOW)
        + shape(cone, MAGE, 4, side=10, inside=stars)
        + shape("M-65 6Q-56-10-12-10Q32-10 41 6Q30 17-12 14Q-54 17-65 6Z", colour, 5)
        + flat(ellipse(-52, -40, 6), GLOW)
    )


def emblem(kind):
    """The white sign of an arm, about 48 across."""
    if kind == SWORD:
        return fill("M-6 6V-17L0-26L6-17V6ZM-13 7H13V13H-13ZM-3.5 13H3.5V24H-3.5Z", WHITE).at(turn=40)
    if kind == ARCHER:
        limbs = line("M-7-20Q19 0-7 20", WHITE, 6) + line("M-8-20V20", WHITE, 2.2)
        return (limbs + line("M-19 0H14", WHITE, 4) + fill("M12-8L25 0L12 8Z", WHITE)).at(turn=-40)
    return fill("M0-20Q9-15 17-15Q20 12 0 22Q-20 12-17-15Q-9-15 0-20Z" + ellipse(0, 0, 5.5), WHITE)


def _badge(kind, tier):
    rim = (ellipse(0, 0, 32), cog(35, 10, 0.12), star(38, 8, 0.8))[tier]
    colour = BADGE_COLOURS[kind]
    disc = flat(ellipse(0, 0, 26.5), colour, 2, fill(ellipse(-4, -20, 30, 18), lighter(colour, 0.2)))
    return flat(rim, (BRASS, STEEL, GOLD)[tier]).outlined(4) + disc + emblem(kind).at(scale=0.94)


def camp(kind, tier=CLOTH_TIER, colour=PLAYER):
    """A tent, a barracks or a mage's pavilion, with the badge of the arm that it trains."""
    house = (_tent, _barracks, _mage_pavilion)[tier](colour)
    return shadow(0, 48, 70) + house.outlined(4) + _badge(kind, tier).at(35, 8, 0.94)

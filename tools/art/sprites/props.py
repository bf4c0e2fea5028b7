"""Single pieces of scenery, each with its foot on the pivot."""

from figures import nature
from figures.fields import stump
from figures.weapons import crest, shield, sword
from kit.art import group
from kit.ornaments import gear
from kit.paint import fill, flat, line, rod, shadow, shape
from kit.palette import (
    BRASS, COPPER, CUT_WOOD, DARK_WOOD, GOLD, SAND, SOIL, STEEL, TEAMS, WOOD, darker,
)
from kit.paths import ellipse, rect
from kit.sprite import Sprite

OLIVE = "#9DB636"


def war_banner(colour):
    """A tall standard with the crest."""
    cloth = shape("M-26-116H26V-44L0-58L-26-44Z", colour, 4, side=8) + crest(15).at(0, -88)
    pole = rod("M0 0V-128", WOOD, 6) + cloth + rod("M-31-117H31", DARK_WOOD, 5)
    return shadow(4, 2, 28) + (pole + shape("M0-152L9-134L0-126L-9-134Z", GOLD, 3, 3)).outlined(4)


def barrel():
    """A barrel with two hoops."""
    staves = line("M-9-50Q-13-24-9 4M9-50Q13-24 9 4", DARK_WOOD, 2.2)
    staves += rod("M-28-36Q0-28 28-36M-28-14Q0-6 28-14", STEEL, 3)
    cask = shape("M-21-48Q-30-24-21 0Q0 8 21 0Q30-24 21-48Z", WOOD, 3, side=9, inside=staves)
    return shadow(5, 2, 34) + (cask + flat(ellipse(0, -48, 21, 7), CUT_WOOD)).outlined(4)


def palisade():
    """A short fence of sharpened stakes."""
    point = fill("M-12-42H12V-62H-12Z", CUT_WOOD)
    stake = shape("M-10 0V-42L0-60L10-42V0Q0 4-10 0Z", WOOD, 3, side=6, inside=point)
    heights = {-33: 0.9, -11: 1.05, 11: 0.95, 33: 1}
    stakes = group(stake.at(x, turn=x * 0.12, stretch=height) for x, height in heights.items())
    return shadow(4, 2, 62, 14) + (stakes + rod("M-47-19L47-23", DARK_WOOD, 5)).outlined(4)


def _mound(width):
    shoulder = width * 0.7
    return shape(f"M{-width} 4Q{-shoulder}-12 0-10Q{shoulder}-12 {width} 4Q0 14 {-width} 4Z", SOIL, 4, 3)


def buried_gear():
    """Two great gears of some old machine, half sunk in the ground."""
    wheels = gear(30, COPPER, 8).at(40, -14, turn=12).outlined(4)
    wheels += gear(48, BRASS, 10).at(-8, -24).outlined(4)
    return shadow(8, 6, 78, 18) + wheels.clipped(rect(-62, -80, 140, 80)) + _mound(70).at(6, 0)


def lost_arms():
    """A sword and a shield left from an earlier battle."""
    arms = sword().at(-14, -70, 1, 186) + shield(SAND, darker(STEEL, 0.5)).at(16, -22, 0.66, 16)
    return shadow(4, 6, 48) + arms.outlined(3.5) + _mound(38)


def sprites():
    yield Sprite("props/rock", nature.rock())
    yield Sprite("props/bush", nature.bush().at(scale=1.15))
    yield Sprite("props/bush_autumn", nature.bush(OLIVE).at(scale=1.15))
    yield Sprite("props/stump", stump().at(scale=1.3))
    yield Sprite("props/barrel", barrel())
    yield Sprite("props/palisade", palisade())
    yield Sprite("props/buried_gear", buried_gear())
    yield Sprite("props/lost_arms", lost_arms())
    for team, colour in TEAMS.items():
        yield Sprite(f"props/banner_{team}", war_banner(colour))

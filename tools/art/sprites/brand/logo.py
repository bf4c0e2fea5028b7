"""The game's name in letters of its own, with a gear for the O, and the application icon."""

import math

from figures.ranks import STEEL_TIER, SWORD
from figures.soldiers import head
from figures.weapons import sword
from kit.art import group
from kit.ornaments import gear, sparkle
from kit.paint import fill, flat, halo, line, linear, shape
from kit.palette import BLUE, BRASS, BRIGHT_STEEL, COPPER, CREAM, GOLD, GRASS, INK, LEAF, ORANGE, PANEL, SEA
from kit.palette import STEEL, WHITE, darker, lighter
from kit.paths import cog, ellipse, polar, rect
from kit.sprite import Sprite, centred
from kit.symmetry import mirrored

# Each letter is 100 tall and starts at x 0: its width, then its outline.
LETTERS = {
    "C": (80, "M80 7Q68-1 51-1C18-1 0 19 0 50S18 101 51 101Q68 101 80 93V66Q68 75 55 75Q31 75 31 50T55 25"
          "Q68 25 80 34Z"),
    "O": (116, None),
    "G": (88, "M83 6Q70-1 52-1C19-1 0 19 0 50S18 101 51 101Q72 101 88 93V42H48V63H61V75Q31 80 31 50"
          "Q31 25 57 25Q71 25 83 33Z"),
    "F": (68, "M0 0H68V25H29V41H62V65H29V100H0Z"),
    "I": (30, "M0 0H30V100H0Z"),
    "E": (68, "M0 0H68V24H29V38H62V61H29V76H68V100H0Z"),
    "L": (66, "M0 0H30V74H66V100H0Z"),
    "D": (86, "M0 0H36Q86 0 86 50T36 100H0ZM29 25V75H35Q56 75 56 50T35 25Z"),
}
SPACING = 9
ARCH_RADIUS = 1900
EXTRUSION = 11


def letter(character, face, side):
    """One block letter around the origin, with a coloured face and a dark side below it."""
    width, outline = LETTERS[character]
    corner = (-width / 2, -50) if outline else (0, 0)
    outline = outline or cog(62, 9, 0.2) + ellipse(0, 0, 19)
    block = group(flat(outline, side, 0).at(0, drop) for drop in range(EXTRUSION, 0, -2))
    rim = fill(outline, WHITE, 0.85) + fill(outline, face).at(2, 3.5)
    return (block + flat(outline, face, 0, rim)).at(*corner)


def wordmark():
    """The name along a shallow arch."""
    golden = (linear(lighter(GOLD, 0.6), GOLD, ORANGE), darker(COPPER))
    green = (linear(lighter(GRASS, 0.75), GRASS, LEAF), darker(LEAF, 2))
    name = "COGFIELD"
    x = -sum(LETTERS[character][0] + SPACING for character in name) / 2
    letters = []
    for index, character in enumerate(name):
        advance = LETTERS[character][0] + SPACING
        middle = x + advance / 2
        turn = math.degrees(middle / ARCH_RADIUS)
        drop = ARCH_RADIUS + polar(ARCH_RADIUS, turn - 90)[1]
        letters.append(letter(character, *(golden if index < 3 else green)).at(middle, drop, turn=turn))
        x += advance
    word = group(letters)
    counters = line("M-300 26Q0-22 300 26", INK, 60)
    return word.outlined(19, CREAM).at(0, 1) + counters + word.outlined(13)


def logo():
    """The wordmark under a knight who looks out from between gears and swords."""
    works = gear(48, STEEL, 9, 4).at(-196, -58, turn=12) + gear(44, COPPER, 8, 4).at(198, -62)
    works += gear(96, BRASS, 12, 5).at(0, -104) + flat(ellipse(0, -104, 62), PANEL, 5)
    swords = mirrored(sword(BRIGHT_STEEL).at(84, -96, 1.5, 42))
    knight = head(SWORD, STEEL_TIER, BLUE).outlined(4).at(0, -106, 1.3)
    glints = sparkle(-316, -22, 16) + sparkle(296, -22, 12)
    return swords.outlined(4) + works.outlined(6) + knight + wordmark() + glints


def app_icon():
    """A knight's face in a golden gear, on a tile of sky and grass."""
    scene = (
        halo(0, -20, 300, WHITE, 0.6)
        + shape(ellipse(0, 330, 420, 210), GRASS, 4, 10, side=0, rim=16)
        + (shape(cog(218, 10, 0.18), GOLD, 16, 8) + shape(ellipse(0, 0, 146), PANEL, 1, 10)).outlined(10)
        + halo(0, 0, 142, SEA, 0.9)
        + head(SWORD, STEEL_TIER, BLUE).outlined(3).at(0, 44, 3)
    )
    tile = rect(-250, -250, 500, 500, 108)
    return flat(tile, linear(darker(BLUE, 0.5), SEA), 0, scene) + line(tile, INK, 12)


def sprites():
    yield Sprite("brand/logo", logo().fitted(980, 480))
    yield Sprite("brand/app_icon", app_icon(), centred(512))

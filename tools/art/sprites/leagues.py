"""The sixteen league badges, which gain finer metals, wings, wreaths and crowns."""

from figures.nature import crystal
from figures.regalia import crown, faceted_star, horn, jewel, laurel, streamers, wing
from kit.art import NOTHING, group
from kit.ornaments import gear, rivet, sparkle
from kit.paint import fill, flat, line, shape
from kit.palette import BLUE, BRASS, BRIGHT_STEEL, COPPER, CREAM, CUT_WOOD, DARK_WOOD, GEM, GLOW, GO, GOLD
from kit.palette import INK, MAGE, ORANGE, PANEL, PINE, RED, ROCK, SEA, STEEL, WHITE, WOOD, darker, lighter
from kit.paths import cog, ellipse, polar, polygon, rect, star
from kit.sprite import Sprite, centred
from kit.symmetry import mirrored

ROUNDEL = ellipse(0, 0, 48)
HEXAGON = polygon(polar(53, angle) for angle in range(30, 390, 60))
HEATER = "M0-52Q21-40 43-41Q50 28 0 56Q-50 28-43-41Q-21-40 0-52Z"
PAVISE = "M-30-48H30L45-33V22L0 56L-45 22V-33Z"
ROYAL = "M0-50Q18-38 36-48L49-32Q38-16 45 8Q44 38 0 58Q-44 38-45 8Q-38-16-49-32L-36-48Q-18-38 0-50Z"

IRON = "#7D8AB0"
RUBY = "#E5264F"
OBSIDIAN = "#54406B"
FROST = "#C9F6FF"


def plate(outline, rim, field, emblem, pattern=NOTHING):
    """The body of a badge: a rim of metal around a coloured field with an emblem."""
    shaded_half = fill(rect(0, -60, 60, 120), INK, 0.14)
    inner = shape(outline, field, 6, 3.6, pattern + shaded_half).at(scale=0.76)
    return shape(outline, rim, 4, 3) + inner + emblem


def cog_emblem(colour, radius=22):
    """The gear that the lower leagues wear."""
    return shape(cog(radius, 6, 0.3) + ellipse(0, 0, radius * 0.3), colour, 3, 2.8)


def set_stone(colour, setting=GOLD, corners=6):
    """A jewel in a gear."""
    return shape(cog(29, 8, 0.2), setting, 3, 2.8) + jewel(19, colour, corners)


def wings(colour, feathers):
    """A pair of wings behind a plate."""
    return mirrored(wing(colour, feathers).at(32, 0, 1.06 - feathers * 0.015))


def studs(radius, start):
    """Six rivets on a rim."""
    return group(rivet(*polar(radius, start + angle), 3.2) for angle in range(0, 360, 60))


def craft_badges():
    """Timber, Stone, Copper and Brass."""
    planks = line("M-18-50V50M18-50V50", DARK_WOOD, 3)
    cracks = line("M-34-26L-22-14L-26-4M36 14L24 20L22 34", darker(ROCK, 2.5), 3)
    yield plate(ROUNDEL, CUT_WOOD, WOOD, cog_emblem(CUT_WOOD), planks) + studs(42.5, 0)
    yield plate(HEXAGON, lighter(ROCK), darker(ROCK), cog_emblem(BRIGHT_STEEL), cracks) + studs(46, 30)
    yield streamers(PINE).at(0, 26) + plate(HEATER, COPPER, darker(COPPER, 2), cog_emblem(lighter(COPPER)))
    yield wings(CREAM, 2).at(0, -26) + plate(HEATER, BRASS, COPPER, cog_emblem(GOLD))


def metal_badges():
    """Iron, Silver, Gold and Jade."""
    wheel = shape(cog(66, 12, 0.17), darker(IRON), 4, 3)
    yield wheel + plate(PAVISE, STEEL, IRON, cog_emblem(BRIGHT_STEEL))
    yield wings(BRIGHT_STEEL, 3) + plate(PAVISE, BRIGHT_STEEL, BLUE, faceted_star(27, BRIGHT_STEEL))
    yield streamers(RED).at(0, 28) + wings(GOLD, 3) + plate(HEATER, GOLD, ORANGE, faceted_star(28, CREAM))
    yield laurel(54, GO, 7) + plate(HEXAGON, GOLD, PINE, set_stone(GO)) + faceted_star(15).at(0, -54)


def jewel_badges():
    """Sapphire, Ruby, Amethyst and Diamond."""
    stars = mirrored(faceted_star(12).at(24, -52, turn=15)) + faceted_star(16).at(0, -59)
    shards = group(crystal(GEM).at(scale=size, turn=turn) for turn, size in ((-28, 1.3), (28, 1.3), (0, 1.4)))
    ice = group(crystal(FROST).at(scale=1.32, turn=turn) for turn in (-135, 135, -40, 40))
    sapphire = plate(PAVISE, BRIGHT_STEEL, darker(BLUE), set_stone(SEA, BRIGHT_STEEL))
    yield streamers(BLUE).at(0, 28) + wings(lighter(BLUE), 4) + sapphire + stars
    ruby = plate(ROYAL, GOLD, darker(RUBY, 1.5), set_stone(RUBY, corners=5))
    yield streamers(RUBY).at(0, 28) + wings(lighter(RUBY, 0.3), 4) + ruby + stars
    amethyst = plate(ROYAL, GOLD, darker(MAGE), set_stone(GEM))
    yield streamers(MAGE).at(0, 28) + shards + wings(lighter(MAGE), 4) + amethyst
    diamond = plate(HEXAGON, FROST, darker(SEA), jewel(30, GLOW, 8)) + crown(FROST, SEA).at(0, -44, 0.9)
    yield ice + wings(WHITE, 4) + diamond + sparkle(22, -18, 11)


def crowned_badges():
    """Master, Champion, Titan and Legend."""
    master = plate(ROYAL, GOLD, PANEL, gear(29, GOLD, 10, 3)) + crown().at(0, -42)
    yield shape(cog(70, 14, 0.15), COPPER, 4, 3) + wings(BRASS, 5) + master
    champion = plate(ROYAL, GOLD, BLUE, faceted_star(31) + jewel(9, RED)) + crown(stone=SEA).at(0, -42, 1.05)
    yield wings(WHITE, 5) + laurel(54, GOLD, 4) + champion
    flames = shape(star(82, 12, 0.68), ORANGE, 3, 3)
    titan = plate(ROYAL, GOLD, OBSIDIAN, set_stone(RED, corners=5)) + crown(points=5).at(0, -42, 0.95)
    yield flames.at(0, -4) + wings(RED, 5) + mirrored(horn().at(34, -40, 1, -10)) + titan
    sun = shape(star(84, 16, 0.8), GOLD, 3, 3, flat(ellipse(0, 0, 60), ORANGE)).at(0, -2)
    legend = plate(ROYAL, GOLD, MAGE, faceted_star(36, WHITE, 8) + jewel(17, GEM, 8))
    legend += crown(stone=GEM, points=5).at(0, -42, 1.08) + jewel(10, SEA).at(0, 54)
    glints = sparkle(-62, -62, 11) + sparkle(66, -56, 8)
    yield sun + wings(WHITE, 5).at(0, 4, 1.1) + laurel(54, GO, 3) + legend + glints


def sprites():
    badges = [*craft_badges(), *metal_badges(), *jewel_badges(), *crowned_badges()]
    for level, badge in enumerate(badges, 1):
        art = badge.outlined(3.5).fitted(min(336, 280 + level * 5), min(312, 236 + level * 6))
        yield Sprite(f"leagues/league_{level:02}", art, centred(340, 320))

"""The picture of every cell kind, and of the cards that make no cell of their own."""

from figures import buildings, fields, forts, nature
from figures.ranks import KINDS, TIERS, tower_name, unit_name
from figures.weapons import sword
from kit.art import group
from kit.ornaments import sparkle
from kit.paint import fill, flat, halo, line, rod, shadow, shape
from kit.palette import (
    BRIGHT_STEEL, CREAM, DARK_WOOD, GLOW, GO, GOLD, GRASS, INK, MAGE, ORANGE, RED, SEA, SOIL, STEEL, TEAMS,
    WHITE, WOOD, darker,
)
from kit.paths import ellipse, rect, star
from kit.sprite import Sprite, centred

# Pictures are drawn for a cell, and enlarged because cards and notices show them bigger.
CELL = 150
PICTURE = 240
MEADOW_GREEN = "#6FB83C"
PALE_ROCK = "#A3B2C2"
MIST = "#DDECF5"
MIST_EDGE = "#35586E"
LILY = "#58C85A"

PLAIN_KINDS = {
    "sea_fish": fields.fish,
    "sea_mine": fields.gem_reef,
    "build_fortunewheel": buildings.fortune_wheel,
    "res_tree": fields.grove,
    "res_tree_2": fields.forest,
    "res_tree_3": fields.orchard,
    "res_wheat": fields.wheat_field,
    "res_wheat_2": fields.rich_field,
    "res_steel": buildings.mine,
}
TEAM_KINDS = {
    "sea_beacon": buildings.beacon,
    "build_turbine": buildings.turbine,
    "res_sawmill": buildings.sawmill,
    "res_mill": buildings.mill,
}


def wilderness(variant):
    """The rocks, dead trees and mist of a locked cell, in one of four arrangements."""
    rock, snag = nature.rock(PALE_ROCK), nature.dead_tree()

    def mist(x, y, scale, seed):
        return nature.cloud(MIST, MIST_EDGE, seed).at(x, y, scale)

    return (
        rock.at(-12, 20, 1.1) + rock.at(38, 34, 0.6) + mist(-18, 40, 0.68, 2),
        snag.at(-14, 28, 1.05) + rock.at(34, 26, 0.55) + mist(4, 42, 0.8, 3),
        rock.at(18, 0, 0.9) + mist(-14, 0, 0.7, 5) + mist(4, 30, 0.9, 2),
        snag.at(24, 20, 0.95, flip=True) + rock.at(-24, 40, 0.86) + mist(30, 46, 0.52, 4),
    )[variant]


def _waves(*starts):
    return group(line("M0 0q8 7 16 0q8 7 16 0", WHITE, 4, 0.75).at(x, y) for x, y in starts)


def _bare_grounds():
    """What lies on an empty cell of grass and of sea, three of each."""
    tuft, daisy, buttercup = nature.tuft(MEADOW_GREEN), nature.flower(), nature.flower(GOLD)
    pair = tuft.at(-38, -26) + tuft.at(34, 44, 0.8)
    yield "empty_grass_1", pair + tuft.at(-18, 30, 0.7) + daisy.at(36, -34)
    yield "empty_grass_2", pair.at(flip=True) + buttercup.at(-30, -22) + daisy.at(22, 30, 0.7)
    yield "empty_grass_3", pair.at(2, -8) + tuft.at(10, 0, 0.9) + daisy.at(-36, 34, 0.9)
    lily = flat("M0 0L15-6A17 11 0 1 0 17 3Z", LILY, 2.5, ink=darker(LILY, 2))
    yield "sea_1", _waves((-50, -36), (8, -6), (-34, 34))
    yield "sea_2", _waves((12, -40), (-48, -8), (-14, 40)) + lily.at(34, 12)
    yield "sea_3", _waves((-42, -42), (16, 36), (14, -14)) + sparkle(-30, 20, 9)


def _plot(top, surface):
    """A block of land seen from the front, with a drawing on its top."""
    stones = line("M-40 45h12M8 47h16M36 42h6", darker(SOIL), 4)
    earth = shape(rect(-62, -8, 124, 66, 18), SOIL, 7, inside=stones)
    return (earth + shape(rect(-62, -30, 124, 66, 18), top, 6, inside=surface)).outlined(4)


def _expand():
    shovel = (
        rod("M0-18V-58", WOOD, 7)
        + rod("M-11-72H11Q10-58 0-58Q-10-58-11-72Z", DARK_WOOD, 4)
        + shape("M-19-24H19V-2Q16 16 0 22Q-16 16-19-2Z", STEEL, 3, side=12)
        + line("M0-22V2", INK, 3, 0.4)
    )
    surface = nature.tuft(MEADOW_GREEN).at(-42, 18)
    surface += nature.flower().at(38, 16) + nature.flower().at(-38, -14, 0.7)
    heap = shape("M-28 16Q-22 0-10 4Q-2-4 8 3Q20 0 24 16Q0 24-28 16Z", SOIL, 4, 3)
    return _plot(GRASS, surface).at(0, 8) + shovel.outlined(4).at(2, 6, turn=16) + heap.at(0, 12)


def _open_sea():
    curl = "M-50 22Q-42-14-26-36Q-6-62 22-54Q44-46 40-24Q30-36 18-30Q6-20 18-2Q28 12 50 22Q0 34-50 22Z"
    foam = fill("M-36-26Q-22-18-18-32Q-6-24-2-38Q10-30 16-38L50-14V-70H-36Z", WHITE)
    streaks = line("M-26 14Q-22-4-14-16M-6 16Q-8 2-4-10", WHITE, 3.5, 0.6)
    wave = shape(curl, darker(SEA, 0.5), 4, side=9, inside=foam + streaks).outlined(4)
    spray = flat(ellipse(52, -44, 5) + ellipse(50, -10, 4) + ellipse(-46, -40, 4), WHITE, 2.5)
    return _plot(SEA, _waves((-56, 20), (24, 20))).at(0, 8) + wave.at(0, -2) + spray


def _dynamite():
    def stick(x, y):
        wrapper = shape(rect(x - 13, y - 40, 26, 84, 8), RED, 4, side=8)
        return wrapper + flat(ellipse(x, y - 35, 10, 4.5), CREAM, 2.5)

    straps = group(shape(rect(-40, y, 80, 11, 4), DARK_WOOD, 3, 3) for y in (-10, 20))
    bundle = stick(-24, 0) + stick(24, 0) + stick(0, 5) + straps
    bundle += rod("M0-30Q-2-56 14-56Q24-56 26-62", CREAM, 3.5)
    spark = halo(0, 0, 24, GOLD) + flat(star(18, 8, 0.5), GOLD, 2.5, ink=darker(ORANGE, 2))
    spark += fill(star(9, 8), WHITE)
    return shadow(0, 58, 52, 14) + bundle.outlined(4).at(-4, 12, turn=14) + spark.at(38, -46)


def _rising_arrow():
    return shape("M0-28L25 0H11V24H-11V0H-25Z", GO).outlined(4).at(42, 32, 0.95)


def _steel_upgrade():
    anvil = "M-62-2H44V14Q24 16 20 30Q22 40 36 42V54H-36V42Q-20 40-18 30Q-22 20-34 18Q-54 14-62-2Z"
    block = shape(anvil, darker(STEEL, 1.3), 5, inside=fill(rect(-64, -4, 110, 10), BRIGHT_STEEL))
    blade = sword(BRIGHT_STEEL).at(-34, -20, 1.12, 68)
    glints = sparkle(-4, -58, 11, GOLD) + sparkle(54, -24, 8) + sparkle(-40, -52, 7)
    return shadow(0, 54, 54, 14) + (block + blade).outlined(4) + glints + _rising_arrow()


def _mage_upgrade():
    flask = "M-13-44H13V-22Q44-12 44 18Q44 54 0 54Q-44 54-44 18Q-44-12-13-22Z"
    potion = shape("M-50 2Q-24-8 0 2Q24 12 50 0V60H-50Z", MAGE, 12, 2.5)
    potion += flat(star(16), GOLD, 2.5).at(-2, 27) + line("M-32 8Q-30-6-18-12", WHITE, 5)
    potion += fill(ellipse(22, 20, 4) + ellipse(-24, 32, 3) + ellipse(8, -10, 3.5), WHITE, 0.8)
    bottle = shape(rect(-10, -64, 20, 20, 4), WOOD, 3) + flat(flask, GLOW, 3.5, potion)
    bottle += shape(rect(-19, -50, 38, 11, 5), GOLD, 3)
    glints = sparkle(40, -42, 13) + sparkle(-50, -34, 9, GOLD) + sparkle(56, -14, 6, GOLD)
    backdrop = shadow(-4, 56, 50, 14) + halo(-6, 6, 68, GLOW)
    return backdrop + bottle.outlined(4).at(-8, 2) + glints + _rising_arrow()


def _picture(name, drawing, resolution=1):
    return Sprite(name, drawing.at(scale=PICTURE / CELL), centred(PICTURE), resolution=resolution)


def _team_pictures(colour):
    for name, draw in TEAM_KINDS.items():
        yield name, draw(colour)
    for tier in TIERS:
        yield tower_name(tier), forts.tower(colour, tier)
        for kind in KINDS:
            yield unit_name(kind, tier), forts.camp(kind, tier, colour)


def sprites():
    yield _picture("cells/lock", wilderness(0))
    yield _picture("cells/empty_grass", _expand())
    yield _picture("cells/sea", _open_sea())
    for name, drawing in _bare_grounds():
        yield _picture(f"cells/{name}", drawing, 0.625)
    for name, draw in PLAIN_KINDS.items():
        yield _picture(f"cells/{name}", draw())
    for team, colour in TEAMS.items():
        # The opponent's pictures are only ever seen on the small board.
        resolution = 0.5 if team == "enemy" else 1
        for name, drawing in _team_pictures(colour):
            yield _picture(f"cells/{name}_{team}", drawing, resolution)
    yield _picture("cards/do_dynamite", _dynamite())
    yield _picture("cards/unitupgrade_steel", _steel_upgrade())
    yield _picture("cards/unitupgrade_mag", _mage_upgrade())

"""The works of the board, each centred in a cell of 156, and the keep."""

from figures.fields import ripple
from figures.masonry import DOORWAY, door, flag
from kit.art import group
from kit.ornaments import gear, rivet
from kit.paint import fill, flat, halo, line, rod, shadow, shape
from kit.palette import (
    BLUE, BRASS, BRIGHT_STEEL, COPPER, CREAM, CUT_WOOD, DARK_WOOD, GO, GOLD, INK, MAGE, ORANGE, PANEL, RED,
    ROCK, SOIL, STEEL, WHITE, WOOD, darker, lighter,
)
from kit.paths import cog, ellipse, polar, polygon, rect, sector

PLASTER = "#FFE3B0"
PLANKS = "#DD9C55"
LAMP = "#FFF06A"
BEAM = "#FFF6A8"
SHAFT = "#241630"
KEEP_STONE = "#F6E7D4"
KEEP_WALL = "#DCC8BE"
KEEP_BRICK = "#D9BFAE"


def mill(colour=RED):
    """A windmill with a coloured cap."""
    cloth = shape(rect(1, -52, 19, 38, 3), CREAM, 3, 3, line("M1-40H20M1-27H20", SOIL, 2))
    sail = (cloth + rod("M0 0V-52", WOOD, 3)).shared()
    sails = group(sail.at(turn=90 * index + 35) for index in range(4)) + shape(ellipse(0, 0, 8), GOLD, 2)
    plinth = fill("M-40 38Q0 47 40 38V60H-40Z", ROCK)
    house = (
        shape("M-35 52L-24-14H24L35 52Q0 61-35 52Z", PLASTER, 4, side=14, inside=plinth)
        + door(0, 56, 20, 26)
        + shape("M-35-10Q-30-50 0-56Q30-50 35-10Q0-2-35-10Z", colour, 7)
    )
    return shadow(6, 52, 54) + (house + sails.at(0, -12, 0.98)).outlined(4)


def sawmill(colour=BLUE):
    """A shed with a circular saw biting into a log."""
    tiles = line("M-54-27H22M-30-48V-27M-2-48V-27M-42-27V-6M-16-27V-6M10-27V-6", darker(colour), 2.5)
    boards = line("M-52 8H20M-52 25H20", DARK_WOOD, 2.5)
    profile = ((24, 0), (33, 4))
    teeth = polygon(polar(reach, 30 * tooth + lead) for tooth in range(12) for reach, lead in profile)
    saw = shape(teeth, BRIGHT_STEEL, 4, 3) + flat(ellipse(0, 0, 8), BRASS)
    drawing = (
        shape(rect(-52, -12, 72, 56, 4), PLANKS, 4, side=10, inside=boards)
        + door(-25, 44, 24, 36, DOORWAY)
        + shape("M-62-6L-46-48H14L30-6Z", colour, 6, inside=tiles)
        + saw.at(28, 14)
        + shape(rect(-4, 30, 62, 21, 9), WOOD, 6, side=0)
        + flat(ellipse(55, 40.5, 9, 10.5), CUT_WOOD)
    )
    return shadow(4, 48, 66) + drawing.outlined(4)


def _ore_cart():
    ore = shape("M-19-8L-15-22L-5-19L2-28L12-20L18-22L21-8Z", BRIGHT_STEEL, 4, 3)
    tub = shape("M-24-11H24L19 13H-19Z", darker(STEEL, 1.6), 4, 3) + flat(rect(-26, -14, 52, 7, 3), STEEL)
    wheels = group(flat(ellipse(x, 15, 6.5), BRASS) for x in (-11, 11))
    return (ore + tub + wheels).outlined(3.5)


def mine():
    """A shaft in a crag, with a cart of ore."""
    crag = "M-62 44L-52-6L-28-24L-12-54L16-48L32-22L50-12L62 44Q0 54-62 44Z"
    props = (rect(-42, -6, 11, 54, 3), rect(8, -6, 11, 54, 3), rect(-48, -14, 73, 13, 4))
    drawing = (
        shape(crag, ROCK, 4, side=15, inside=fill("M-28-24L-12-54L16-48L2-30Z", lighter(ROCK)))
        + door(-12, 47, 46, 56, SHAFT)
        + halo(-12, 30, 20, ORANGE)
        + group(shape(beam, WOOD, 3) for beam in props)
    )
    return shadow(2, 46, 68) + drawing.outlined(4) + _ore_cart().at(39, 33)


def turbine(colour=BLUE):
    """A wind turbine with coloured tips."""
    blade = shape("M-4-4Q-20-22-4-54Q4-57 7-48L5-4Z", WHITE, 3, inside=fill(rect(-20, -60, 40, 22), colour))
    rotor = group(blade.at(turn=120 * index + 12) for index in range(3)) + shape(ellipse(0, 0, 10), GOLD, 3)
    mast = shape("M-12 49L-6-14H6L12 49Z", WHITE, 2, side=7, inside=fill(rect(-14, 22, 28, 11), colour))
    drawing = shape(rect(-25, 46, 50, 14, 6), ROCK, 4) + mast + rotor.at(0, -12)
    wind = line("M32-42q16-2 16-11M34-31h14q12 0 12-9", WHITE, 4, 0.9)
    return shadow(6, 56, 42) + drawing.outlined(4) + wind


def fortune_wheel():
    """A fairground wheel on a stand."""
    wheel = shape(ellipse(0, 0, 49), GOLD, 4)
    for index, colour in enumerate((RED, CREAM, BLUE, CREAM, GO, CREAM, MAGE, CREAM)):
        wheel += flat(sector(38, 45 * index + 22, 45 * index + 67), colour, 2.5)
        wheel += fill(ellipse(*polar(43.5, 45 * index), 2.6), WHITE)
    wheel += shape(ellipse(0, 0, 10), GOLD, 3)
    drawing = shape("M-30 56L-10 10H10L30 56Z", WOOD) + wheel.at(0, -6) + shape("M-11-64H11L0-40Z", RED, 3)
    return shadow(5, 54, 48) + drawing.outlined(4)


def beacon(colour=RED):
    """A striped lighthouse with a coloured roof, on a rock in the sea."""
    stripes = fill("M-30-8Q0-2 30-8V7Q0 13-30 7ZM-30 22Q0 28 30 22V50H-30Z", RED)
    stripes += fill("M8-24H30V50H13Z", INK, 0.16)
    drawing = (
        shape("M-42 46L-32 28H30L44 46Q0 62-42 46Z", ROCK, 6)
        + shape("M-24 38L-15-22H15L24 38Q0 46-24 38Z", WHITE, 2, side=10, inside=stripes)
        + flat(rect(-12, -46, 24, 24, 2), LAMP, 3.5)
        + flat(rect(-22, -27, 44, 9, 4), PANEL, 3.5)
        + shape("M-19-45L0-64L19-45Z", colour, 4)
    )
    beams = fill("M0-36L-68-57Q-73-38-68-19ZM0-36L68-57Q73-38 68-19Z", BEAM, 0.85)
    return ripple(44, 60) + beams + drawing.outlined(4)


def _bricks(corners):
    return group(fill(rect(x, y, 20, 11, 3), KEEP_BRICK) for x, y in corners)


def _keep_turret(colour):
    bricks = _bricks(((-20, -34), (-6, -21)))
    return (
        shape("M-27 0L-24-112H24L27 0Q0 10-27 0Z", KEEP_STONE, 3, 4, bricks, side=13)
        + door(-2, -60, 15, 27, PANEL)
        + shape("M-37-108Q-12-134 0-178Q12-134 37-108Q0-94-37-108Z", colour, 4, 4, side=16)
    )


def _clock_tower(colour):
    bricks = _bricks(((-44, -78), (-46, -22), (18, -88), (28, -40)))
    tiles = line("M-44-204Q0-188 44-204M-26-228Q0-216 26-228", darker(colour, 1.5))
    clock = shape(cog(42, 12, 0.16), BRASS, 4, 4) + flat(ellipse(0, 0, 27), WHITE, 3.5)
    clock += line("M0-18V0L13 7", INK, 5) + fill(ellipse(0, 0, 4.5), RED)
    gate = door(0, 17, 60, 76, ROCK) + door(0, 17, 44, 67, WOOD) + line("M0-48V15")
    return (
        shape("M-52 12L-46-190H46L52 12Q0 22-52 12Z", KEEP_STONE, 3, 4, bricks, side=18)
        + shape("M-64-184Q-24-212 0-268Q24-212 64-184Q0-164-64-184Z", colour, 5, 4, tiles, side=26)
        + shape(ellipse(0, -270, 7), GOLD, 2)
        + clock.at(0, -126)
        + gate
        + rivet(-8, -12, 3)
        + rivet(8, -12, 3)
    )


def keep(colour=BLUE):
    """A clockwork castle, 280 tall and as wide, with its foot on the origin."""
    merlon = ((0, -92), (18, -92), (18, -78), (30, -78))
    battlements = [(x + dx, y) for x in range(-90, 90, 30) for dx, y in merlon]
    drawing = (
        flag(RED, 26).at(-98, -174, flip=True)
        + flag(RED, 26).at(98, -174)
        + shape(polygon([(-90, -4), *battlements, (90, -4)]), KEEP_WALL, 4, 4)
        + group(_keep_turret(colour).at(x, 4) for x in (-98, 98))
        + gear(44, COPPER, 9, 4).at(-50, -176)
        + gear(36, GOLD, 8, 4).at(54, -196)
        + _clock_tower(colour)
    )
    return shadow(10, 10, 160, 34) + drawing.outlined(5)

"""The floating rock under every arena, and the machinery that hangs from it.

The origin is the middle of the ground, an ellipse; the rock reaches about 335 below it.
"""

import random

from figures.nature import meadow
from kit.art import NOTHING, group
from kit.ornaments import gear, rivet
from kit.paint import fill, flat, line, linear, rod, shape
from kit.palette import BRASS, COPPER, CREAM, GOLD, INK, RED, SEA, STEEL, WHITE, darker, lighter
from kit.paths import ellipse, polar, polygon, polyline, puff, rect
from kit.symmetry import mirrored
from kit.tints import HOLLOW

REACH = 332
DEPTH = 116
GROUND = ellipse(0, 0, REACH, DEPTH)
TRAIL_TO_GATE = "M-30-10Q-10 40-90 62Q-130 80-120 120H-40Q-50 90 0 70Q60 40 34-10Z"
AVENUE = "M-36-10L-74 120H74L36-10Z"


def _keel(path, colour, markings):
    """An underside, shaded on the right and beneath the overhanging ground."""
    shade = fill("M70 60L44 200L-4 345H345V0Z", INK, 0.17) + fill("M-330 30Q0 310 330 30Z", INK, 0.18)
    return flat(path, colour, 5, markings + shade)


def _pebbles(colour):
    spots = ((-150, 160, 26), (-8, 240, 22), (20, 178, 34), (-100, 214, 18), (-256, 108, 22), (-18, 278, 14))
    tone = lighter(colour, 0.25)
    return group(shape(rect(x, y, size, size * 0.55, size * 0.25), tone, 3, 0) for x, y, size in spots)


def crag(colour):
    """An underside of broken rock that ends in one point."""
    path = "M-328 10L-304 104L-246 132L-204 168L-154 176L-114 254L-68 240L-6 330L54 248L106 262L160 180"
    facets = fill("M-204 90L-154 176L-114 254L-122 110ZM-60 130L-68 240L-6 330L-28 190Z", darker(colour, 0.6))
    facets += fill("M174 90L160 180L106 262L330 140V0Z", darker(colour))
    return _keel(path + "L232 146L300 104L328 10Z", colour, facets + _pebbles(colour))


def fangs(colour):
    """An underside of long stalactites."""
    tips = ((-276, 176), (-186, 246), (-96, 292), (0, 334), (96, 280), (190, 240), (278, 170))
    outline = [(-328, 10)]
    facets = NOTHING
    for x, y in tips:
        outline += [(x, y), (x + 46, 214 - abs(x + 46) * 0.42)]
        facets += fill(polygon([(x + 8, 60), (x, y), (x + 46, y - 70), (x + 46, 60)]), darker(colour, 0.7))
        facets += line(f"M{x - 14} {y - 96}l7 44", lighter(colour), 5)
    return _keel(polygon(outline + [(328, 10)]), colour, facets)


def strata(colour, band=None):
    """A rounded underside in layers."""
    path = (
        "M-328 10Q-326 112-268 140Q-254 196-186 208Q-164 268-92 272Q-60 324 0 322Q66 324 96 268"
        "Q170 264 190 204Q258 194 272 136Q326 108 328 10Z"
    )
    wave = "M-330 60Q-240 150-150 158Q-80 186 0 176Q90 186 160 154Q250 146 330 60"
    layers = group(line(wave, band or lighter(colour, 0.35), 17).at(0, drop) for drop in (12, 62, 112))
    return _keel(path, colour, layers)


def masonry(colour, trim):
    """A built underside of ever smaller round storeys."""
    drawing = shape("M-40 270L0 332L40 270Z", trim, 4, 4, side=16)
    for reach, base in ((104, 262), (186, 204), (262, 140), (322, 66)):
        sag = reach * 0.42
        hem = f"M{-reach + 12} {base}Q0 {base + sag} {reach - 12} {base}"
        wall = f"{hem}L{reach} {base - 70}H{-reach}Z"
        joints = "".join(f"M{reach * step / 3.5} {base - 70}v170" for step in range(-3, 4))
        courses = line(joints, darker(colour), 3) + (line(hem, INK, 25) + line(hem, trim, 18)).at(0, -7)
        drawing += shape(wall, colour, 3, 4.5, courses, side=reach * 0.3)
    return drawing


def turf(colour):
    """A scalloped edge of grass."""
    return flat(puff(0, 22, REACH - 6, DEPTH + 2, 26, 3, 0.7), darker(colour, 0.9), 5)


def drips(colour):
    """An edge of something soft that runs over: snow, icing, slime or sand."""
    lengths = (22, 44, 18, 58, 28, 40, 16, 52, 24, 46, 20)
    step = 180 / len(lengths)
    path = f"M{REACH} 0"
    for index, length in enumerate(lengths):
        (x0, y0), (x1, y1) = (_rim_point(step * corner) for corner in (index, index + 1))
        inset = (x1 - x0) * 0.25
        path += f"L{x0} {y0 + 20}C{x0 + inset} {y0 + 20} {x0 + inset * 0.4} {y0 + 24 + length} "
        path += f"{(x0 + x1) / 2} {(y0 + y1) / 2 + 24 + length}"
        path += f"C{x1 - inset * 0.4} {y1 + 24 + length} {x1 - inset} {y1 + 20} {x1} {y1 + 20}"
    return shape(f"{path}V0Z", darker(colour, 0.5), 6, 5)


def kerb(colour, studs=False):
    """A straight edge of cut stone or, with studs, of riveted metal."""
    points = [_rim_point(angle) for angle in range(12, 180, 12)]
    if studs:
        details = group(rivet(x, y + 17, 5) for x, y in points)
    else:
        details = line("".join(f"M{x} {y}v34" for x, y in points), darker(colour, 1.6), 3.5)
    band = f"M{-REACH} 0v32a{REACH} {DEPTH} 0 0 0 {2 * REACH} 0v-32Z"
    return shape(band, colour, 6, 5, details)


def _rim_point(degrees):
    x, y = polar(1, degrees)
    return x * REACH, y * DEPTH


def island(keel, edge, colour, markings=NOTHING):
    """An underside, an edge and the ground, with its markings, as one outlined body."""
    return (keel + edge + shape(GROUND, colour, 5, 0, markings, rim=7)).outlined(6.5)


def grassland(colour, seed):
    """Tufts and flowers for the ground."""
    return meadow(40, seed, (-290, -40, 290, 100), darker(colour, 0.6))


def speckles(seed, *colours):
    """Pebbles, sprinkles or embers for the ground."""
    chance = random.Random(seed)
    return group(
        fill(ellipse(chance.randint(-310, 310), chance.randint(-60, 106), chance.randint(4, 9), 3.5), colour)
        for colour in colours * (48 // len(colours))
    )


def paving(colour):
    """Rings of flagstones for the ground."""
    rings = "".join(ellipse(0, 0, REACH * share, DEPTH * share) for share in (0.4, 0.62, 0.83))
    spokes = "".join(polyline([(0, 0), _rim_point(angle)]) for angle in range(10, 360, 20))
    return line(rings + spokes, darker(colour, 0.55), 3)


def pool(x, y, radius, colour=SEA):
    """A pond sunk into the ground."""
    depth = radius * 0.34
    shore = puff(0, 0, radius, depth, 7, 4, 1.6)
    ripples = "".join(f"M{radius * a} {depth * b}q9 6 18 0q9 6 18 0" for a, b in ((-0.7, 0.2), (0.2, 0.55)))
    water = fill(shore, colour).at(0, 9) + line(ripples, lighter(colour, 0.8), 3.5)
    return (line(shore, lighter(colour, 0.75), 12) + flat(shore, darker(colour), 0, water)).at(x, y)


def wheels(*entries):
    """Outlined gears from (x, y, radius, colour) entries."""
    return group(
        gear(radius, colour, max(8, round(radius / 8)), 4.5).outlined(5).at(x, y, turn=x)
        for x, y, radius, colour in entries
    )


def outfall(x, y, colour=SEA, spray=WHITE):
    """A pipe's mouth that pours into a puff of spray."""
    mouth = shape(ellipse(0, 0, 40), BRASS, 6, 4) + flat(ellipse(0, 0, 27), HOLLOW, 4)
    mouth += group(rivet(*polar(33.5, angle), 3) for angle in range(0, 360, 60))
    streaks = line("M-12 14V48M4 40V88M17 16L20 44M-15 70V100M22 66V96", lighter(colour, 0.85), 5)
    stream = "M-25 4Q0-8 25 4Q36 44 36 120H-30Q-28 50-25 4Z"
    water = flat(stream, linear(colour, lighter(colour, 0.55)), 4, streaks)
    mist = shape(puff(3, 122, 46, 15, 8, 3), spray, 7, 3.5, ink=darker(colour, 2))
    return (mouth.outlined() + water + mist).at(x, y)


def hanging(x, y, length, load):
    """A load on a chain from a point."""
    chain = line(f"M0 0V{length}", INK, 12) + line(f"M0 0V{length}", STEEL, 5.5, dashes=(7, 10))
    return (chain + load.at(0, length)).at(x, y)


def pendulum(x, y, swing, colour=GOLD):
    """A pendulum on its gear."""
    bob = shape(ellipse(0, 112, 30), colour, 7) + flat(ellipse(0, 112, 14), lighter(colour))
    return (rod("M0 0V100", colour, 8) + bob + gear(32, COPPER)).outlined().at(x, y, turn=swing)


def rotor(x, y):
    """A lifting screw on a shaft that points down."""
    blade = shape("M0 0Q40-20 72-8Q80 4 62 10Q30 12 0 0Z", CREAM, 4, inside=fill(rect(48, -20, 12, 40), RED))
    motor = shape(rect(-20, 26, 40, 38, 10), COPPER, 4, side=10) + shape(rect(-24, 36, 48, 10, 4), GOLD, 2)
    screw = mirrored(blade).at(0, 84) + shape(ellipse(0, 85, 11), GOLD, 3)
    wash = line("M-62 108Q0 124 62 108M-34 126Q0 134 34 126", WHITE, 4, 0.8)
    return ((rod("M0-30V80", STEEL, 9) + motor + screw).outlined(4) + wash).at(x, y)


def creepers(colour, *anchors):
    """Leafy strands that hang from (x, y) points."""
    leaf = shape("M0 0Q14-12 26 2Q12 12 0 0Z", colour, 3, 3)
    leaves = group(leaf.at(3, 18 + 20 * index, turn=25 + 130 * (index % 2)) for index in range(5))
    strand = (rod("M0 0Q10 30 2 54Q-4 78 4 100", darker(colour), 4) + leaves).shared()
    return group(strand.at(x, y, flip=x > 0) for x, y in anchors)

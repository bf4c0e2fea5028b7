"""The first arenas: farms, woods, a coast and a mine."""

from figures.buildings import sawmill
from figures.fields import scarecrow, wheat_field
from figures.nature import back_to_front, bush, pine, rock, tree
from figures.ranks import ARCHER, CLOTH_TIER, SHIELD, SWORD
from kit.art import group
from kit.ornaments import gear
from kit.paint import fill, flat, halo, line, linear, rod, shape
from kit.palette import (
    BLUE, BRASS, COPPER, CREAM, CUT_WOOD, DARK_WOOD, GOLD, GRASS, LEAF, ORANGE, PANEL, PINE, RED, ROCK, SAND,
    SKIN, SOIL, STEEL, WHITE, WOOD, darker, lighter,
)
from kit.paths import cog, ellipse, polar, polygon, polyline, puff, rect
from kit.symmetry import mirrored, pair
from kit.tints import (
    ASH, AUTUMN, BEACH, CLAY, DRY_GRASS, EARTH, FOAM, HOLLOW, JADE, JUNGLE, LAMPLIGHT, MOSS, PLASTER, RUST,
    TRAIL, TURQUOISE,
)
from sprites.arenas.architecture import (
    bands, block, bricks, chimney, clock_face, cone, cottage, dome, drum, gate, grounded, planks, porthole,
    roof, smoke, window,
)
from sprites.arenas.island import (
    AVENUE, TRAIL_TO_GATE, crag, creepers, drips, grassland, hanging, island, kerb, outfall, pendulum, pool,
    speckles, strata, turf, wheels,
)
from sprites.arenas.props import (
    anchor, barrel, cactus, cluster, crab, crate, eyes, fence, guard, gull, lantern, mine_cart, on_foot, palm,
    rails,
)


def _sheep():
    fleece = shape(puff(0, -26, 24, 14, 8, 2), WHITE, 6, 3)
    head = flat(ellipse(-36, -38, 8, 4), ASH) + shape(ellipse(-25, -30, 11, 13), SKIN, 3, 3)
    return grounded(rod("M-10-12V0M12-12V0", ASH, 3) + fleece + head + eyes(-26, -31, 4.5, 2.2), 3)


def _windmill():
    lattice = line("M16-40V-130M3-60H40M3-82H40M3-104H40", SOIL, 2.5)
    sail = shape(rect(2, -126, 36, 90, 4), CREAM, 4, inside=lattice) + rod("M0 0V-128", WOOD, 6)
    body = drum(70, 168, PLASTER, 44, bricks(50, 160, PLASTER) + bands(74, (8,), ROCK, 30))
    body += gate(48, 62).at(0, 13) + dome(56, 62, RED).at(0, -164)
    sails = group(sail.at(turn=38 + 90 * quarter) for quarter in range(4)) + gear(25, GOLD)
    return grounded(body + sails.at(0, -178))


def windmill_meadow():
    """A windmill among wheat and sheep."""
    land = island(crag(EARTH), turf(GRASS), GRASS, fill(TRAIL_TO_GATE, TRAIL) + grassland(GRASS, 8))
    works = wheels((-62, 196, 38, GOLD)) + outfall(130, 172)
    return wheels((-210, 168, 84, BRASS), (244, 154, 60, COPPER)) + land + works + back_to_front([
        (pine(), -178, -62, 1.4), (tree(seed=2), 150, -66, 1.45), (tree(), -268, -6, 1.25),
        (tree(AUTUMN, 3), 284, 6, 1), (_windmill(), 0, -14, 1.05), (cottage(CREAM, BLUE), 190, 22, 1.05),
        (fence(), -140, -2, 1), (on_foot(wheat_field()), -206, 72, 0.95), (_sheep(), 110, 92, 1),
        (_sheep(), 204, 78, 0.8), (bush(), 92, 14, 0.9), (guard(SWORD, CLOTH_TIER), -52, 98, 1),
    ])


def _great_oak():
    grain = line("M-38-30Q-26-80-36-130M34-40Q24-80 32-120M-56-2Q-46-12-44-24", DARK_WOOD, 3)
    trunk = "M-92 8Q-50-20-50-90Q-52-130-92-170H92Q52-130 52-90Q52-20 96 8Q64 18 46 8Q0 26-44 8Q-64 18-92 8Z"
    oak = shape(trunk, WOOD, 5, 4, grain, side=20)
    for x, y, reach, colour in ((-100, -196, 66, PINE), (102, -198, 66, PINE), (0, -240, 104, LEAF)):
        leaves = fill(puff(x - reach * 0.3, y - 18, reach * 0.42, 15, 6, 2), lighter(colour, 0.3))
        leaves += line(f"M{x + 14} {y + 4}q9 9 19 0M{x - 40} {y + 18}q9 9 19 0", darker(colour), 4)
        oak += shape(puff(x, y, reach, reach * 0.56, 10, reach), colour, 14, 4, leaves)
    hut = planks(40, 50, CUT_WOOD) + roof(52, 34, RUST).at(0, -46) + pair(window(0, 0, 17), 17, -12)
    hut += block(58, 11, DARK_WOOD).at(0, 9)
    oak += gear(30, BRASS).at(54, -92) + hut.at(-4, -116) + gate(50, 66, DARK_WOOD, GOLD).at(0, 16)
    return grounded(oak) + hanging(-124, -156, 22, lantern().at(scale=0.75))


def _log_pile():
    log = shape("M0-15L38-26A13 15 0 0 1 44 3L4 15Z", WOOD, 5) + shape(ellipse(0, 0, 15), CUT_WOOD, 2)
    log += line(ellipse(0, 0, 6), COPPER, 2.5)
    return grounded(log.at(-32, -16) + log.at(-2, -12) + log.at(-18, -40), 3)


def timber_hollow():
    """A house in a great oak, and its sawmill."""
    land = island(strata(DARK_WOOD), turf(MOSS), MOSS, fill(TRAIL_TO_GATE, SOIL) + grassland(MOSS, 3))
    works = wheels((28, 232, 52, BRASS), (-44, 196, 32, STEEL)) + creepers(LEAF, (-150, 128), (168, 122))
    behind = wheels((226, 180, 70, COPPER)) + hanging(-250, 110, 130, lantern())
    return behind + land + works + back_to_front([
        (pine(), -226, -44, 1.6), (pine(JADE), 232, -42, 1.6), (pine(JADE), -288, 14, 1.1),
        (pine(), 292, 10, 1.05), (_great_oak(), 0, -14, 1), (on_foot(sawmill(RED)), 178, 70, 1.15),
        (_log_pile(), -190, 66, 1.15), (bush(), -124, 14, 0.9), (guard(ARCHER, CLOTH_TIER), -30, 100, 1),
        (rock(), 66, 92, 0.5),
    ])


def _gourd(reach):
    lobes = (
        (-0.52, 0.48, 0.66), (0.52, 0.48, 0.66), (-0.24, 0.44, 0.73), (0.24, 0.44, 0.73), (0, 0.33, 0.75)
    )
    stalk = shape("M-9 6Q-8-16 4-26L18-18Q8-10 10 6Z", JUNGLE, 3, 3).at(0, -reach * 1.42, (reach / 44) ** 0.7)
    return stalk + group(
        shape(ellipse(x * reach, -reach * 0.7, wide * reach, tall * reach), ORANGE, reach * 0.09)
        for x, wide, tall in lobes
    )


def _pumpkin_house():
    tendril = rod("M10-212Q60-250 76-226Q82-206 62-210", JUNGLE, 4)
    leaf = shape("M0 0Q-30-40-76-10Q-44 26 0 0Z", LEAF, 6, inside=line("M0 0L-56-8", darker(LEAF)))
    house = chimney(14, 70, ROCK).at(-92, -168) + tendril + _gourd(146) + leaf.at(-6, -206)
    house += pair(window(0, 0, 34), 78, -78) + clock_face(32).at(0, -140) + gate(62, 84, CREAM).at(0, 8)
    return grounded(house) + smoke(-92, -242)


def pumpkin_patch():
    """A pumpkin big enough to live in, at harvest time."""
    furrows = fill(ellipse(-170, 62, 110, 36), SOIL) + fill(AVENUE, CLAY)
    land = island(crag(WOOD), turf(DRY_GRASS), DRY_GRASS, speckles(2, RUST, AUTUMN, CREAM) + furrows)
    pumpkin = grounded(_gourd(34), 3).shared()
    behind = wheels((208, 176, 80, BRASS), (-250, 150, 54, STEEL)) + hanging(-176, 150, 110, lantern())
    return behind + land + pendulum(-20, 186, 10) + creepers(AUTUMN, (96, 142)) + back_to_front([
        (tree(RUST, 2), -206, -50, 1.7), (tree(GOLD, 3), 206, -52, 1.6), (tree(AUTUMN), -286, 10, 1.05),
        (_pumpkin_house(), 0, -2, 1), (fence(4, SOIL), 268, 18, 1), (scarecrow(), 196, 66, 1.3),
        (pumpkin, -216, 66, 1.1), (pumpkin, -140, 90, 0.85), (pumpkin, -150, 40, 0.65),
        (pumpkin, 124, 98, 0.7), (guard(SHIELD, CLOTH_TIER), 6, 104, 1),
    ])


def _lighthouse():
    beams = mirrored(
        fill("M0 0L230-46V40Z", linear((0, LAMPLIGHT, 0.95), (1, LAMPLIGHT, 0), horizontal=True))
    )
    tower = drum(58, 196, WHITE, 36, bands(60, (44, 116, 188), RED, 36)) + gate(40, 54).at(0, 10)
    tower += porthole(0, -76, 13) + porthole(0, -144, 12)
    lamp = block(28, 48, LAMPLIGHT, fill(ellipse(0, -26, 13), WHITE) + line("M-13 0V-50M13 0V-50"))
    top = lamp + cone(42, 44, RED).at(0, -48) + block(52, 15, PANEL).at(0, 8)
    return beams.at(0, -226) + grounded(gear(40, BRASS).at(-46, -104) + tower + top.at(0, -198))


def _sailboat():
    sails = shape("M5-118Q52-76 54-34H5Z", WHITE, 5, inside=line("M0-62H60", BLUE, 13))
    sails += shape("M-5-104L-46-34H-5Z", GOLD, 4)
    hull = shape("M-56-26H60Q50 4 28 4H-32Q-50 2-56-26Z", RED, 6, inside=line("M-60-20H60", WHITE, 6))
    return fill(ellipse(0, 3, 68, 12), FOAM) + (rod("M0-20V-124", WOOD, 4) + sails + hull).outlined(3.5)


def beacon_bay():
    """A lighthouse over a sandy bay."""
    shore = speckles(4, SAND, WHITE) + fill(puff(-150, -40, 190, 60, 12), GRASS) + pool(140, 34, 150)
    land = island(crag(ROCK), drips(BEACH), BEACH, shore)
    behind = wheels((-190, 184, 74, BRASS), (250, 150, 56, COPPER)) + hanging(-276, 90, 130, anchor())
    return behind + land + outfall(120, 180) + wheels((-40, 222, 40, GOLD)) + back_to_front([
        (rock(), 50, -56, 1.3), (rock(), 116, -52, 0.8), (palm(), 232, -42, 1.15),
        (_lighthouse(), -44, -12, 1.05), (cottage(WHITE, BLUE), -200, 12, 1.1), (bush(), -290, 22, 0.8),
        (_sailboat(), 150, 54, 1.15), (barrel(), -216, 72, 0.9), (crab(), -146, 92, 0.9),
        (guard(ARCHER, CLOTH_TIER), -50, 102, 1),
    ]) + gull(120, -170) + gull(-220, -160) + gull(-180, -190)


def _mesa(half, height):
    side = ((1.12, 0), (0.9, 0.2), (0.72, 0.26), (0.76, 0.52), (0.56, 0.6), (0.72, 0.8), (0.66, 1))
    right = [(x * half, -y * height) for x, y in side]
    left = [(-x * half, -y * height * (1 if y == 1 else 0.82)) for x, y in reversed(side)]
    seam = f"l{half * 0.7} 9l{half * 0.5}-7l{half * 1.2} 8"
    layers = line("".join(f"M{-half * 1.2} {-y}{seam}" for y in range(34, height - 14, 44)), CLAY, 9)
    cracks = line(f"M{-half * 0.3} {-height}l6 30l-9 20M{half * 0.1} 8l-6-26l10-18", darker(RUST, 1.5))
    cliff = shape(polygon(right + left + [(0, 12)]), RUST, 4, 4, layers + cracks, side=half * 0.36)
    return grounded(cliff + shape(puff(0, -height, half * 0.72, 11, 7, half, 1.8), BEACH, 4, 4))


def _pithead():
    frame = rod("M-44-110L44-170M44-110L-40-170M-40-170H40M-40-170L26-226M40-170L-26-226", DARK_WOOD, 6)
    frame += rod("M-56-80L-26-236M56-80L26-236", WOOD, 12)
    spokes = rod("".join(polyline([polar(44, angle), polar(-44, angle)]) for angle in (0, 60, 120)), BRASS, 5)
    winder = spokes + shape(cog(60, 14, 0.14) + ellipse(0, 0, 38), COPPER, 4) + gear(16, GOLD, 6)
    adit = flat(rect(-38, -70, 76, 72), HOLLOW, 3, halo(0, -10, 44, ORANGE))
    adit += pair(block(8, 76, WOOD), 42, 4) + block(58, 16, WOOD).at(0, -66)
    shed = planks(88, 100, SOIL) + roof(102, 38, TURQUOISE).at(0, -94)
    return grounded(frame + winder.at(0, -244) + block(42, 13, WOOD).at(0, -214) + shed + adit)


def copper_canyon():
    """A mine's winding wheel between red cliffs."""
    floor = speckles(5, RUST, BEACH) + rails("M0-10Q0 62 110 66Q220 70 340 30")
    land = island(strata(RUST, CLAY), kerb(COPPER), CLAY, floor)
    works = wheels((-90, 222, 56, STEEL), (-8, 256, 36, GOLD)) + cluster(TURQUOISE).at(110, 236, 0.9, 20)
    return wheels((-236, 178, 66, BRASS), (230, 176, 76, COPPER)) + land + works + back_to_front([
        (_mesa(76, 186), -166, -44, 1), (_mesa(70, 146), 176, -44, 1), (_mesa(48, 92), -262, -4, 1),
        (_mesa(42, 74), 268, -10, 1), (_pithead(), 0, -8, 1.03), (cactus(), -200, 70, 1.1),
        (mine_cart(ORANGE), 150, 72, 1.1), (barrel(), 116, 14, 0.9), (crate(), -122, 22, 0.9),
        (guard(SHIELD, CLOTH_TIER), -70, 102, 1),
    ]) + cactus().at(180, -188, 0.6)

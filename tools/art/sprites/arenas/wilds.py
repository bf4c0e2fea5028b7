"""Arenas far from home: marsh, desert, ice, gardens, a pirates' lair and a jungle."""

from figures.masonry import flag
from figures.nature import back_to_front, bush, crystal, pine, rock, tree
from figures.ranks import ARCHER, MAGE_TIER, SHIELD, STEEL_TIER, SWORD
from kit.art import NOTHING, group
from kit.ornaments import gear
from kit.paint import fill, flat, halo, line, rod, shape
from kit.palette import (
    BRASS, COPPER, CREAM, DARK_WOOD, ENEMY, GOLD, INK, LEAF, MAGE, ORANGE, PINE, RED, ROCK, SAND, STEEL,
    WHITE, WOOD, darker, mix,
)
from kit.paths import ellipse, polygon, puff, rect
from kit.symmetry import mirrored, pair
from kit.tints import (
    ASH, BEACH, BLOSSOM, CHOCOLATE, CORAL, CRIMSON, FOAM, GLACIER, HOLLOW, ICE, ICING, JADE, JUNGLE,
    LAMPLIGHT, MIDNIGHT, MINT, MOSS, PEAT, PLASTER, RUIN, RUST, SANDSTONE, SLATE, SLIME, SNOW, SPONGE, SPRING,
    STORM, SWAMP, TURQUOISE,
)
from sprites.arenas.architecture import (
    arch, bands, block, clock_face, dome, drum, gate, grounded, onion, porthole, window,
)
from sprites.arenas.island import (
    AVENUE, crag, creepers, drips, fangs, grassland, hanging, island, masonry, outfall, pool, speckles,
    strata, turf, wheels,
)
from sprites.arenas.props import (
    anchor, barrel, brazier, cluster, crab, eyes, glints, guard, gull, lamp_post, lantern, palm, peak,
    treasure,
)


def _toadstool(half, height, colour):
    stem = drum(half * 0.48, height, CREAM, half * 0.36, NOTHING)
    gills = flat(ellipse(0, 4 - height, half * 0.9, half * 0.24), SPONGE)
    spots = ((-0.55, 0.25, 0.17), (0, 0.58, 0.2), (0.5, 0.2, 0.19), (-0.05, 0.08, 0.1), (0.62, 0.62, 0.1))
    dots = fill("".join(ellipse(x * half, -y * half, r * half, r * half * 0.75) for x, y, r in spots), CREAM)
    return gills + stem + dome(half, half * 0.82, colour, dots).at(0, -height - 4)


def _frog():
    body = pair(shape(ellipse(0, 0, 11, 9), SLIME, 3, 3), 20, -7)
    body += shape(ellipse(0, -18, 23, 18), SLIME, 4, 3)
    gaze = pair(flat(ellipse(0, 0, 9), WHITE), 12, -35) + eyes(0, -35, 12, 3.5) + line("M-12-21Q0-12 12-21")
    return shape(ellipse(0, 0, 42, 13), JUNGLE, 3, 3) + (body + gaze).outlined(3)


def _reeds():
    reed = rod("M0 0V-62", LEAF, 3) + shape(rect(-5, -60, 10, 26, 5), CHOCOLATE, 2, 3)
    return reed.at(-8, 0, 0.85, -14) + reed.at(8, 0, 0.9, 15) + reed


def toadstool_marsh():
    """Mushroom houses by a frog's pond."""
    home = gear(38, BRASS).at(56, -70) + _toadstool(134, 168, RED) + gate(52, 70, SWAMP).at(0, 11)
    home += porthole(-18, -104, 16, LAMPLIGHT) + window(22, -84, 18)
    annex = _toadstool(76, 104, MAGE) + window(0, -24, 22)
    sprout = grounded(_toadstool(34, 36, TURQUOISE), 3).shared()
    land = island(fangs(PEAT), drips(SWAMP), SWAMP, grassland(SWAMP, 6) + pool(120, 64, 124, MIDNIGHT))
    works = outfall(-124, 180, SLIME, MINT) + wheels((50, 214, 42, COPPER)) + creepers(MOSS, (226, 116))
    fireflies = group(
        halo(x, y, 20, LAMPLIGHT, 1) + fill(ellipse(x, y, 4.5), WHITE)
        for x, y in ((-170, -250), (180, -236), (270, -170), (-290, -150), (-96, 20))
    )
    return wheels((170, 210, 66, BRASS), (-244, 164, 56, COPPER)) + land + works + back_to_front([
        (grounded(annex), -204, -14, 1.05), (grounded(_toadstool(64, 96, ORANGE)), 196, -30, 1.1),
        (grounded(home), 0, -18, 1.04), (sprout, -270, 44, 1), (sprout, 286, 14, 0.9),
        (sprout, -204, 78, 0.7), (_reeds(), 240, 62, 1), (_frog(), 122, 80, 1.1),
        (guard(ARCHER, MAGE_TIER), -90, 100, 1.1),
    ]) + fireflies


def _pyramid(half, height):
    courses = line("".join(f"M{-half} {-y}H{half}" for y in range(14, height, 26)), darker(SANDSTONE, 0.8))
    tip = flat(rect(-half, -height, 2 * half, height * 0.26), GOLD)
    shade = fill(polygon([(0, -height), (half * 0.45, 20), (half + 9, 0)]), CRIMSON, 0.25)
    outline = polygon([(-half, 0), (0, -height), (half, -8), (half * 0.45, 14)])
    return shape(outline, SANDSTONE, 3, 4, courses + tip + shade)


def _obelisk():
    glyphs = line("M-5-30h8M-5-44l8-8M-1-66v-10M-5-90h8" + ellipse(-1, -104, 4), TURQUOISE, 3.5)
    needle = shape("M-18 0L-13-122L0-144L13-122L18 0Z", PLASTER, 3, inside=glyphs, side=8)
    return grounded(needle + block(25, 16, TURQUOISE).at(0, 4), 3.5)


def _sundial():
    hours = line(ellipse(0, 0, 42), DARK_WOOD, 6, dashes=(0.1, 21.9)) + fill("M0 0L44 26L26 40Z", INK, 0.4)
    plate = (shape(ellipse(0, 0, 62), GOLD, 4, 6) + hours).at(0, -26, stretch=0.42)
    return grounded(drum(50, 28, PLASTER).at(0, 6) + plate + shape("M-22-24L18-78V-24Z", TURQUOISE, 3), 3.5)


def sundial_dunes():
    """A pyramid under a clockwork sun."""
    sun = halo(0, 0, 110, LAMPLIGHT, 1) + gear(84, ORANGE, 14).outlined()
    portal = block(40, 74, PLASTER) + flat(rect(-20, -54, 40, 54), HOLLOW)
    portal += block(50, 15, TURQUOISE).at(0, -68)
    wing = shape("M10-10H52Q50 0 40 1Q38 10 26 9Q22 17 10 12Z", TURQUOISE, 3, 3)
    emblem = mirrored(wing) + gear(18, GOLD)
    tomb = grounded(_pyramid(190, 250) + portal.at(-20, 8) + emblem.at(-12, -114))
    dunes = line("M-250 60q40-20 80 0M-60 96q40-18 80 0M-300 20q30-16 60 0", SANDSTONE, 5)
    land = island(masonry(SANDSTONE, TURQUOISE), drips(BEACH), BEACH, dunes + pool(190, 58, 84, TURQUOISE))
    works = outfall(-110, 186, SANDSTONE, BEACH) + wheels((76, 226, 44, GOLD))
    behind = wheels((224, 190, 70, COPPER), (-250, 166, 54, BRASS)) + sun.at(0, -236)
    return behind + land + works + back_to_front([
        (grounded(_pyramid(84, 112)), -226, -30, 1), (tomb, 0, -12, 1), (palm(), 214, -22, 1.35),
        (palm().at(flip=True), 290, 30, 0.85), (_obelisk(), -250, 48, 1), (_obelisk(), 106, 42, 0.85),
        (_sundial(), -134, 88, 1), (guard(SWORD, STEEL_TIER), 20, 106, 1),
    ])


def _snowman():
    body = shape(ellipse(0, -24, 29, 26), SNOW, 6) + shape(ellipse(0, -62, 21), SNOW, 4)
    scarf = shape("M-20-50Q0-42 20-50V-41L14-39L17-20H6L4-37Q-10-36-20-41Z", RED, 2, 3)
    face = eyes(-2, -67, 8, 2.8) + flat("M-2-63L-26-57L-2-55Z", ORANGE, 2.5)
    hat = block(13, 24, SLATE).at(0, -80) + block(22, 8, SLATE).at(0, -76)
    return grounded(rod("M-24-34L-44-50M24-34L44-50", WOOD, 3) + body + scarf + face + hat, 3)


def _igloo():
    joints = bands(70, (24, 46), ICE, 3) + line("M-36-16v18M40-16v18M-18-36v20M22-36v20M2-60v22", ICE)
    porch = shape(arch(54, 46), SNOW, 3) + flat(arch(32, 34), LAMPLIGHT)
    return grounded(dome(66, 66, SNOW, joints) + porch.at(-8, 14), 4)


def frostbite_peak():
    """A mountain with a frozen clock in its side."""
    cap = flat("M-130-10H130V110L70 96L48 128L18 96L-8 132L-36 98L-70 124L-130 100Z", SNOW, 0)
    foothills = peak(112, 206, STORM, cap.at(scale=0.7)).at(-138, -10)
    foothills += peak(104, 184, STORM, cap.at(scale=0.6)).at(150, -10)
    icicles = flat("M-40-34Q0-70 40-34L32-8L24-30L12-18L4-34L-10-14L-20-32L-32-12Z", SNOW)
    summit = peak(164, 284, GLACIER, cap) + (clock_face(50, ICE) + icicles.at(0, -10)).at(-4, -116)
    summit += gate(52, 58, ICE, MIDNIGHT).at(-4, 14)
    mountain = flag(RED, 30).at(0, -280) + grounded(foothills + summit)
    land = island(fangs(ICE), drips(SNOW), SNOW, speckles(7, FOAM) + pool(60, 66, 70, ICE))
    fir = pine(mix(ICE, JADE, 0.35)).shared()
    flakes = glints((-190, -270, 13), (150, -260, 16), (270, -170, 11), (-290, -170, 12), (90, -310, 9))
    behind = wheels((-226, 190, 68, STEEL), (232, 180, 62, BRASS))
    return behind + land + wheels((50, 222, 42, STEEL), (-16, 200, 28, GOLD)) + back_to_front([
        (mountain, 0, -22, 1), (fir, -278, 6, 1.2), (fir, 282, 8, 1.15), (fir, 226, -4, 0.85),
        (_igloo(), -186, 58, 1), (_snowman(), 196, 76, 1.05), (cluster(ICE), 110, 10, 0.8),
        (guard(SHIELD, STEEL_TIER), -56, 104, 1),
    ]) + flakes


def _pagoda():
    drawing = block(112, 18, ROCK).at(0, 12)
    for floor, half in ((0, 80), (-94, 60), (-176, 42)):
        posts = line("".join(f"M{half * share} 0V-70" for share in (-0.92, -0.42, 0.42, 0.92)), RED, 10)
        eave = half + 48
        tiles = line("".join(f"M{x * 0.6}-50L{x} 10" for x in range(-120, 121, 24)), darker(JADE), 2.5)
        sweep = f"M{-eave}-18Q{-half}-12 {-half * 0.5}-44H{half * 0.5}Q{half}-12 {eave}-18"
        canopy = shape(f"{sweep}Q{eave - 8} 4 {half} 4H{-half}Q{8 - eave} 4 {-eave}-18Z", JADE, 6, 4, tiles)
        canopy += pair(shape(ellipse(0, 0, 8, 10), GOLD, 3, 3), eave - 14, 12)
        storey = block(half, 64, CREAM, posts)
        storey += (gear(18, GOLD).at(0, -28) if floor else gate(50, 54, RED, GOLD))
        drawing += (storey + canopy.at(0, -58)).at(0, floor)
    return grounded(drawing + onion(13, 30, GOLD).at(0, -276))


def _footbridge():
    deck = shape("M-66 0Q0-52 66 0L48 6Q0-26-48 6Z", RED, 4)
    return (rod("M-58-26Q0-76 58-26M-58-26V-4M58-26V-4M-22-47V-24M22-47V-24", RED, 5) + deck).outlined(2)


def blossom_shrine():
    """A pagoda in a garden of cherry trees."""
    steps = group(fill(ellipse(x, y, 24, 8), PLASTER) for x, y in ((0, 22), (-14, 46), (-36, 70), (-66, 94)))
    land = island(crag(STORM), turf(SPRING), SPRING, speckles(9, BLOSSOM, WHITE) + steps + pool(150, 66, 100))
    cherry = tree(BLOSSOM, 2).shared()
    drift = ((-170, -250), (-230, -214), (176, -256), (250, -206), (304, -140), (-306, -140))
    petals = group(shape(ellipse(0, 0, 9, 5), BLOSSOM, 2, 2).at(x, y, turn=x) for x, y in drift)
    behind = wheels((-196, 182, 76, GOLD), (250, 148, 54, RED)) + hanging(-286, 80, 110, lantern(CORAL))
    works = outfall(140, 172) + wheels((-20, 230, 40, BRASS)) + creepers(BLOSSOM, (-104, 138))
    return behind + land + works + back_to_front([
        (cherry, -196, -38, 1.7), (cherry, 200, -40, 1.65), (tree(ICING), -280, 24, 1.1),
        (cherry, 290, 14, 0.95), (_pagoda(), 0, -16, 1), (_footbridge(), 152, 78, 1.1),
        (lamp_post(CORAL), -196, 72, 0.95), (bush(JADE, WHITE), -130, 36, 0.9),
        (guard(SWORD, STEEL_TIER), -30, 104, 1),
    ]) + petals


def _skull():
    bone = shape("M-12 20V12C-34 0-22-26 0-26C22-26 34 0 12 12V20Z", WHITE, 3, 0)
    sockets = fill(ellipse(-9, -4, 6) + ellipse(9, -4, 6) + "M0 3L3 9H-3Z", INK)
    sockets += line("M-4 14v6M4 14v6", INK, 2)
    return line("M-30-18L30 24M30-18L-30 24", WHITE, 6) + bone + sockets


def _galleon():
    def sail(half, height, emblem=NOTHING):
        cloth = f"M{-half} 0H{half}Q{half + 20} {height / 2} {half} {height}Q0 {height - 20} {-half} {height}"
        canvas = shape(f"{cloth}Q{12 - half} {height / 2} {-half} 0Z", SLATE, 7, 4, emblem)
        return canvas + rod(f"M{-half - 6} 0H{half + 6}", WOOD, 5)

    rigging = line("M-10-300L-160-110M-10-300L104-228L206-108", INK, 2.5)
    rigging += rod("M-10-50V-304M104-50V-226M140-74L206-108", WOOD, 8) + flag(RED, 34).at(-10, -298)
    sails = sail(46, 46).at(-10, -286) + sail(72, 108, _skull().at(4, 48, 1.35)).at(-10, -222)
    sails += sail(34, 84, line("M-14 0V90M18 0V90", RED, 14)).at(108, -204)
    boards = line("M-170-22H170M-170-62H170", DARK_WOOD, 2.5) + line("M-170-98H-84M-170-44H170", CRIMSON, 20)
    body = "M-164-124H-84V-76H96L108-92H160Q150 6 80 8H-110Q-156-10-164-124Z"
    hull = shape(body, WOOD, 9, 4, boards) + rod("M-166-124H-84V-76H96L108-92H162", GOLD, 5)
    hull += group(porthole(x, -44, 14, HOLLOW) for x in (-30, 20, 70)) + window(-122, -84, 17)
    return (
        fill(puff(0, 6, 150, 12, 16), FOAM)
        + (rigging + sails + hull + gear(42, BRASS, 10).at(-100, -24)).outlined()
    )


def pirate_cove():
    """A galleon at anchor beside its loot."""
    land = island(strata(ASH), drips(BEACH), BEACH, speckles(3, SAND, GOLD) + pool(0, -6, 226, TURQUOISE))
    behind = wheels((-216, 184, 74, COPPER), (170, 214, 58, BRASS)) + hanging(272, 90, 140, anchor())
    works = outfall(-84, 188, TURQUOISE) + wheels((56, 224, 40, GOLD))
    return behind + land + works + back_to_front([
        (rock(ASH), -226, -44, 1.2), (palm(), -280, 6, 1.2), (palm().at(flip=True), 284, 14, 1.1),
        (_galleon(), 0, 18, 1.05), (treasure(), 168, 92, 1.05), (barrel(), -232, 68, 1),
        (barrel(), -190, 86, 0.85), (crab(), 246, 62, 0.75), (guard(SWORD, STEEL_TIER, ENEMY), -90, 108, 1),
    ]) + gull(-190, -240) + gull(220, -250)


def _step_temple():
    drawing = NOTHING
    for level, half in enumerate((176, 146, 116, 86)):
        frieze = line(f"M{-half}-14" + "h10v-14h14v14" * (half // 12), darker(RUIN), 3)
        moss = fill(
            puff(-half + 30, -46, 34, 12, 7, level + 1) + puff(half - 20, -46, 20, 9, 6, level), JUNGLE
        )
        drawing += block(half, 46, RUIN, frieze + moss).at(0, -44 * level)
    treads = line("".join(f"M-50 {-y}H50" for y in range(6, 176, 15)), darker(PLASTER), 3)
    drawing += flat("M-46 10L-28-178H28L46 10Z", PLASTER, 4, treads) + mirrored(rod("M48 8L30-176", GOLD, 7))
    shrine = gear(52, GOLD, 12).at(0, -72) + block(56, 62, RUIN) + block(68, 17, RUST).at(0, -56)
    shrine += flat(
        rect(-21, -46, 42, 46), HOLLOW, 3, halo(0, -20, 30, MINT, 1) + crystal(MINT).at(0, -4, 0.6)
    )
    return grounded(drawing + shrine.at(0, -178))


def _idol():
    face = pair(flat(rect(-9, -6, 18, 12, 4), MINT), 15, -58) + flat("M-5-58H5L10-36H-10Z", darker(RUIN, 0.6))
    face += flat(rect(-18, -27, 36, 14, 5), WHITE, 3, line("M-6-30v20M6-30v20", INK, 2))
    return grounded(block(33, 84, RUIN) + face + shape(puff(0, -84, 30, 9, 8), JUNGLE, 4), 3.5)


def jungle_temple():
    """A stepped temple, overgrown."""
    land = island(masonry(RUIN, JADE), turf(JUNGLE), JUNGLE, grassland(JUNGLE, 2) + fill(AVENUE, RUIN))
    vines = creepers(LEAF, (-270, 92), (-170, 130), (-110, 146), (210, 118), (286, 80))
    behind = wheels((-216, 200, 66, GOLD), (226, 194, 66, GOLD))
    works = outfall(104, 186, TURQUOISE) + wheels((-26, 226, 44, GOLD))
    return behind + land + vines + works + back_to_front([
        (palm(PINE), -210, -56, 1.6), (palm(PINE).at(flip=True), 214, -56, 1.55), (tree(JADE), -280, -4, 1.2),
        (tree(LEAF, 3), 282, -2, 1.15), (_step_temple(), 0, -6, 1.03), (_idol(), -214, 66, 1),
        (_idol(), 216, 64, 1), (brazier(RUIN), -106, 76, 0.95), (brazier(RUIN), 106, 76, 0.95),
        (guard(ARCHER, STEEL_TIER), 0, 106, 1),
    ])

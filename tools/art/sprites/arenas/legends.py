"""The last and grandest arenas."""

import random

from figures.dragon import seated_dragon
from figures.fields import fish
from figures.masonry import flag
from figures.nature import back_to_front, bush, pine
from figures.ranks import ARCHER, MAGE_TIER, SHIELD, STEEL_TIER, SWORD
from kit.art import group
from kit.ornaments import gear, rivet, sparkle
from kit.paint import fill, flat, halo, line, rod, shadow, shape
from kit.palette import (
    BLUE, BRASS, COPPER, CREAM, GEM, GLOW, GO, GOLD, INK, LEAF, MAGE, ORANGE, RED, ROCK, SEA, STEEL, WHITE,
    WOOD, darker, lighter,
)
from kit.paths import arc, cog, ellipse, polar, polyline, star
from kit.symmetry import pair
from kit.tints import (
    ASH, BASALT, BEACH, BLOSSOM, CLAY, CORAL, CRIMSON, DUSK, FOAM, HOLLOW, JADE, LAGOON, LAMPLIGHT, LAVA,
    LILAC, MARBLE, MIDNIGHT, MINT, PEARL, PLASTER, TURQUOISE,
)
from sprites.arenas.architecture import (
    bands, battlement, block, bricks, clock_face, dome, drum, gate, grounded, onion, porthole, roof, turret,
    window,
)
from sprites.arenas.island import (
    AVENUE, drips, fangs, hanging, island, kerb, masonry, outfall, paving, pendulum, pool, rotor, speckles,
    strata, wheels,
)
from sprites.arenas.props import (
    anchor, banner, barrel, brazier, cluster, crate, glints, guard, lamp_post, on_foot, treasure,
)


def _coral(colour):
    branches = "M0 0V-44Q0-60 10-74V-92M0-24Q-26-28-28-56L-38-68M-27-50L-18-70M0-36Q28-38 32-62M8-70L-6-86"
    pores = line(branches, lighter(colour, 0.6), 4, dashes=(0.1, 13))
    return shadow(3, 0, 28) + line(branches, INK, 21) + line(branches, colour, 12) + pores


def _scallop(radius, colour):
    tip = radius * 0.2
    rib = shape(f"M0 0L{-tip} {-radius * 0.85}a{tip} {tip} 0 0 1 {2 * tip} 0Z", colour, radius * 0.05, 3)
    return group(rib.at(turn=turn) for turn in (-72, 72, -48, 48, -24, 24, 0))


def _pearl(radius):
    return (
        shape(ellipse(0, 0, radius), PEARL, radius * 0.25)
        + sparkle(-radius * 0.3, -radius * 0.3, radius / 2)
    )


def _bubble(x, y, radius):
    film = fill(ellipse(0, 0, radius), FOAM, 0.5) + line(ellipse(0, 0, radius), WHITE)
    return (film + line(arc(radius * 0.6, 190, 260), WHITE)).at(x, y)


def coral_palace():
    """A palace of shell and pearl in a lagoon."""
    palace = _scallop(196, BLOSSOM).at(0, -92) + pair(turret(27, 112, PEARL, TURQUOISE, onion, GLOW), 146, -4)
    palace += block(126, 78, PEARL) + battlement(128, CORAL, 7).at(0, -66)
    palace += pair(turret(31, 150, PEARL, CORAL, onion, GLOW), 86, 6) + drum(52, 186, PEARL).at(0, 12)
    palace += onion(64, 128, TURQUOISE).at(0, -172) + gear(34, GOLD, 10).at(0, -124) + _pearl(17).at(0, -124)
    palace += _scallop(52, GOLD).at(0, -42) + gate(56, 68, GOLD, TURQUOISE).at(0, 20)
    clam = grounded(_scallop(56, LILAC).at(0, -12) + _pearl(17).at(0, -26) + drum(40, 14, LILAC, 50), 3)
    floor = speckles(2, WHITE, CORAL) + pool(0, 30, 250, LAGOON) + fill(AVENUE, PEARL)
    land = island(strata(TURQUOISE), drips(BEACH), BEACH, floor)
    starfish = shape(star(26), ORANGE, 4).outlined(3)
    works = outfall(-150, 172) + outfall(150, 172)
    works += wheels((0, 226, 52, GOLD)) + starfish.at(40, 296, 0.8, 14)
    bubbles = ((-226, -200, 20), (-262, -250, 12), (-190, -290, 15), (232, -214, 22), (200, -284, 13))
    return wheels((-254, 150, 62, CORAL), (254, 150, 62, CORAL)) + land + works + back_to_front([
        (_coral(CORAL), -246, -12, 1.6), (_coral(MAGE).at(flip=True), 248, -12, 1.55),
        (grounded(palace), 0, -18, 1.03), (_coral(GOLD), -282, 42, 0.85), (_coral(ORANGE), 284, 40, 0.8),
        (clam, -176, 84, 1), (on_foot(fish()), 178, 84, 0.85), (guard(ARCHER, MAGE_TIER), 0, 106, 1.1),
    ]) + group(_bubble(*bubble) for bubble in bubbles)


def _planet(radius, colour):
    stripes = line(
        f"M{-radius} {-radius * 0.4}H{radius}M{-radius} {radius * 0.1}H{radius}", lighter(colour), 6
    )
    ring = f"M{-radius * 1.7} 0a{radius * 1.7} {radius * 0.45} 0 0 {{}} {radius * 3.4} 0"
    globe = shape(ellipse(0, 0, radius), colour, radius * 0.2, inside=stripes)
    return (rod(ring.format(1), GOLD, 5) + globe + rod(ring.format(0), GOLD, 5)).at(turn=-18).outlined(2)


def _observatory():
    tube = block(19, 90, COPPER) + block(26, 84, BRASS).at(0, -70) + block(34, 56, GOLD).at(0, -138)
    tube += block(39, 14, COPPER).at(0, -130) + shape(ellipse(0, -194, 34, 12), GLOW, 4, 4)
    stars = group(
        fill(star(9), LAMPLIGHT).at(x, y) for x, y in ((-70, -26), (-36, -70), (-22, -22), (78, -20))
    )
    cupola = dome(108, 108, MIDNIGHT, stars + flat("M4-110L22 20H62L66-100Z", HOLLOW))
    columns = line("".join(f"M{x} 20V-110" for x in (-92, -46, 46, 92)), LILAC, 12)
    hall = drum(112, 106, MARBLE, 108, columns + bands(112, (102,), GOLD, 20))
    hall += pair(window(0, 0, 20), 69, -28)
    top = cupola + tube.at(30, -42, 0.96, 52) + gear(30, GOLD).at(34, -48)
    annex = turret(34, 120, MARBLE, MIDNIGHT, dome).at(-132, -4)
    return grounded(annex + hall + top.at(0, -112) + gate(58, 76, GOLD, MIDNIGHT).at(0, 20))


def _orrery():
    arms = rod("M0 0V-96M0-40H-48V-74M0-56H44V-92", GOLD, 4)
    globes = group(
        shape(ellipse(x, y, radius), colour, 4)
        for x, y, radius, colour in ((0, -108, 21, ORANGE), (-48, -82, 12, SEA), (44, -98, 10, CORAL))
    )
    return grounded(drum(30, 18, MARBLE) + arms + gear(22, BRASS).at(0, -24, stretch=0.5) + globes, 3)


def star_observatory():
    """A great telescope among the planets."""
    chart = line("M-250 30L-190 76L-120 50L-60 96M70 50L130 92L200 66", LAMPLIGHT, 2.5, dashes=(5, 8))
    land = island(masonry(MIDNIGHT, GOLD), kerb(GOLD, studs=True), DUSK, paving(DUSK) + chart)
    gold_star = shape(star(24), LAMPLIGHT, 4).outlined(3).shared()
    moon = shape("M10-40A40 40 0 1 0 38 16A34 34 0 0 1 10-40Z", CREAM, 5).outlined(3.5)
    sky = _planet(42, CORAL).at(-216, -250) + moon.at(274, -170) + gold_star.at(-70, -296, 0.9, 12)
    sky += gold_star.at(40, -318, 0.6, -10) + glints((-300, -160, 13), (250, -290, 16), (-130, -320, 9))
    charms = hanging(-292, 60, 170, gold_star) + hanging(292, 60, 150, gold_star)
    behind = sky + charms + wheels((-196, 204, 66, GOLD), (196, 204, 66, STEEL))
    works = pendulum(0, 186, 0) + pair(porthole(0, 0, 20, LAMPLIGHT), 110, 196)
    return behind + land + works + back_to_front([
        (pine(MIDNIGHT), -256, -8, 1.35), (pine(MIDNIGHT), 190, -44, 1.2), (_observatory(), 0, -10, 1.06),
        (_orrery(), 226, 56, 1.15), (lamp_post(GLOW), -214, 70, 1), (cluster(GLOW), -284, 34, 0.7),
        (guard(SWORD, MAGE_TIER), -104, 100, 1.1), (guard(ARCHER, MAGE_TIER), 84, 104, 1.1),
    ])


def _airship():
    gores = line("M-170 0Q0-84 170 0M-170 0Q0 84 170 0", RED, 20) + line("M-170 0H170", darker(CREAM))
    gores += line("M-84-70Q-100 0-84 70M84-70Q100 0 84 70", BRASS, 8)
    gores += fill(ellipse(0, 78, 180, 40), INK, 0.16)
    envelope = shape("M-166 0C-120-88 168-96 168 0C168 96-120 88-166 0Z", CREAM, 6, 4, gores)
    fin = shape("M-108-34L-150-70H-184L-164 0L-184 70H-150L-108 34Z", RED, 5, 4)
    gondola = shape("M-66 84H78Q66 124 36 124H-44Q-62 116-66 84Z", WOOD, 6) + rod("M-68 84H80", GOLD, 5)
    gondola += group(porthole(x, 104, 10, LAMPLIGHT) for x in (-28, 4, 36))
    screw = rod("M-60 102H-84", STEEL, 5) + flat(ellipse(-86, 88, 6, 15) + ellipse(-86, 118, 6, 15), CREAM)
    stays = line("M-70 50L-50 84L-10 60L24 84L60 56L64 84")
    nose = shape(ellipse(168, 0, 12, 18), GOLD, 4)
    return (stays + fin + nose + envelope + gear(30, GOLD).at(4, 0) + screw + gondola).outlined()


def _balloon(colour):
    gores = fill(ellipse(0, -4, 16, 52), CREAM)
    bag = shape("M-14 44C-76-4-36-46 0-46C36-46 76-4 14 44Z", colour, 7, inside=gores)
    return (line("M-12 44L-9 62M12 44L9 62") + bag + block(13, 18, WOOD).at(0, 78)).outlined(3)


def _mooring_mast():
    lattice = rod("M-34-50L28-96L-24-140L20-180L-16-214M34-50L-28-96L24-140L-20-180L16-214", COPPER, 4)
    legs = rod("M-38-40L-16-220M38-40L16-220", BRASS, 8)
    top = block(22, 34, LAMPLIGHT, line("M0 0V-40")).at(0, -224) + block(38, 12, WOOD).at(0, -214)
    base = drum(50, 54, PLASTER) + gate(34, 42).at(0, 9)
    return grounded(lattice + legs + top + dome(29, 26, TURQUOISE).at(0, -258) + base, 3.5)


def airship_harbour():
    """An airship moored above its quay."""
    boards = line("".join(f"M{x * 0.7}-120L{x * 1.2} 120" for x in range(-360, 361, 40)), WOOD)
    pad = line(ellipse(0, 62, 104, 34), CREAM, 7, dashes=(20, 16))
    land = island(masonry(COPPER, BRASS), kerb(BRASS, studs=True), CLAY, boards + pad)
    terminal = block(104, 70, PLASTER, bricks(100, 70, PLASTER)) + roof(118, 38, TURQUOISE).at(0, -66)
    terminal += pair(window(0, 0, 24, GLOW), 64, -16) + gate(52, 58).at(0, 2) + clock_face(27).at(0, -88)
    works = pair(rotor(0, 0), 246, 140, 1.1) + wheels((-56, 216, 52, STEEL), (34, 236, 42, GOLD))
    balloons = _balloon(MAGE).at(-296, -176, 0.9) + _balloon(GO).at(308, -150, 0.62)
    return hanging(140, 170, 80, anchor()) + land + works + back_to_front([
        (grounded(terminal), -50, 0, 1.05), (_mooring_mast(), 204, 4, 1.1), (banner(RED), -214, 4, 1),
        (crate(), -250, 54, 1), (crate(), -204, 72, 1), (barrel(), -160, 88, 0.9), (barrel(), 276, 44, 0.9),
        (lamp_post(), 112, 34, 0.9), (treasure(), 196, 80, 0.85), (guard(ARCHER, STEEL_TIER), -50, 100, 1),
        (guard(SWORD, STEEL_TIER), 56, 104, 1),
    ]) + _airship().at(-16, -256, 1.02, -3) + balloons


def _hoard(half):
    chance = random.Random(half)
    coin = flat(ellipse(0, 0, 9, 6), LAMPLIGHT, 2, ink=COPPER).shared()
    coins = group(
        coin.at(chance.uniform(-half, half), chance.uniform(-half * 0.4, 10), turn=chance.uniform(-30, 30))
        for _ in range(half // 3)
    )
    heap = f"M{-half} 0Q{-half * 0.5} {-half * 0.5} 0 {-half * 0.5}T{half} 0Q0 {half * 0.3} {-half} 0Z"
    return grounded(shape(heap, GOLD, 8, 4, coins), 3.5)


def dragons_roost():
    """A dragon on its gold, between ruined towers."""
    ruin = grounded(
        drum(36, 118, ROCK) + battlement(44, ROCK, 3).at(0, -110) + window(0, -58, 20, LAVA)
    ).shared()
    spots = fill(ellipse(-8, -34, 6) + ellipse(9, -20, 7) + ellipse(-10, -12, 4), JADE)
    egg = grounded(shape("M0 0C-34 0-22-54 0-54C22-54 34 0 0 0Z", MINT, 6, inside=spots), 3).shared()
    land = island(fangs(CRIMSON), kerb(BASALT), ASH, speckles(3, GOLD, LAMPLIGHT, BASALT))
    works = outfall(-120, 182, GOLD, LAMPLIGHT) + wheels((66, 216, 48, GOLD))
    works += cluster(GOLD).at(170, 150, 0.8, 170)
    return wheels((-242, 172, 70, GOLD), (240, 176, 70, BRASS)) + land + works + back_to_front([
        (ruin, -256, 6, 1), (ruin, 258, 6, 0.92), (_hoard(180), 0, 24, 1),
        (seated_dragon().at(0, -40), 0, 25, 1.22), (treasure(), -200, 78, 1), (egg, 196, 76, 1),
        (egg, 236, 66, 0.75), (_hoard(54), 110, 94, 1), (guard(SWORD, MAGE_TIER), -86, 108, 1.05),
    ]) + glints((-120, 0, 16), (126, 4, 13), (30, 30, 12))


def _citadel():
    def spire(half, height):
        return turret(half, height, MARBLE, BLUE, pane=GLOW) + bands(half - 2, (26,), GOLD, 7)

    crown = shape("M-26 0L-34-36L-15-20L0-44L15-20L34-36L26 0Q0 8-26 0Z", GOLD, 4)
    crown += flat(ellipse(0, -11, 6), GEM)
    pennant = flag(RED, 24)
    castle = pair(pennant.at(0, -258) + spire(26, 196), 84, -14)
    castle += block(210, 72, MARBLE) + battlement(212, GOLD, 11).at(0, -58)
    castle += pair(pennant.at(0, -210) + spire(30, 138), 146, 4) + pair(spire(27, 88), 222, 12)
    castle += drum(64, 218, MARBLE, 54).at(0, 10) + dome(64, 62, GOLD).at(0, -208) + crown.at(0, -264)
    castle += clock_face(52, GOLD).at(0, -150) + drum(82, 70, MARBLE).at(0, 18)
    castle += battlement(88, GOLD, 5).at(0, -46) + gate(66, 70, GOLD, BLUE).at(0, 32)
    return grounded(castle)


def clockwork_citadel():
    """The golden castle at the heart of all the clockwork."""
    spokes = rod("".join(polyline([polar(150, a), polar(-150, a)]) for a in range(15, 180, 30)), BRASS, 9)
    rim = shape(cog(196, 24, 0.11) + ellipse(0, 0, 146), GOLD, 7, 4.5)
    rim += group(rivet(*polar(160, angle), 4.5) for angle in range(0, 360, 15))
    great_wheel = halo(0, 0, 200, LAMPLIGHT, 1) + (spokes + rim).outlined()
    floor = paving(MARBLE) + flat(AVENUE, RED, 7, ink=GOLD)
    land = island(masonry(MARBLE, GOLD), kerb(GOLD, studs=True), MARBLE, floor)
    behind = wheels(
        (-224, -132, 66, COPPER), (224, -132, 66, COPPER), (-232, 184, 80, GOLD), (232, 184, 80, GOLD)
    )
    heart = halo(0, 220, 100, GLOW, 1) + wheels((0, 220, 62, GOLD)) + porthole(0, 220, 34)
    works = outfall(-136, 184) + outfall(136, 184) + heart
    return behind + great_wheel.at(0, -144) + land + works + back_to_front([
        (_citadel(), 0, -12, 1.04), (banner(BLUE), -300, 30, 1), (banner(BLUE), 300, 30, 1),
        (bush(LEAF, GOLD), -232, 64, 1), (bush(LEAF, GOLD), 232, 64, 1), (brazier(MARBLE), -176, 86, 0.8),
        (brazier(MARBLE), 176, 86, 0.8), (guard(SHIELD, MAGE_TIER), -98, 104, 1.1),
        (guard(SWORD, MAGE_TIER).at(flip=True), 98, 104, 1.1),
    ]) + glints((-250, -262, 20), (256, -270, 17), (-310, -190, 11), (190, -318, 11))

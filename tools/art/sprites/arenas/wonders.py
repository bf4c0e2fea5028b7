"""Arenas of sugar, ghosts, crystal, lightning and fire."""

from figures.buildings import turbine
from figures.nature import back_to_front, dead_tree, rock
from figures.ranks import ARCHER, MAGE_TIER, SHIELD, STEEL_TIER, SWORD
from kit.art import NOTHING, group
from kit.ornaments import gear, rivet, sparkle
from kit.paint import fill, flat, halo, line, linear, rod, shadow, shape
from kit.palette import (
    BRASS, COPPER, CREAM, ENEMY, GEM, GLOW, GOLD, INK, LEAF, MAGE, ORANGE, RED, ROCK, SAND, SEA, SOIL, STEEL,
    WHITE, WOOD, darker, lighter,
)
from kit.paths import ellipse, polar, polygon, puff, rect
from kit.symmetry import mirrored, pair
from kit.tints import (
    ASH, BASALT, CHOCOLATE, CORAL, CRIMSON, DUSK, GLACIER, HOLLOW, ICING, LAMPLIGHT, LAVA, LILAC, MIDNIGHT,
    MINT, SLATE, SLIME, SPONGE, STORM,
)
from sprites.arenas.architecture import (
    arch, bands, battlement, block, chimney, clock_face, cone, dome, drum, gate, grounded, planks, porthole,
    roof, smoke, turret, window,
)
from sprites.arenas.island import (
    TRAIL_TO_GATE, crag, drips, fangs, hanging, island, kerb, masonry, outfall, paving, pendulum, rotor,
    speckles, strata, wheels,
)
from sprites.arenas.props import (
    barrel, brazier, cluster, crate, eyes, fence, flame, glints, guard, lamp_post, lantern, mine_cart,
    on_foot, peak, rails,
)


def _cake_tier(half, height, sponge, icing):
    lobe = half / 4
    runs = "".join(f"a{lobe * 0.62} {13 + 7 * (index % 2)} 0 0 0 {lobe * 1.2} 0" for index in range(8))
    topping = flat(f"M{-half - 9} {-height - 9}v26{runs}v-26Z", icing)
    layer = bands(half, (height * 0.28,), CREAM, 9)
    return (
        drum(half, height, sponge, half, layer + topping)
        + shape(ellipse(0, -height, half, half * 0.17), icing, 0, 4)
    )


def _cake():
    cherry = rod("M0-30Q2-52 18-56", LEAF, 3) + shape(ellipse(0, -18, 21), RED, 6) + sparkle(-7, -24, 8)
    cake = gear(56, MINT, 10).at(-96, -124) + gear(44, GOLD).at(84, -186)
    cake += _cake_tier(138, 92, CHOCOLATE, ICING) + _cake_tier(98, 76, SPONGE, WHITE).at(0, -96)
    cake += _cake_tier(58, 62, CORAL, MINT).at(0, -176) + cherry.at(0, -238)
    sweets = group(shape(ellipse(x, -92, 10), colour, 3, 3) for x, colour in ((-118, RED), (118, MAGE)))
    openings = gate(56, 66, WHITE, CORAL).at(0, 24) + pair(porthole(0, 0, 17, LAMPLIGHT), 80, -22)
    return grounded(cake + sweets + openings + clock_face(28, CORAL).at(0, -116))


def _lollipop(colour):
    swirl = line(
        "M0 0a5 5 0 0 1 10 0a12 12 0 0 1-24 0a20 20 0 0 1 40 0a28 28 0 0 1-56 0a36 36 0 0 1 72 0", WHITE, 7
    )
    sweet = shape(ellipse(0, 0, 38), colour, 6, inside=swirl).at(0, -104)
    return shadow(4, 0, 22) + (rod("M0 0V-80", WHITE, 7) + sweet).outlined(3)


def _candy_cane():
    crook = "M0 0V-76A19 19 0 0 1 38-76V-68"
    return shadow(4, 0, 20) + rod(crook, WHITE, 13).outlined(1) + line(crook, RED, 13, dashes=(0.1, 22))


def _gingerbread():
    limbs = "M-12-6L0-34L12-6M-24-44L0-40L24-44"
    body = line(limbs, INK, 25) + flat(ellipse(0, -66, 19), SOIL, 4.5) + line(limbs, SOIL, 16)
    icing = line("M-8-61Q0-54 8-61M-24-49v10M24-49v10M-16-12l9 4M16-12l-9 4", WHITE) + eyes(0, -70, 7, 2.8)
    return shadow(2, 4, 28) + body + icing + fill(ellipse(0, -40, 3.5) + ellipse(0, -29, 3.5), RED)


def candy_works():
    """A sweet factory in a cake."""
    floor = speckles(1, WHITE, MAGE, SEA, GOLD) + fill(TRAIL_TO_GATE, CREAM)
    land = island(strata(SPONGE, CHOCOLATE), drips(ICING), ICING, floor)
    gumdrop = grounded(dome(22, 34, MINT), 3).shared()
    works = outfall(124, 186, CHOCOLATE, CREAM) + wheels((-50, 232, 44, CORAL))
    return wheels((-220, 186, 76, MINT), (246, 164, 58, LILAC)) + land + works + back_to_front([
        (_lollipop(MAGE), -200, -40, 1.55), (_lollipop(SEA), 204, -42, 1.4), (_lollipop(ORANGE), 282, 16, 1),
        (_candy_cane(), -290, 24, 1.15), (_cake(), 0, -12, 1.06), (gumdrop, -208, 64, 1.1),
        (gumdrop, 226, 62, 0.9), (_candy_cane(), 172, 40, 0.9), (_gingerbread(), 100, 96, 1.05),
        (grounded(dome(18, 28, GOLD), 3), -164, 84, 1), (guard(SWORD, MAGE_TIER), -70, 104, 1.1),
    ])


def _ghost():
    sheet = "M-26 26V-8A26 26 0 0 1 26-8Q26 14 40 28Q24 34 16 24Q8 36-2 25Q-14 38-26 26Z"
    face = eyes(-4, -8, 9) + fill(ellipse(-4, 6, 4.5, 6), INK)
    return halo(0, 0, 58, MINT, 0.7) + shape(sheet, WHITE, 6, inside=face).outlined(3)


def _bat():
    wing = fill("M0-4Q14-20 34-10Q26-6 26 3Q18-3 13 6Q6 2 0 10ZM1-4L6-17L7-4Z", INK)
    return mirrored(wing) + fill(ellipse(-3, -3, 1.8) + ellipse(3, -3, 1.8), LAMPLIGHT)


def _manor():
    wing = planks(122, 96, LILAC) + roof(136, 56, SLATE).at(0, -90) + pair(window(0, 0, 26, SLIME), 78, -30)
    tower = planks(44, 190, LILAC) + cone(60, 104, SLATE).at(0, -188) + clock_face(33, STEEL).at(0, -142)
    tower += window(0, -74, 20, SLIME)
    sides = turret(27, 150, DUSK, CRIMSON, pane=SLIME).at(-128, 4, turn=-6)
    sides += turret(24, 122, DUSK, CRIMSON, pane=SLIME).at(130, 4, turn=7)
    house = chimney(11, 70, ASH).at(78, -126, turn=9) + wing + sides + tower.at(0, 10, turn=2)
    return grounded(house + gate(54, 66, ASH, CRIMSON).at(0, 14))


def _tombstone():
    return grounded(shape(arch(38, 52), ROCK, 5, inside=line("M-9-33H7M-9-24H7M-9-15H2", SLATE)), 3)


def haunted_manor():
    """A crooked house under the full moon."""
    craters = fill(ellipse(30, -34, 16) + ellipse(48, 12, 10) + ellipse(-10, -52, 8), SAND)
    moon = halo(0, 0, 112, CREAM) + shape(ellipse(0, 0, 84), CREAM, 9, 4, craters).outlined(3)
    floor = speckles(6, SLATE, LILAC) + fill(TRAIL_TO_GATE, ROCK)
    land = island(fangs(SLATE), drips(DUSK), DUSK, floor)
    behind = moon.at(104, -232) + wheels((-224, 186, 68, ROCK), (214, 196, 60, COPPER))
    behind += hanging(302, 70, 130, lantern(SLIME))
    return behind + land + outfall(-110, 184, SLIME, MINT) + pendulum(56, 194, -12, STEEL) + back_to_front([
        (dead_tree(), -232, -16, 2.1), (dead_tree().at(flip=True), 246, -6, 1.8), (_manor(), 0, -12, 1.06),
        (fence(4, SLATE), -266, 42, 1), (fence(4, SLATE), 256, 46, 1), (_tombstone(), -186, 76, 1),
        (_tombstone().at(turn=10), 196, 80, 0.9), (lamp_post(SLIME), 104, 76, 1),
        (guard(SHIELD, MAGE_TIER, ENEMY), -40, 106, 1.1),
    ]) + _ghost().at(-208, -250, 1.1, -10) + _ghost().at(268, -176, 0.8, 12, True) + _bat().at(140, -262)


def _great_shard(half, height, colour):
    shoulder = half * 1.3 - height
    corners = [(-half * 0.7, 0), (-half, shoulder), (0, -height), (half, shoulder), (half * 0.7, 0)]
    knee = (half * 0.25, shoulder + 12)
    facets = fill(
        polygon([knee, (0, -height), (half + 4, shoulder), (half, 0), (half * 0.2, 0)]), darker(colour)
    )
    facets += fill(polygon([corners[1], corners[2], knee]), lighter(colour, 0.65))
    facets += line(f"M{-half * 0.6} {shoulder + 22}l5 {height * 0.25}", WHITE, 5, 0.7)
    return flat(polygon(corners), colour, 4, facets)


def _geode():
    shards = ((-104, 34, 170, -34, GLOW), (108, 34, 180, 34, GLOW), (-52, 40, 236, -16, MAGE),
              (56, 38, 222, 17, MAGE), (0, 52, 272, 0, GEM))
    crown = group(
        _great_shard(half, tall, colour).at(x, -44, turn=lean) for x, half, tall, lean, colour in shards
    )
    mound = "M-170 0L-146-66L-92-84L-58-126L40-132L84-92L140-72L170 0Q0 34-170 0Z"
    facets = fill("M-92-84L-58-126L40-132L20-104ZM-146-66L-92-84L-112-44Z", lighter(STORM))
    mouth = flat(arch(92, 92), HOLLOW, 4, halo(0, -14, 62, GEM, 1) + cluster(GLOW).at(0, -8, 0.7))
    portal = gear(66, BRASS, 12).at(0, -46).clipped(rect(-80, -120, 160, 124)) + mouth
    return (
        halo(0, -160, 166, GEM, 0.5)
        + grounded(crown + shape(mound, STORM, 5, 4, facets, side=30) + portal.at(0, 14))
    )


def crystal_caverns():
    """A mine beneath a crown of giant crystals."""
    floor = speckles(8, GEM, GLOW, DUSK) + rails("M0-10Q0 62-110 66Q-220 70-340 30")
    land = island(fangs(MIDNIGHT), kerb(DUSK), LILAC, floor)
    veins = cluster(GEM).at(-130, 170, 1.1, 200)
    veins += cluster(GLOW).at(140, 166, 1.1, 160) + wheels((0, 216, 48, GOLD))
    return wheels((-240, 172, 64, BRASS), (240, 172, 64, STEEL)) + land + veins + back_to_front([
        (_geode(), 0, -16, 1.02), (cluster(GEM), -256, 8, 1.6), (cluster(GOLD), 254, 14, 1.6),
        (mine_cart(GEM), -150, 74, 1.1), (cluster(GLOW), 186, 78, 1), (rock(STORM), 244, 60, 0.55),
        (guard(ARCHER, MAGE_TIER), 64, 104, 1.1),
    ]) + glints((-170, -262, 18), (160, -280, 14), (270, -150, 15), (-280, -140, 11), (-16, -262, 17))


def _bolt():
    return shape("M-4 0H24L10 34H28L-14 96L-4 50H-22Z", LAMPLIGHT, 4).outlined(3)


def _thundercloud():
    return _bolt().at(0, 20) + shape(puff(0, 0, 66, 24, 9, 5), STORM, 12, 4).outlined(3.5)


def _coil(height, orb):
    rings = group(
        shape(rect(-reach, -y, 2 * reach, 17, 8), COPPER, 4, 3)
        for y, reach in ((y, orb * (1.3 - 0.5 * y / height)) for y in range(24, height - 6, 23))
    )
    spark = line(
        f"M{-orb * 0.5} 0l{orb * 0.35} {-orb * 0.3}l{orb * 0.25} {orb * 0.6}L{orb * 0.5} 0", WHITE, 4
    )
    globe = halo(0, 0, orb * 1.75, GLOW, 1) + shape(ellipse(0, 0, orb), GLOW, orb * 0.2, 4, spark)
    return drum(orb * 0.5, height, STEEL, inside=NOTHING) + rings + globe.at(0, -height - orb * 0.7)


def thunder_spire():
    """A tower that harvests lightning."""
    hall = pair(gear(48, BRASS, 10), 78, -84) + _coil(124, 40).at(0, -104) + drum(98, 100, STORM, 80)
    hall += battlement(92, STEEL, 5).at(0, -88) + gate(56, 70, BRASS, MIDNIGHT).at(0, 17)
    hall += pair(porthole(0, 0, 15), 56, -40)
    zigzag = "M44-266L84-240L96-256L128-196L144-208L184-140"
    arcs = mirrored(line(zigzag, MIDNIGHT, 12) + line(zigzag, GLOW, 7) + line(zigzag, WHITE, 2.5))
    pylon = grounded(_coil(92, 22).at(0, -20) + drum(36, 26, SLATE, inside=NOTHING), 3.5).shared()
    land = island(masonry(SLATE, COPPER), kerb(STEEL, studs=True), GLACIER, paving(GLACIER))
    behind = _thundercloud().at(-240, -262) + _thundercloud().at(254, -240, 0.9, flip=True)
    behind += wheels((-220, 190, 70, STEEL), (220, 190, 70, COPPER))
    works = pair(rotor(0, 0), 130, 196, 0.95) + porthole(0, 214, 40) + _bolt().at(0, 190, 0.5)
    return behind + land + works + arcs + back_to_front([
        (grounded(hall), 0, -4, 1.04), (pylon, -196, 10, 1.1), (pylon, 196, 10, 1.1),
        (on_foot(turbine(MAGE)), -278, 30, 0.95), (on_foot(turbine(MAGE)), 278, 30, 0.95),
        (crate(), -176, 82, 0.9), (barrel(), 180, 82, 0.9), (guard(SWORD, MAGE_TIER), -70, 104, 1.1),
        (guard(SHIELD, STEEL_TIER), 66, 104, 1),
    ])


def _volcano():
    flow = "M-70-240H70V-196Q56-150 44-194Q34-206 28-160Q18-118 6-168"
    flow += "Q0-204-16-186Q-30-130-42-186Q-60-170-70-200Z"
    seams = line("M-92-110l-14 36l12 20l-20 40M96-120l18 40l-10 18l26 44", LAVA, 5)
    slopes = "M-186 0Q-92-90-58-222H58Q92-90 186 0Q0 40-186 0Z"
    mountain = shape(slopes, BASALT, 5, 4, seams + shape(flow, LAVA, 4, 3), side=34)
    crater = flat(ellipse(0, -222, 58, 14), LAMPLIGHT, 4)
    furnace = shape(arch(124, 116), COPPER, 6, 4)
    furnace += group(rivet(*polar(52, a), 4).at(0, -54) for a in range(180, 361, 30))
    furnace += flat(
        arch(84, 94), linear(RED, ORANGE, LAMPLIGHT), 4, line("M-21-100v44M0-100v44M21-100v44", INK, 6)
    )
    stacks = chimney(17, 150, COPPER).at(-128, -30) + chimney(15, 120, STEEL).at(136, -30)
    body = stacks + gear(52, BRASS, 10).at(84, -136) + mountain + crater + furnace.at(0, 20)
    fire = flame().at(-30, -218, 1.1, -20) + flame().at(32, -218, 1.1, 22) + flame(RED).at(0, -216, 1.8)
    return grounded(body) + fire + smoke(-128, -184, ASH) + smoke(136, -154, ASH)


def _anvil():
    iron = shape("M-52-54H40V-36Q14-34 16-18L30-8V0H-28V-8L-14-18Q-12-32-24-34Q-44-38-52-54Z", STEEL, 5)
    hammer = (rod("M0 0H52", WOOD, 6) + block(11, 34, STORM).at(0, 17)).at(4, -80, turn=-20)
    return (
        grounded(iron + flat(rect(-24, -63, 44, 9, 3), LAVA) + hammer, 3)
        + sparkle(-22, -74, 12, LAMPLIGHT)
    )


def ember_forge():
    """A forge fired by a volcano."""
    channel = "M0 0Q0 56 60 66Q116 76 116 130"
    floor = speckles(4, BASALT, LAVA) + line(channel, CRIMSON, 54) + line(channel, LAVA, 42)
    floor += line(channel, LAMPLIGHT, 9, dashes=(26, 22))
    land = island(crag(BASALT), kerb(BASALT, studs=True), ASH, floor)
    cracks = line("M-150 160l26 24l-8 26l20 22M-10 250l10 22l-6 26", LAVA, 5)
    works = cracks + outfall(120, 176, LAVA, ASH) + wheels((-46, 204, 44, COPPER))
    return wheels((-216, 182, 82, STEEL), (248, 160, 62, BRASS)) + land + works + back_to_front([
        (grounded(peak(70, 120, BASALT)), -240, -16, 1), (grounded(peak(64, 104, BASALT)), 246, -14, 1),
        (_volcano(), 0, -14, 1), (_anvil(), -176, 78, 1.1), (brazier(BASALT), -280, 40, 0.9),
        (brazier(BASALT), 282, 38, 0.9), (mine_cart(LAVA), 196, 72, 0.95),
        (guard(SHIELD, STEEL_TIER, ENEMY), -56, 104, 1),
    ])

"""Small things that stand about on more than one island, each with its foot on the origin."""

from figures.nature import crystal, flower
from figures.soldiers import soldier
from kit.art import NOTHING, group
from kit.ornaments import gear, sparkle
from kit.paint import fill, flat, halo, line, rod, shadow, shape
from kit.palette import (
    BRASS, CREAM, CUT_WOOD, DARK_WOOD, ENEMY, GOLD, INK, LEAF, PLAYER, RED, SOIL, STEEL, WHITE, WOOD, darker,
    lighter,
)
from kit.paths import cog, ellipse, polygon, puff, rect
from kit.symmetry import mirrored, pair
from kit.tints import BLOSSOM, CRIMSON, JUNGLE, LAMPLIGHT, LAVA, SLATE, STORM
from sprites.arenas.architecture import bands, block, grounded, planks


def guard(kind, tier, team=PLAYER):
    """A soldier at the islands' scale; enemies face left."""
    return soldier(kind, tier, team).at(scale=0.58, flip=team == ENEMY)


def on_foot(art):
    """A drawing made for the middle of a cell, moved to stand on the origin."""
    return art.at(0, -50)


def eyes(x, y, gap, radius=4):
    """Two glinting dots."""
    eye = fill(ellipse(0, 0, radius, radius * 1.25), INK)
    eye += fill(ellipse(-radius * 0.3, -radius * 0.45, radius * 0.4), WHITE)
    return eye.at(x - gap, y) + eye.at(x + gap, y)


def palm(colour=LEAF):
    """A leaning palm with coconuts."""
    rings = line("M-12-20H16M-8-42H20M-4-64H24M0-86H28", DARK_WOOD, 2.5)
    trunk = shape("M-11 0Q-8-60 10-108H22Q8-56 11 0Q0 6-11 0Z", SOIL, 4, inside=rings)
    frond = shape("M0 0Q30-32 64 8L48 2L44 9L32 0L26 7Z", colour, 5, 3)
    fan = mirrored(group(frond.at(turn=turn) for turn in (-52, 26, -12)))
    nuts = shape(ellipse(-7, 9, 8), DARK_WOOD, 2, 3) + shape(ellipse(8, 10, 8), DARK_WOOD, 2, 3)
    return shadow(6, 0, 36) + (trunk + (fan + nuts).at(16, -110)).outlined(3.5)


def cactus():
    """A cactus with two arms and a bloom."""
    path = "M-12 0V-30Q-36-30-36-52V-62Q-28-74-20-62Q-22-46-12-47V-82Q0-104 12-82V-58Q21-57 20-74"
    path += "Q28-86 36-74Q38-40 12-41V0Q0 5-12 0Z"
    body = shape(path, JUNGLE, 4, inside=line("M-2-8V-80", darker(JUNGLE), 2.5, dashes=(8, 8)))
    return grounded(body, 3.5) + flower(BLOSSOM).at(4, -93)


def fence(posts=4, colour=CREAM):
    """A run of pickets."""
    half = (posts - 1) * 11
    picket = shape("M-6 0V-28L0-36L6-28V0Z", colour, 2, 3)
    rail = rod(f"M{-half - 8}-15H{half + 8}", colour, 4)
    return rail + group(picket.at(22 * post - half) for post in range(posts))


def barrel():
    """A hooped barrel."""
    hoops = line("M-7 0V-46M7 0V-46", DARK_WOOD, 2) + bands(24, (14, 36), STEEL, 5)
    body = shape("M-17 0Q-26-22-17-44H17Q26-22 17 0Q0 7-17 0Z", WOOD, 4, inside=hoops)
    return grounded(body + flat(ellipse(0, -44, 17, 6), CUT_WOOD), 3)


def crate():
    """A braced box."""
    bracing = line(rect(-16, -38, 32, 32) + "M-16-6L16-38", DARK_WOOD)
    return grounded(block(23, 44, SOIL, bracing), 3)


def lantern(colour=LAMPLIGHT):
    """A lit lantern that hangs from the origin."""
    glass = flat("M-15 12H15L11 42H-11Z", colour, 3, fill(ellipse(0, 28, 6, 9), WHITE))
    body = glass + shape("M-20 14L0-2L20 14Z", SLATE, 2, 3) + flat(rect(-13, 40, 26, 7, 3), SLATE)
    return halo(0, 26, 48, colour) + body.outlined(3)


def lamp_post(colour=LAMPLIGHT):
    """A lantern on a post."""
    return grounded(rod("M0 0V-56", SLATE, 5) + block(10, 10, SLATE), 2) + lantern(colour).at(0, -92, 0.85)


def flame(colour=LAVA):
    """A tongue of fire."""
    tongue = "M0 0C-26-2-20-26-10-34Q-8-26-4-26Q-8-42 4-54Q6-38 15-30C24-18 20 0 0 0Z"
    return halo(0, -22, 44, LAMPLIGHT) + flat(tongue, colour, 3, fill(tongue, LAMPLIGHT).at(0, 0, 0.58))


def brazier(stone):
    """A fire in a bowl on a pillar."""
    bowl = shape("M-23-50H23Q20-32 0-32Q-20-32-23-50Z", GOLD, 4)
    return flame().at(0, -46) + grounded(block(12, 38, stone) + block(18, 10, stone) + bowl, 3)


def cluster(colour):
    """Three crystals from one root."""
    shard = crystal(colour)
    shards = shard.at(-12, 2, 0.8, -30) + shard.at(13, 2, 0.7, 32) + shard.at(0, 4, 1.15)
    return halo(0, -28, 56, lighter(colour), 0.7) + shards.outlined(3)


def mine_cart(ore):
    """A cart heaped with ore."""
    heap = shape(puff(0, -48, 26, 13, 7, 2, 0.8), ore, 5) + sparkle(-8, -56, 9)
    tub = shape("M-36-46H36L28-10H-28Z", STORM, 5) + shape(rect(-40, -50, 80, 11, 4), STEEL, 3)
    return grounded(heap + tub + pair(gear(13, BRASS, 7, 2.5), 18, -8), 3.5)


def rails(path):
    """A mine track on the ground."""
    sleepers = line(path, DARK_WOOD, 9, dashes=(0.1, 24))
    track = line(path, INK, 7) + line(path, STEEL, 3)
    return group(sleepers.at(0, y) for y in range(-15, 16, 3)) + track.at(0, -8) + track.at(0, 8)


def treasure():
    """An open chest of gold."""
    lid = shape("M-34-34L-30-70Q0-80 30-70L34-34Z", WOOD, 3) + flat("M-25-36L-23-64H23L25-36Z", CRIMSON)
    coins = shape(puff(0, -42, 25, 12, 9, 2), GOLD, 4, 3)
    box = planks(36, 36, WOOD) + pair(block(6, 37, GOLD), 26) + flat(ellipse(0, -24, 7), GOLD)
    return grounded(lid + coins + box, 3.5) + sparkle(-22, -60, 10)


def banner(colour):
    """A tall standard with a gear on it."""
    cloth = shape("M-20-112H20V-48L0-60L-20-48Z", colour, 4, 3)
    cloth += fill(cog(12, 6, 0.3) + ellipse(0, 0, 4), GOLD).at(0, -88)
    pole = rod("M0 0V-120", GOLD, 4) + cloth + rod("M-23-112H23", GOLD, 4)
    pole += shape(ellipse(0, -126, 6), GOLD, 2)
    return shadow(3, 0, 20) + pole


def peak(half, height, colour, cap=NOTHING):
    """A faceted mountain; `cap` is painted on it, measured from its tip."""
    corners = ((-1, 0), (-0.66, 0.4), (-0.5, 0.44), (0, 1), (0.36, 0.62), (0.5, 0.6), (1, 0), (0, -0.06))
    ridge = ((0, 1), (0.14, 0.6), (0.02, 0.42), (0.3, -0.1), (1.2, -0.1), (1.2, 1))
    outline, shade = (polygon((x * half, -y * height) for x, y in points) for points in (corners, ridge))
    cracks = line(f"M{-half * 0.5} {-height * 0.44}l14 30l-10 24M{half * 0.5} {-height * 0.6}l-6 44l16 26",
                  darker(colour, 1.3))
    return shape(outline, colour, 3, 4, cracks + cap.at(0, -height) + fill(shade, INK, 0.2))


def glints(*entries, colour=WHITE):
    """Sparkles from (x, y, radius) entries."""
    return group(sparkle(x, y, radius, colour) for x, y, radius in entries)


def gull(x, y):
    """A distant bird."""
    return rod("M-17 0Q-8-11 0 2Q8-11 17 0", WHITE, 3.5).at(x, y)


def anchor():
    """An anchor that hangs from the origin."""
    iron = rod("M0 14V70M-18 26H18M-34 48Q-28 72 0 72Q28 72 34 48", STEEL, 8)
    iron += rod(ellipse(0, 6, 8), STEEL, 4)
    return iron + mirrored(flat("M24 52L38 34L45 56Z", STEEL))


def crab():
    """A crab with its claws up."""
    claw = rod("M14-8L28 0M16-16L28-28", RED, 3)
    claw += shape("M22-28Q16-46 28-46L30-36L38-42Q44-26 22-28Z", RED, 2, 3)
    return grounded(mirrored(claw) + shape(ellipse(0, -15, 21, 14), RED, 4) + eyes(0, -18, 7, 3), 2)

"""The ten chests, closed and open, from a plain crate to a king's treasure."""

from dataclasses import dataclass

from figures.nature import crystal
from figures.regalia import crown, horn, jewel, wing
from figures.resources import coin, gem
from kit.art import NOTHING, Art, group
from kit.ornaments import gear, rivet, sparkle
from kit.paint import fill, flat, halo, line, rod, shadow, shape
from kit.palette import BLUE, BRASS, BRIGHT_STEEL, COPPER, GEM, GLOW, GO, GOLD, INK, MAGE, PINE
from kit.palette import RED, ROCK, SEA, STEEL, WHITE, WOOD, darker
from kit.paths import cog, ellipse, rect
from kit.sprite import Sprite, centred
from kit.symmetry import mirrored

FLAT_LID = "M-64-2V-30Q-64-36-58-36H58Q64-36 64-30V-2Z"
DOMED_LID = "M-66-2C-70-44-52-54-36-54H36C52-54 70-44 66-2Z"
BEVELLED_LID = "M-66-2V-26L-50-50H50L66-26V-2Z"
PEAKED_LID = "M-66-2Q-70-42-40-48Q-14-50 0-63Q14-50 40-48Q70-42 66-2Z"
BOX = "M-62-4H62L56 50H-56Z"

PALE_WOOD = "#DD9C55"
IRON = "#66739B"
TEAL = "#1FA9B0"
OBSIDIAN = "#54406B"
IVORY = "#FFF6EA"
TREASURE_LIGHT = "#FFF3A0"

PLANKS = "M-70-38H70M-70-21H70M-70 18H70M-70 34H70"
LATTICE = "".join(f"M{x}-70l130 130M{x + 130}-70l-130 130" for x in range(-185, 70, 24))
SCALES = "".join(f"M{-80 + row % 2 * 8} {row * 12 - 58}" + "q8 13 16 0" * 10 for row in range(9))


@dataclass(frozen=True)
class Chest:
    """How one chest is made. `behind` stands behind the box and `crest` on top of the lid."""

    lid: str
    colour: str
    metal: str
    lock: Art
    pattern: str = PLANKS
    has_feet: bool = True
    stone: str = None
    behind: Art = NOTHING
    crest: Art = NOTHING


def keyhole_lock(plate, colour):
    """A lock plate with a keyhole."""
    return shape(plate, colour, 4) + fill(ellipse(0, -4, 6), INK) + line("M0 0V9", INK, 5.5)


def jewel_lock(colour, stone, corners=6):
    """A gear that holds a precious stone."""
    return shape(cog(27, 8, 0.2), colour, 4) + jewel(16, stone, corners)


def clock_lock():
    """A gear with a clock face."""
    face = flat(ellipse(0, 0, 17), WHITE) + line("M0-11V0L8 5", INK, 3.5)
    return shape(cog(28, 12, 0.16), GOLD, 4) + face


def designs():
    """The chests from the humblest to the grandest."""
    heater = "M-19-18H19V4Q17 18 0 25Q-17 18-19 4Z"
    handles = mirrored(rod("M60 12Q78 12 76 24Q74 34 58 32", STEEL, 3))
    works = gear(26, COPPER, 8).at(-56, -44) + gear(21, STEEL, 7).at(62, -38) + gear(25, GOLD, 9).at(14, -58)
    shards = mirrored(crystal(GEM).at(17, -42, 0.62, 30)) + crystal(GLOW).at(0, -42, 0.82)
    yield Chest(FLAT_LID, PALE_WOOD, WOOD, keyhole_lock(rect(-14, -16, 28, 33, 7), ROCK), has_feet=False)
    yield Chest(DOMED_LID, WOOD, BRASS, keyhole_lock(ellipse(0, 0, 20), BRASS), has_feet=False)
    yield Chest(BEVELLED_LID, IRON, STEEL, keyhole_lock(heater, STEEL), behind=handles)
    yield Chest(DOMED_LID, BLUE, BRIGHT_STEEL, keyhole_lock(cog(25, 8, 0.2), GOLD), behind=handles)
    yield Chest(BEVELLED_LID, RED, GOLD, keyhole_lock(cog(27, 8, 0.2), GOLD), LATTICE, stone=WHITE)
    yield Chest(PEAKED_LID, PINE, GOLD, jewel_lock(GOLD, GO), LATTICE, stone=GO)
    yield Chest(DOMED_LID, TEAL, BRASS, clock_lock(), stone=SEA, crest=works)
    yield Chest(PEAKED_LID, MAGE, BRIGHT_STEEL, jewel_lock(GOLD, GEM), LATTICE, stone=GLOW, crest=shards)
    spikes = group(flat("M-9 0L0-20L9 0Z", RED).at(x, y) for x, y in ((-18, -48), (18, -48), (0, -53)))
    horns = mirrored(horn().at(52, -38, 1.1, -8)) + spikes
    yield Chest(BEVELLED_LID, OBSIDIAN, GOLD, jewel_lock(COPPER, RED, 5), SCALES, stone=RED, crest=horns)
    wings = mirrored(wing(IVORY, 5).at(56, -2, 0.78, -16))
    royal_crown = crown(points=5).at(0, -54, 0.9)
    yield Chest(DOMED_LID, IVORY, GOLD, jewel_lock(GOLD, SEA), LATTICE, True, RED, wings, royal_crown)


def wall(chest, path, studs_y):
    """The lid or the box: patterned, and bound by two studded bands."""
    pattern = line(chest.pattern, darker(chest.colour, 1.4), 2.2)
    stud = jewel(7, chest.stone, 4) if chest.stone else rivet(0, 0, 3.5)
    band = shape(rect(-9.5, -70, 19, 130), chest.metal, 4, 3) + stud.at(0, studs_y)
    shine = line(f"M-24 {studs_y - 14}H2", WHITE, 4.5, 0.6) if studs_y < -24 else NOTHING
    return shape(path, chest.colour, 7, inside=pattern + shine + band.at(-41) + band.at(41))


def box(chest):
    """The lower half, with its feet and the rail that the lid rests on."""
    feet = mirrored(shape("M30 42H58L63 57H35Z", chest.metal, 3)) if chest.has_feet else NOTHING
    skirting = shape(rect(-60, 42, 120, 9, 4), chest.metal, 3, 3, side=0) if chest.has_feet else NOTHING
    rail = shape(rect(-70, -9, 140, 16, 6), chest.metal, 4)
    return feet + wall(chest, BOX, 26) + skirting + rail + chest.lock.at(0, 5)


def closed(chest):
    """A locked chest."""
    lid = wall(chest, chest.lid, -22 if chest.lid == FLAT_LID else -28)
    return (chest.behind + chest.crest + lid + box(chest)).outlined(3.5)


def opened(chest):
    """A chest with its lid thrown back and its treasure shining."""
    light = halo(0, 0, 74, GOLD, 1, 58) + halo(0, 0, 52, TREASURE_LIGHT, 1, 40)
    lining = flat(chest.lid, darker(chest.colour, 2), 3, light).at(0, -3, 0.84, stretch=0.96)
    lid = (chest.crest + shape(chest.lid, chest.metal, 3) + lining).at(0, -24, 0.92, stretch=0.92)
    hollow = flat("M-68-6L-58-26H58L68-6Z", darker(chest.colour, 3), 3.5)
    coins = ((-46, -11, -20), (46, -11, 30), (-16, -22, 10), (20, -24, -15), (-30, -10, 0), (30, -8, 0))
    heap = group(coin().at(x, y, 0.3, turn) for x, y, turn in coins)
    heap += gem().at(-30, -25, 0.3, -20) + gem(SEA).at(38, -24, 0.26, 25) + gem().at(2, -26, 0.4, 8)
    glints = sparkle(-38, -52, 9) + sparkle(30, -56, 7) + sparkle(52, -40, 5)
    return (chest.behind + lid + hollow + heap + box(chest)).outlined(3.5) + glints


def sprites():
    for level, chest in enumerate(designs(), 1):
        for suffix, draw in (("", closed), ("_open", opened)):
            art = (shadow(3, 54, 84, 13, 0.4) + draw(chest)).at(0, 40, 1.75)
            yield Sprite(f"chests/chest_{level:02}{suffix}", art, centred(360, 320))

"""Portraits of animals, machines and monsters."""

from figures.dragon import dragon_head
from figures.soldiers import BLACK_HAIR, BLUSH, MOUTH
from kit.art import group
from kit.ornaments import gear, rivet
from kit.paint import fill, flat, halo, line, rod, shape
from kit.palette import (
    BRASS, COPPER, CREAM, CUT_WOOD, DARK_WOOD, GEM, GLOW, GOLD, GRASS, INK, INSET, LEAF, MAGE, ORANGE, PANEL,
    PINE, RED, ROCK, SEA, SKIN, SOIL, STEEL, WHITE, WOOD,
)
from kit.paths import arc, ellipse, polar, rect
from kit.symmetry import mirrored, pair
from kit.tints import BLOSSOM, HOLLOW, LAMPLIGHT, SLATE, SLIME, SPONGE, SPRING, STORM
from sprites.avatars.features import (
    bare_head, bow_tie, brows, crown, ermine, eye, gaze, human_head, neckerchief, shoulders, snout,
)


def fox():
    """A sly fox."""
    ears = mirrored(
        shape("M14-46L58-88Q72-50 50-16Z", ORANGE, 4, inside=fill("M30-40L55-68Q60-46 48-26Z", HOLLOW))
    )
    cheeks = fill("M-80 8Q-30 0 0 22Q30 0 80 8V60H-80Z", CREAM)
    ruff = "M-52-14C-50-66 50-66 52-14L76 14L60 18L66 30Q30 52 0 52Q-30 52-66 30L-60 18L-76 14Z"
    face = shape(ruff, ORANGE, 5, inside=cheeks) + gaze(LEAF).at(0, -4)
    face += brows(9).at(0, -2) + snout().at(0, 3)
    return shoulders(DARK_WOOD) + neckerchief(LEAF).at(0, 4) + ears + face


def automaton():
    """A brass robot."""
    aerial = rod("M0-52V-76", STEEL, 5) + halo(0, -82, 24, LAMPLIGHT) + shape(ellipse(0, -82, 9), RED, 3)
    lamp = halo(0, 0, 20, GLOW) + fill(rect(-7, -11, 14, 22, 7), GLOW)
    visor = flat(rect(-42, -28, 84, 44, 18), INSET, 3.5, pair(lamp, 20, -6))
    grille = flat(rect(-24, 25, 48, 14, 6), CREAM, 3, line("M-12 22v20M0 22v20M12 22v20", INK, 2.5))
    casing = shape(rect(-54, -54, 108, 104, 26), BRASS, 7) + pair(rivet(0, -40, 4) + rivet(0, 32, 4), 38)
    chest = shoulders(STEEL, gear(18, COPPER, 7, 3).at(0, 78))
    return chest + aerial + pair(gear(24, STEEL), 56, -2) + casing + visor + grille


def cat():
    """A well-dressed tabby."""
    ears = mirrored(
        shape("M14-48L54-80Q66-46 52-18Z", ROCK, 4, inside=fill("M30-44L51-62Q56-44 48-28Z", BLOSSOM))
    )
    coat = line("M0-56V-30M-16-54L-13-34M16-54L13-34", SLATE, 6) + fill(ellipse(0, 34, 28, 22), WHITE)
    whiskers = mirrored(line("M36 22L76 14M36 30L74 36", INK, 2.5))
    face = bare_head(ROCK, coat).at(scale=1.12, stretch=0.9)
    face += pair(eye(GOLD), 24, 0, 1.2) + snout() + whiskers
    return shoulders(PANEL, flat("M-26 40H26L0 110Z", WHITE)) + ears + face + bow_tie(RED)


def owl():
    """A learned owl."""
    feathers = line("M-30 62q10 12 20 0q10 12 20 0q10 12 20 0M-20 78q10 12 20 0q10 12 20 0", SOIL)
    plumage = "M-58-10Q-62-46-70-76Q-44-70-30-56Q0-66 30-56Q44-70 70-76Q62-46 58-10Q66 52 0 52Q-66 52-58-10Z"
    disc = fill(ellipse(0, 0, 31, 36), CREAM) + eye(ORANGE).at(scale=1.5) + rod(ellipse(0, 0, 24), GOLD, 2.5)
    face = shape(plumage, WOOD, 6) + pair(disc, 27, -6) + shape("M-10 14Q0 4 10 14L0 38Z", ORANGE, 3, 3)
    return shoulders(DARK_WOOD, flat(ellipse(0, 80, 40, 44), CUT_WOOD, 3, feathers)) + face


def goblin():
    """A goblin with a plan."""
    ears = mirrored(
        shape("M46-18Q70-22 92-44Q92 10 48 22Z", GRASS, 4, inside=fill("M56-4L82-22Q76 4 56 10Z", LEAF))
    )
    tuft_of_hair = shape("M-20-46L-26-76L-10-64L0-90L10-64L26-76L20-46Z", MAGE, 4)
    tusks = mirrored(flat("M15 36L21 18L27 31Z", WHITE, 2.5))
    face = bare_head(GRASS) + gaze(RED) + brows(13, INK, 6) + line("M-30 27Q0 48 30 27", INK, 4) + tusks
    nose = shape("M-7 8Q-14 26 0 26Q14 26 7 8", GRASS, 3, 3)
    strap = line("M-44 46L30 104", GOLD, 9)
    return shoulders(DARK_WOOD, strap) + ears + rod(ellipse(74, 12, 7), GOLD, 3) + tuft_of_hair + face + nose


def frog_prince():
    """A frog who is sure that he is a prince."""
    lid = shape(ellipse(0, 0, 25), LEAF, 3) + eye(GOLD).at(scale=1.4)
    head = shape(ellipse(0, 10, 70, 46), LEAF, 6, inside=fill(ellipse(0, 52, 56, 26), SPRING))
    mouth = line("M-46 14Q0 46 46 14M-7 2v2M7 2v2", INK, 4) + mirrored(fill(ellipse(54, 8, 8, 6), BLUSH))
    return (
        shoulders(RED)
        + ermine().at(0, 6)
        + head
        + crown(GEM).at(4, -48, 0.8, 8)
        + pair(lid, 36, -28)
        + mouth
    )


def panda():
    """A panda with a sprig to chew."""
    patches = mirrored(fill(ellipse(0, 0, 17, 22), BLACK_HAIR).at(24, 1, turn=-24))
    leaf = shape("M0 0Q14-14 30-4Q16 8 0 0Z", PINE, 3, 2.5)
    sprig = rod("M10 34L62 26", SPRING, 4) + leaf.at(58, 26, turn=-44) + leaf.at(58, 26, turn=22)
    face = bare_head(WHITE, patches).at(scale=1.14, stretch=0.94) + pair(eye(), 25, 0, 0.8) + sprig + snout()
    robe = shoulders(RED, line("M-30 44L14 100M30 44L0 82", GOLD, 7))
    return robe + pair(shape(ellipse(0, 0, 22), BLACK_HAIR, 4), 46, -48) + face


def skeleton():
    """A skeleton in a top hat."""
    bone = "M-50-8C-50-66 50-66 50-8Q52 22 30 28V42Q28 52 0 52Q-28 52-30 42V28Q-52 22-50-8Z"
    socket = fill(ellipse(0, 0, 15, 16), INK) + halo(0, 1, 13, SLIME) + fill(ellipse(0, 1, 4.5), SLIME)
    teeth = line("M-28 36Q0 44 28 36M-16 32v14M-5 34v15M5 34v15M16 32v14", INK, 2.5)
    face = shape(bone, CREAM, 5) + pair(socket, 22, 0) + fill("M0 14L7 27H-7Z", INK) + teeth
    hat = shape("M-38 0L-44-52H44L38 0Z", PANEL, 4, inside=flat(rect(-50, -22, 100, 16), RED), side=12)
    hat += shape(rect(-64, -6, 128, 14, 7), PANEL, 3) + gear(13, GOLD, 6, 2.5).at(22, -16)
    return (
        shoulders(PANEL, flat("M-24 40H24L0 110Z", CREAM))
        + face
        + bow_tie(MAGE)
        + hat.at(-2, -38, turn=-7)
    )


def diver():
    """A face behind the glass of a diving helmet."""
    face = (human_head(SKIN) + gaze(SEA) + brows(-7) + flat(ellipse(0, 33, 6, 7), MOUTH)).at(0, -4, 0.8)
    glass = fill(ellipse(0, 0, 46), GLOW, 0.25) + line(arc(35, 200, 245), WHITE, 5)
    port = shape(ellipse(0, 0, 54), BRASS, 4) + flat(ellipse(0, 0, 42), INSET, 3.5, face + glass)
    port += group(rivet(*polar(48, angle), 3) for angle in range(0, 360, 45))
    valves = pair(shape(rect(-12, -20, 24, 40, 8), BRASS, 4), 68, -4)
    valves += shape(rect(-14, -86, 28, 20, 5), BRASS, 3)
    bubbles = line(ellipse(68, -66, 8) + ellipse(54, -88, 5) + ellipse(-70, -62, 6), WHITE)
    collar = shape(rect(-52, 48, 104, 24, 11), BRASS, 4)
    return (
        shoulders(STORM)
        + valves
        + collar
        + shape(ellipse(0, -6, 68), COPPER, 8)
        + port.at(0, -4)
        + bubbles
    )


def dragon():
    """The dragon of the roost."""
    belly = flat(ellipse(0, 84, 32, 48), SPONGE, 3, line("M-32 66H32M-32 80H32", SOIL))
    return shoulders(RED, belly) + dragon_head().at(0, -4, 1.1)

"""Portraits of people."""

from figures.nature import flower
from figures.soldiers import BLACK_HAIR, BLUSH
from kit.art import group
from kit.ornaments import gear, rivet
from kit.paint import fill, flat, halo, line, rod, shape
from kit.palette import (
    BLUE, BRASS, BRIGHT_STEEL, COPPER, CREAM, GEM, GLOW, GOLD, INK, INSET, LEAF, MAGE, ORANGE, PANEL, RED,
    SEA, SKIN, SOIL, STEEL, WHEAT, WHITE, darker,
)
from kit.paths import cog, ellipse, puff, rect, star
from kit.symmetry import mirrored, pair
from kit.tints import CHOCOLATE, CRIMSON, JADE, LAMPLIGHT, MIDNIGHT, PEARL, RUST, SANDSTONE, TURQUOISE
from sprites.avatars.features import (
    BROWN_SKIN, GINGER, PALE, TAN, bare_head, beard, braids, brows, crown, ermine, eye, fringe, gaze, goggles,
    grin, human_head, laugh, long_hair, moustache, neckerchief, shoulders, smile, wink,
)


def farmer():
    """A freckled girl in a straw hat."""
    freckles = mirrored(fill(ellipse(30, 19, 1.6) + ellipse(37, 22, 1.6) + ellipse(40, 16, 1.6), COPPER))
    dungarees = flat("M-36 40H-24V70H24V40H36V104H-36Z", BLUE) + rivet(-29, 76, 4) + rivet(29, 76, 4)
    hat = shape("M-86-22Q-60-58 0-58Q60-58 86-22Q0-48-86-22Z", WHEAT, 4)
    hat += shape(
        "M-42-46C-40-98 40-98 42-46Q0-56-42-46Z", WHEAT, 4, inside=line("M-46-50Q0-62 46-50", RED, 14)
    )
    face = human_head(SKIN, freckles) + gaze(LEAF, lashes=True) + laugh() + fringe(GINGER)
    return shoulders(CREAM, dungarees) + braids(GINGER, RED) + face + hat + flower().at(32, -58, 1.5)


def engineer():
    """An inventor with goggles pushed into her curls."""
    curls = shape(puff(0, -26, 66, 52, 13, 4), BLACK_HAIR, 7)
    hairline = fill(puff(0, -52, 54, 22, 10), BLACK_HAIR)
    earrings = pair(flat(cog(10, 6, 0.3) + ellipse(0, 0, 3), GOLD, 2.5), 56, 26)
    face = human_head(BROWN_SKIN, hairline) + wink() + laugh()
    return curls + shoulders(TURQUOISE) + neckerchief(RED) + face + earrings + goggles(-44)


def ranger():
    """An elf in a hood."""
    hood = shape("M0-88Q66-66 70 4Q72 50 30 60H-30Q-72 50-70 4Q-66-66 0-88Z", CHOCOLATE, 8)
    ears = mirrored(shape("M48-4L88-24Q78 18 48 20Z", TAN, 4, inside=line("M56 8L74-8", darker(TAN))))
    face = human_head(TAN) + ears + gaze(JADE) + brows(7) + smile() + fringe(BRIGHT_STEEL)
    peak = shape("M-62-14Q-56-66 0-84Q56-66 62-14Q40-46 0-52Q-40-46-62-14Z", RUST, 4)
    return shoulders(RUST) + hood + face + peak + gear(13, GOLD, 6, 2.5).at(0, 66)


def knight():
    """A young knight in the player's blue."""
    plume = shape("M0-64C4-104-56-108-78-62Q-62-70-58-60Q-40-74-16-56Z", BLUE, 6)
    crest = flat(rect(-10, -80, 20, 60), BLUE) + line("M-40-40Q-34-56-22-60", WHITE, 5)
    helmet = shape("M-58-20C-60-88 60-88 58-20Z", STEEL, 4, inside=crest, side=14)
    rim = shape("M-62-32Q0-44 62-32V14Q58 32 44 34V-16Q0-28-44-16V34Q-58 32-62 14Z", STEEL, 4)
    rim += rivet(-53, -18, 4) + rivet(53, -18, 4)
    armour = shoulders(BLUE) + pair(shape(ellipse(0, 0, 28, 24), STEEL, 5), 60, 76)
    armour += gear(14, GOLD, 6, 2.5).at(0, 72)
    return armour + plume + human_head(SKIN) + gaze(BLUE) + brows(7) + smile() + helmet + rim


def _pointed_hat(colour, band, badge):
    brim = shape("M-86-20Q-50-54 0-54Q50-54 86-20Q0-42-86-20Z", darker(colour, 0.5), 3)
    tip = "M-44-42Q-34-88 6-100Q48-106 70-70Q50-82 34-76Q40-60 44-42Q0-52-44-42Z"
    return brim + shape(tip, colour, 5, inside=line("M-46-47Q0-58 46-47", band, 14)) + badge.at(0, -56)


def wizard():
    """An old wizard."""
    face = human_head(SKIN) + gaze(SEA) + beard(WHITE, 92) + moustache(WHITE) + brows(-3, WHITE, 9)
    nose = shape(ellipse(0, 14, 9, 8), SKIN, 3, 3)
    return shoulders(MIDNIGHT) + face + nose + _pointed_hat(MIDNIGHT, GOLD, flat(star(15), LAMPLIGHT))


def shield_maiden():
    """A northern warrior, shouting."""
    paint = mirrored(line("M28 19H46M30 26H42", BLUE, 4))
    horns = mirrored(shape("M40-52Q66-54 66-90Q96-48 52-28Z", CREAM, 4))
    helmet = shape(
        "M-54-30C-54-88 54-88 54-30Z", STEEL, 4, inside=flat(rect(-7, -80, 14, 60), BRASS), side=12
    )
    helmet += shape("M-58-38Q0-48 58-38V-22Q0-32-58-22Z", BRASS, 3)
    helmet += group(rivet(x, -33, 3) for x in (-40, 0, 40))
    fur = shape(puff(0, 62, 66, 18, 12, 5), SOIL, 5)
    face = human_head(PALE, paint) + gaze(SEA, lashes=True) + brows(9, SOIL) + laugh()
    return shoulders(RED) + fur + braids(WHEAT, BLUE) + horns + face + helmet


def pirate():
    """A captain with an eye patch."""
    stubble = fill("M-56 14Q0 30 56 14V60H-56Z", BLACK_HAIR, 0.3)
    patch = line("M-46-28L54 12", INK, 4) + flat("M8-8H37Q38 17 22 17Q8 17 8-8Z", INK)
    sweep = "M-88-30Q-70-70-44-62Q0-112 44-62Q70-70 88-30"
    hat = shape(f"{sweep}Q0-40-88-30Z", PANEL, 5, inside=line(sweep, GOLD, 14))
    badge = line("M-16-66L16-44M16-66L-16-44", WHITE, 4)
    badge += flat(cog(12, 6, 0.3) + ellipse(0, 0, 4), WHITE, 2).at(0, -56)
    face = human_head(TAN, stubble + flat(rect(-60, -44, 120, 22), RED)) + eye().at(-22, 2) + patch + grin()
    shirt = flat("M-22 40H22L12 104H-12Z", CREAM) + mirrored(line("M28 44L18 104", GOLD, 5))
    return shoulders(CRIMSON, shirt) + face + rod(ellipse(-57, 26, 8), GOLD, 3) + hat + badge


def cook():
    """A contented cook."""
    hat = shape(puff(0, -68, 54, 20, 8, 3), WHITE, 7)
    hat += shape("M-46-58H46V-28Q0-38-46-28Z", WHITE, 3, inside=line("M-22-58v12M0-58v12M22-58v12", STEEL))
    content = mirrored(line("M12 4Q22-8 33 4", INK, 4.5)) + brows(-4, BLACK_HAIR)
    face = human_head(SKIN) + content + laugh().at(0, 4) + moustache(BLACK_HAIR)
    return shoulders(WHITE) + neckerchief(RED) + face + shape(ellipse(0, 14, 10, 8), BLUSH, 3, 3) + hat


def witch():
    """A young witch."""
    buckle = flat(rect(-11, -9, 22, 20, 3) + rect(-4, -3, 8, 8), GOLD, 2.5)
    face = human_head(PALE) + gaze(MAGE, lashes=True) + smile() + fill(ellipse(26, 30, 2), INK) + fringe(GEM)
    charm = flat(star(12), LAMPLIGHT).at(0, 70)
    return long_hair(GEM) + shoulders(PANEL, charm) + face + _pointed_hat(PANEL, ORANGE, buckle)


def miner():
    """A red-bearded miner with his lamp lit."""
    helmet = shape("M-54-28C-54-90 54-90 54-28Z", GOLD, 4, side=12)
    helmet += shape(rect(-66, -36, 132, 14, 7), GOLD, 4)
    lamp = halo(0, -54, 44, WHITE, 1) + shape(ellipse(0, -54, 18), STEEL, 3)
    lamp += flat(ellipse(0, -54, 11), WHITE)
    face = human_head(TAN) + gaze() + brows(5, GINGER, 8) + beard(GINGER, 88) + moustache(GINGER)
    return shoulders(JADE) + face + shape(ellipse(0, 15, 11, 9), BLUSH, 3, 3) + helmet + lamp


def aviator():
    """A pilot whose scarf streams in the wind."""
    cap = "M-60 30C-84-96 84-96 60 30Q52 42 44 30V-18Q0-34-44-18V30Q-52 42-60 30Z"
    scarf = shape("M30 46Q66 46 96 18L88 42L100 56Q66 70 30 62Z", WHITE, 4)
    scarf += shape(rect(-42, 42, 84, 24, 12), WHITE)
    face = human_head(BROWN_SKIN) + gaze() + brows(-2) + laugh()
    return shoulders(SANDSTONE) + scarf + face + shape(cap, CRIMSON, 5) + goggles(-44, SEA)


def prowler():
    """A masked fighter."""
    knot = shape("M48-34L84-62L82-40L94-24Z", GOLD, 3)
    slit = flat("M-44-12Q0-20 44-12Q50 22 0 16Q-50 22-44-12Z", TAN, 3, gaze() + brows(12, INK, 7).at(0, 5))
    band = flat("M-60-42Q0-52 60-42V-24Q0-34-60-24Z", GOLD) + line("M-18 30Q0 38 18 30", INSET)
    hilt = (rod("M0 0V-52", CREAM, 9) + rod("M-13-12H13", GOLD, 5)).at(-56, 46, turn=-30)
    wrap = line("M-30 44L20 100M30 44L0 78", INSET, 5)
    return hilt + knot + shoulders(PANEL, wrap) + bare_head(PANEL, band).at(0, -2, 1.1) + slit


def queen():
    """A queen in pearls."""
    lips = flat("M-11 31Q-4 25 0 28Q4 25 11 31Q0 43-11 31Z", CRIMSON, 2)
    pearls = group(flat(ellipse(x, 70 - x * x / 60, 5.5), PEARL, 2) for x in range(-30, 31, 10))
    face = human_head(TAN) + gaze(JADE, lashes=True) + lips + fringe(BLACK_HAIR)
    earrings = pair(flat("M0-8L7 2L0 12L-7 2Z", GLOW, 2.5), 55, 26)
    gown = shoulders(TURQUOISE, flat(ellipse(0, 46, 42, 36), TAN) + pearls)
    return long_hair(BLACK_HAIR) + gown + face + earrings + crown(SEA).at(0, -48, 0.95)


def king():
    """The king, with a monocle."""
    monocle = line("M37 10Q54 36 46 62", GOLD, 2.5) + rod(ellipse(22, 2, 16), GOLD, 2.5)
    face = human_head(SKIN) + gaze(BLUE) + brows(3, STEEL, 8)
    face += beard(BRIGHT_STEEL, 78) + moustache(BRIGHT_STEEL)
    cap = shape("M-44-40C-56-96 56-96 44-40Z", MAGE)
    return shoulders(MAGE) + ermine().at(0, 4, 1.1) + face + monocle + cap + crown(RED).at(0, -28, 1.3)

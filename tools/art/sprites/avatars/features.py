"""The parts of a portrait, seen from the front. The origin lies between the eyes; a head is 104 wide."""

from figures.soldiers import BLUSH, MOUTH
from kit.art import NOTHING, group
from kit.paint import fill, flat, line, shape
from kit.palette import BRASS, CREAM, DARK_WOOD, GLOW, GOLD, INK, WHITE, darker
from kit.paths import ellipse, puff, rect
from kit.symmetry import mirrored, pair
from kit.tints import CORAL

TAN = "#E5A06B"
BROWN_SKIN = "#A8683F"
PALE = "#FFE0C4"
GINGER = "#F07A2A"
SKULL = "M-52-8C-52-66 52-66 52-8C54 32 30 50 0 50C-30 50-54 32-52-8Z"


def shoulders(colour, trim=NOTHING):
    """The chest, which runs out of the picture."""
    return shape("M-76 100Q-74 48-24 42H24Q74 48 76 100Z", colour, 4, inside=trim, side=12)


def neckerchief(colour):
    """A cloth knotted round the neck."""
    return shape("M-36 42H36Q30 66 0 80Q-30 66-36 42Z", colour, 4)


def bow_tie(colour):
    """A bow under the chin."""
    return mirrored(shape("M0 64L25 52V78Z", colour, 3, 3)) + flat(ellipse(0, 65, 6), colour)


def bare_head(skin, markings=NOTHING):
    """A head without ears or features."""
    return shape(SKULL, skin, 6, inside=markings)


def human_head(skin, markings=NOTHING):
    """A head with ears, cheeks and a nose."""
    cheeks = mirrored(fill(ellipse(35, 21, 9, 5.5), BLUSH, 0.6))
    nose = line("M-4 16Q0 20 5 16", darker(skin, 1.8))
    return pair(shape(ellipse(0, 0, 10, 12), skin, 3), 53, 6) + bare_head(skin, cheeks + markings) + nose


def eye(iris=DARK_WOOD, lashes=False):
    """An open eye around the origin."""
    pupil = fill(ellipse(0, 1, 8, 9.5), iris) + fill(ellipse(0, 1, 5, 6.5), INK)
    pupil += fill(ellipse(-3, -3, 3), WHITE)
    lid = line("M-14-9L-10-5Q0-19 10-5L14-9", INK, 4) if lashes else NOTHING
    return flat(ellipse(0, 0, 11.5, 12.5), WHITE, 2.5, pupil) + lid


def gaze(iris=DARK_WOOD, lashes=False):
    """Both eyes open."""
    return pair(eye(iris, lashes), 22, 2)


def wink(iris=DARK_WOOD):
    """One eye open and one shut."""
    return eye(iris, lashes=True).at(-22, 2) + line("M12 5Q22-6 34 4", INK, 4.5)


def brows(slant, colour=INK, width=4.5):
    """Eyebrows that frown for a positive `slant` and wonder for a negative one."""
    return mirrored(line(f"M10 {slant / 2 - 15}Q22 -19 34 {-slant / 2 - 15}", colour, width))


def smile():
    """A closed, lopsided smile."""
    return line("M-12 30Q2 39 15 27", INK, 3.5)


def laugh():
    """An open mouth with teeth and tongue."""
    inside = fill(ellipse(0, 44, 11, 7), CORAL) + fill(rect(-20, 22, 40, 10), WHITE)
    return flat("M-17 26Q0 29 17 26Q15 43 0 43Q-15 43-17 26Z", MOUTH, 3, inside)


def grin():
    """Bared teeth, one of them gold."""
    teeth = fill(rect(4, 20, 9, 24), GOLD) + line("M-6 22v22M4 22v22M13 22v22", INK, 1.8)
    return flat("M-19 27Q2 31 22 23Q20 41 0 41Q-16 41-19 27Z", WHITE, 3, teeth)


def moustache(colour):
    """A handlebar moustache."""
    return mirrored(shape("M0 20Q14 12 26 24Q34 28 40 18Q42 38 20 36Q6 35 0 28Z", colour, 3, 3))


def beard(colour, length):
    """A full beard that ends `length` below the eyes."""
    path = f"M-52 6Q-40 26 0 20Q40 26 52 6Q62 54 30 {length - 16}L20 {length - 20}L0 {length}"
    strands = line(f"M-26 46l5 {length - 70}M26 46l-5 {length - 70}", darker(colour))
    mouth = flat("M-10 34H10Q8 46 0 46Q-8 46-10 34Z", MOUTH, 2.5)
    return (
        shape(f"{path}L-20 {length - 20}L-30 {length - 16}Q-62 54-52 6Z", colour, 6, inside=strands)
        + mouth
    )


def fringe(colour):
    """Hair parted over the forehead."""
    return shape("M-56 6C-70-80 70-80 56 6Q44-14 14-34Q-6-14-32-20Q-48-14-56 6Z", colour, 5)


def long_hair(colour):
    """Hair that falls behind the shoulders."""
    return shape("M-56-30C-50-76 50-76 56-30Q80 20 72 62Q0 84-72 62Q-80 20-56-30Z", darker(colour, 0.4), 6)


def braids(colour, ribbon):
    """Two plaits."""
    plait = group(shape(ellipse(58 + step * 2, 62 - step * 17, 12, 12), colour, 4, 3) for step in range(3))
    return mirrored(shape("M58 72L48 92H70Z", colour, 3, 3) + plait + flat(rect(49, 69, 19, 8, 4), ribbon))


def goggles(y, glass=GLOW):
    """Brass goggles on a strap."""
    lens = shape(ellipse(0, 0, 19), BRASS, 3)
    lens += flat(ellipse(0, 0, 12), glass, 2.5, line("M-7 3L3-7", WHITE, 4))
    return flat(rect(-55, y - 6, 110, 13, 5), DARK_WOOD) + pair(lens, 21, y)


def crown(jewel):
    """A crown that stands on the origin."""
    points = ((-46, -32), (-22, -38), (0, -44), (22, -38), (46, -32))
    gold = shape("M-38 0L-46-32L-30-18L-22-38L-11-20L0-44L11-20L22-38L30-18L46-32L38 0Q0-8-38 0Z", GOLD, 4)
    return (
        gold
        + group(flat(ellipse(x, y, 4.5), CREAM, 2.5) for x, y in points)
        + flat(ellipse(0, -15, 6), jewel)
    )


def ermine():
    """A royal fur collar."""
    spots = fill("".join(ellipse(x, y, 2.5, 5) for x, y in ((-54, 62), (-30, 68), (30, 68), (54, 62))), INK)
    return shape(puff(0, 58, 64, 17, 12, 2), WHITE, 4, inside=spots)


def snout():
    """An animal's nose and mouth."""
    return (
        line("M0 22V29M-13 30Q-6 38 0 29Q6 38 13 30")
        + flat("M-8 16Q0 13 8 16Q6 24 0 24Q-6 24-8 16Z", INK, 2)
    )

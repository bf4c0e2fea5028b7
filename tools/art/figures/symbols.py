"""The interface's symbols, each around the origin in a box of about 100."""

from figures.regalia import faceted_star
from figures.weapons import sword
from figures.widgets import gloss
from kit.art import NOTHING, group
from kit.paint import fill, flat, line, rod, shape
from kit.palette import BLUE, BRASS, BRIGHT_STEEL, CREAM, CUT_WOOD, GO, GOLD, INK, ORANGE, RED, SEA, STEEL
from kit.palette import WHITE, darker, lighter
from kit.paths import arc, cog, ellipse, rect, sector, star
from kit.symmetry import mirrored

HEART = "M0 40C-64-2-38-58 0-24C38-58 64-2 0 40Z"
HEART_RED = "#FF4468"
ARROW_UP = "M0-46L40-2H18V42H-18V-2H-40Z"


def heart():
    """A life."""
    return (shape(HEART, HEART_RED, 9) + gloss(-20, -15, 9)).outlined(5.5)


def lock():
    """A padlock."""
    shackle = rod("M-19-5V-19A19 19 0 0 1 19-19V-5", STEEL, 9)
    keyhole = fill(ellipse(0, 12, 8), INK) + line("M0 14V28", INK, 7)
    return (shackle + shape(rect(-33, -8, 66, 51, 12), GOLD, 7) + keyhole).outlined()


def clock():
    """A stopwatch."""
    face = flat(ellipse(0, 0, 30), WHITE, 3.5) + fill(sector(28, -90, 28), lighter(RED, 0.6))
    case = shape(rect(-10, -52, 20, 14, 4), BRASS, 3) + shape(ellipse(0, 0, 42), BRASS)
    return (case + face + line("M0-19V0L14 8", INK, 6)).outlined()


def crossed_swords():
    """The sign of battle."""
    return mirrored(sword(BRIGHT_STEEL).at(-22, 22, 1.05, 45)).outlined(3.5)


def reroll():
    """Two arrows that chase each other."""
    arrow = shape("M-40-6A41 41 0 0 1 23-34L32-44L40-9L4-12L12-21A24 24 0 0 0-23-6Z", WHITE, 3)
    return (arrow + arrow.at(turn=180)).outlined(4)


def tick(colour=GO):
    """The mark of something done."""
    return shape("M-44 4L-28-12L-12 5L28-38L45-22L-12 38Z", colour, 6).outlined(5)


def plus(colour):
    """A bold plus sign."""
    return shape("M-12-42H12V-12H42V12H12V42H-12V12H-42V-12H-12Z", colour, 5).outlined(5)


def cross(colour=RED):
    """The mark of something refused."""
    return plus(colour).at(turn=45)


def chevron():
    """A pointer to the right."""
    return shape("M-22-40L30 0L-22 40L-10 0Z", WHITE, 5).outlined(6)


def up_arrow(colour=GO):
    """A broad arrow that points up."""
    return shape(ARROW_UP, colour, 6, inside=line("M-22-12L-2-33", WHITE, 4, 0.7)).outlined(5)


def pencil():
    """The sign of editing."""
    return (
        flat("M-13 24L0 52L13 24Z", CUT_WOOD, 3.5, fill(rect(-10, 40, 20, 14), INK))
        + shape(rect(-13, -50, 26, 26, 8), HEART_RED, 3)
        + shape(rect(-13, -28, 26, 53), GOLD, 1, side=8)
        + flat(rect(-14, -34, 28, 9, 2), STEEL)
    ).at(turn=45).outlined()


def round_sign(colour, glyph):
    """A glossy disc that carries a glyph."""
    lit_half = fill(ellipse(0, -30, 52, 32), lighter(colour, 0.24))
    return (shape(ellipse(0, 0, 44), colour, 8, inside=lit_half, side=0) + glyph).outlined(3.5)


def exclamation():
    """A white mark of attention."""
    return flat("M-9-30H9L6 6H-6Z", WHITE, 4) + flat(ellipse(0, 20, 8), WHITE, 4)


def magnifier():
    """A magnifying glass."""
    glint = line(arc(17, 190, 260), WHITE, 5)
    lens = shape(ellipse(0, 0, 34), BRASS, 4) + shape(ellipse(0, 0, 25), lighter(SEA, 0.55), 5, 3) + glint
    return (shape(rect(28, -8, 46, 16, 7), RED, 4).at(turn=45) + lens).at(-12, -12).outlined()


def no_network():
    """Radio waves, struck out."""
    waves = group(rod(arc(radius, 225, 315), BRIGHT_STEEL, 9) for radius in (24, 45, 66))
    signal = (waves + shape(ellipse(0, 0, 9), BRIGHT_STEEL, 2)).at(-4, 28).outlined(2)
    return signal + round_sign(RED, cross(WHITE).at(scale=0.62)).at(28, 24, 0.5)


def experience():
    """A star in a blue rosette."""
    rosette = shape(star(50, 8, 0.78), SEA, 6) + flat(ellipse(0, 0, 30), darker(BLUE))
    return (rosette + faceted_star(26, WHITE)).outlined()


def playing_card(colour, face=NOTHING):
    """One upright card."""
    return shape(rect(-28, -38, 56, 76, 9), CREAM, 4) + flat(rect(-20, -30, 40, 58, 5), colour, 2.5) + face


def cards():
    """Two fanned cards."""
    emblem = flat(cog(15, 6, 0.3) + ellipse(0, 0, 4), GOLD, 2.5)
    return (playing_card(ORANGE).at(-16, 2, turn=-16) + playing_card(BLUE, emblem).at(14, turn=12)).outlined()


def medal(colour, ribbon_colour):
    """A blank medal, for the game to write a place on."""
    tail = mirrored(flat("M2 10H28V60L15 51L2 60Z", ribbon_colour).at(turn=-14))
    disc = shape(cog(43, 12, 0.13), colour, 4) + shape(ellipse(0, 0, 28), darker(colour, 0.6), 3, 2.5)
    return (tail + disc).outlined(4)

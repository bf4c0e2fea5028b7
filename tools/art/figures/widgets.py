"""The plates that the interface is built from, and the colours they come in."""

from kit.art import NOTHING
from kit.paint import fill, flat, line, shape
from kit.palette import BLUE, GO, GOLD, INK, MAGE, PANEL, RED, WHITE, darker, lighter
from kit.paths import ellipse, rect
from kit.sprite import Sprite

GREY = "#A3A6BC"
LAVENDER = "#716CC4"
COLOURS = {"green": GO, "gold": GOLD, "blue": BLUE, "red": RED, "purple": MAGE, "grey": GREY}

EDGE = 6
DROP = 8


def inner_rect(width, height, radius, inset=EDGE / 2):
    """A rounded rectangle that keeps a distance from the sides of a box at the origin."""
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, radius)


def sliced(name, art, width, height, borders):
    """A nine-sliced sprite of a box at the origin; one number stands for all four borders."""
    borders = borders if isinstance(borders, tuple) else (borders,) * 4
    return Sprite(name, art, (0, 0, width, height), slices=borders)


def drop_shadow(width, height, radius):
    """The hard shadow under a plate, which fills the lowest strip of its box."""
    return fill(rect(1, DROP, width - 2, height - DROP, radius + 2), INK, 0.3)


def gloss(x, y, size):
    """The oval glint on something polished."""
    return fill(ellipse(0, 0, size, size * 0.56), WHITE, 0.9).at(x, y, turn=-35)


def button(width, height, colour, radius=24, lip=12):
    """A raised button with a lighter top half and a dark lip."""
    face_height = height - DROP - lip - EDGE
    lit_half = fill(rect(0, 0, width, face_height / 2 + 3), lighter(colour, 0.26))
    streak = line(f"M{radius * 0.7 + 3} 12H{width - radius * 0.7 - 3}", lighter(colour, 0.65), 5)
    face = flat(inner_rect(width, face_height + EDGE, radius), colour, 0, lit_half + streak)
    body = flat(inner_rect(width, height - DROP, radius), darker(colour, 1.4), EDGE, face)
    return drop_shadow(width, height, radius) + body + gloss(radius * 0.8 + 3, radius * 0.85 + 5, radius / 3)


def panel(width, height, colour=PANEL, radius=26, inside=NOTHING):
    """A raised plate with a light top edge and a dark lip."""
    body = shape(inner_rect(width, height - DROP, radius), colour, 10, EDGE, inside, side=0, rim=7)
    return drop_shadow(width, height, radius) + body


def well(width, height, colour, radius=20, edge=5):
    """A sunken area, shaded under its top edge."""
    floor = fill(rect(0, edge + 5, width, height + radius, radius), colour)
    return flat(inner_rect(width, height, radius, edge / 2), darker(colour, 0.8), edge, floor)


def ribbon(width, height, colour):
    """An arched banner with folded tails, around the origin."""
    half, tip = width / 2, width / 2 + height * 0.62
    top, bottom = -height * 0.28, height * 0.68
    tail_path = f"M{half - 34} {top}H{tip}L{tip - height * 0.26} {height * 0.2}L{tip} {bottom}H{half - 34}Z"
    tail = shape(tail_path, darker(colour, 0.8), 8, EDGE, side=0, rim=6)
    fold = f"M{half - 34} {height * 0.3}H{half}V{height * 0.5}L{half - 34} {bottom}Z"
    tail += flat(fold, darker(colour, 3), 5)
    band = (
        f"M{-half} {-height * 0.44}Q0 {-height * 0.68} {half} {-height * 0.44}"
        f"V{height * 0.5}Q0 {height * 0.34} {-half} {height * 0.5}Z"
    )
    return tail + tail.at(flip=True) + shape(band, colour, 10, EDGE, side=0, rim=8)

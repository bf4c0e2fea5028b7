"""The gloved hand that shows the player where to tap and drag. Its origin is the fingertip."""

from kit.paint import fill, flat, line, linear, shape
from kit.palette import BLUE, GOLD, INK, WHITE, darker
from kit.paths import cog, ellipse, polygon, rect
from kit.sprite import Sprite

GLOVE = "#FBFCFF"


def hand(finger_length, turn):
    """A right hand that points up and to the left; the shorter the finger, the harder it presses."""
    tip = -finger_length
    outline = (
        f"M-17 34V{tip + 17}A17 17 0 0 1 17 {tip + 17}V-8C22-20 44-18 46-2C54-12 72-8 73 8C82 0 98 6 98 22"
        "V52C98 76 88 88 82 100H6C-6 84-30 70-46 42C-56 22-34 10-17 34Z"
    )
    creases = line("M17-8V20M46-2V24M73 8V30M-17 34V48", INK, 4.5)
    stitches = line("M26 50L28 74M46 50V74M66 50L64 74", darker(GLOVE), 4.5)
    cuff = shape(rect(-4, 94, 96, 32, 12), BLUE, 7, 4.5) + flat(cog(11, 6, 0.3), GOLD, 2.5).at(68, 110)
    glove = shape(outline, GLOVE, 7, 4.5, creases + stitches, side=9)
    return (glove + cuff).outlined(5).at(0, finger_length - 6).at(turn=turn)


def sprites():
    yield Sprite("hand/up", hand(70, -24))
    yield Sprite("hand/pressed", hand(50, -32).at(scale=0.95))
    ring = fill(ellipse(0, 0, 62), WHITE, 0.3) + line(ellipse(0, 0, 62), INK, 18, 0.55)
    yield Sprite("hand/ring", ring + line(ellipse(0, 0, 62), WHITE, 11))
    # It swells out of nothing towards the hand, so that it does not hide what the stroke began on.
    glow = linear((0, WHITE, 0), (0.35, WHITE, 0.3), (1, WHITE, 0.9), horizontal=True)
    streak = polygon([(0, 10), (240, 1), (240, 27), (0, 18)])
    yield Sprite("hand/trail", fill(streak, glow), box=(0, 0, 240, 28))

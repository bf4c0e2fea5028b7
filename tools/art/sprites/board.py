"""The boards' frames, and the layers of a cell below and above its picture."""

from figures import nature
from kit.art import group
from kit.ornaments import rivet
from kit.paint import fill, flat, line, radial, shape
from kit.palette import BRASS, CREAM, ENEMY, GOLD, INK, INSET, LOCKED, ORANGE, PLAYER, WHITE, darker
from kit.paths import rect
from kit.sprite import Sprite, centred
from sprites.cells import wilderness

TILE = 152
GRID = 780
ENEMY_SCALE = 0.582
BED = "#26404A"
LIP_SHADE = "#B3CCE0"
SHADE = "#0A4A50"
TILE_PATH = rect(-TILE / 2, -TILE / 2, TILE, TILE, 16)
TILE_FACE = rect(-TILE / 2, -TILE / 2, TILE, TILE - 8, 16)


def _frame(colour):
    """The rim around a grid, centred on the grid."""
    corner = shape("M-4 58V28Q-4-4 28-4H58V21H34Q21 21 21 34V58Z", BRASS, 3, 5)
    corner += rivet(9, 45, 4) + rivet(45, 9, 4)
    rim = (
        fill(rect(-16, 0, 824, 826, 36), INK, 0.35)
        + flat(rect(-22, -10, 824, 828, 34), darker(colour, 2), 7)
        + shape(rect(-22, -22, 824, 824, 34), colour, 5, 6, rim=7)
        + flat(rect(-3, -3, 786, 786, 18), BED, 4)
    )
    corners = group(corner.at(-412, -412).at(turn=turn) for turn in range(0, 360, 90))
    return rim.at(-GRID / 2, -GRID / 2) + corners


def _locked_tile(variant):
    colour = darker(LOCKED, 0.3 + 0.15 * (variant % 2))
    tuft = nature.tuft(darker(colour, 0.7))
    ground = shape(TILE_PATH, colour, 8, 0, side=0, rim=4)
    return ground + tuft.at(-52, -46, 0.8) + tuft.at(54, -40, 0.6) + wilderness(variant)


def _tile_face():
    """A nearly white face whose rim stays lighter than its middle under any tint."""
    face = fill(TILE_FACE, radial((0, WHITE, 1), (0.5, WHITE, 1), (1, darker(WHITE, 0.25), 1)))
    return face + line(rect(-74, -74, 148, 200, 14), WHITE, 5).clipped(TILE_FACE)


def _shutter():
    """Shade that gathers at a tile's edges, so that the picture in the middle keeps its colours."""
    return fill(TILE_PATH, radial((0, SHADE, 0.02), (0.55, SHADE, 0.05), (1, SHADE, 0.22)))


def _highlight():
    """A glowing frame with heavy corners."""
    bracket = "M-68-34V-54Q-68-68-54-68H-34"
    brackets = line(bracket, WHITE, 14).shared()
    glow = fill(TILE_PATH, radial((0, WHITE, 0.08), (0.65, WHITE, 0.12), (1, WHITE, 0.35)))
    glow += line(rect(-72, -72, 144, 144, 14), WHITE, 7)
    return glow + group(brackets.at(turn=turn) for turn in range(0, 360, 90))


def _aim():
    """A bold frame around a cell, with a pointer at the middle of each side."""
    frame = rect(-83, -83, 166, 166, 24)
    pointer = shape("M-21-108H21L0-74Z", ORANGE, 3, 5).shared()
    band = fill(TILE_PATH, WHITE, 0.3) + line(frame, INK, 27) + line(frame, ORANGE, 17)
    band += line(rect(-78, -78, 156, 156, 19), GOLD, 7)
    return band + group(pointer.at(turn=turn) for turn in range(0, 360, 90))


def _pill(width, colour):
    return flat(rect(-width / 2, -19, width, 38, 17), colour, 4)


def sprites():
    tile = centred(TILE)
    yield Sprite("board/frame_player", _frame(PLAYER))
    yield Sprite("board/frame_enemy", _frame(ENEMY).at(scale=ENEMY_SCALE))
    for variant in range(4):
        yield Sprite(f"board/tile_locked_{variant + 1}", _locked_tile(variant), tile)
    yield Sprite("board/tile_base", fill(TILE_PATH, LIP_SHADE), tile)
    yield Sprite("board/tile_face", _tile_face(), tile)
    yield Sprite("board/tile_white", fill(TILE_PATH, WHITE), tile)
    yield Sprite("board/shutter", _shutter(), tile)
    yield Sprite("board/highlight", _highlight(), centred(TILE + 4))
    yield Sprite("board/aim", _aim(), centred(232))
    yield Sprite("board/pill", _pill(62, INSET))
    yield Sprite("board/pill_wide", _pill(82, INSET))
    yield Sprite("board/pill_pale", _pill(82, CREAM))

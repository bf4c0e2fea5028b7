"""The frames of cards, avatars and chest slots."""

from figures.widgets import EDGE, LAVENDER, drop_shadow, inner_rect, panel, sliced
from kit.art import group
from kit.ornaments import rivet, sparkle
from kit.paint import fill, flat, halo, line, linear, shape
from kit.palette import BLUE, BRASS, CREAM, GO, GOLD, GRASS, INK, INSET, PANEL, SEA, WHITE
from kit.palette import darker, lighter, mix
from kit.paths import cog, ellipse, rect, sector
from kit.sprite import Sprite

CARD_WIDTH, CARD_HEIGHT = 262, 276
PICTURE = rect(14, 55, 234, 142, 14)
SLOT_WIDTH, SLOT_HEIGHT = 246, 250
EMPTY_SLOT = mix(PANEL, LAVENDER, 0.25)
SUNSHINE = "#FFFBC0"


def sunburst(radius, opacity):
    """Ten pale beams around the origin."""
    return fill("".join(sector(radius, angle, angle + 16) for angle in range(0, 360, 36)), WHITE, opacity)


def card_body():
    """The cream card under header and picture."""
    return drop_shadow(80, 96, 22) + shape(inner_rect(80, 88, 22), CREAM, 9, EDGE, side=0)


def card_face():
    """The header and picture area of a card in white and grey, to be tinted with the card's colour."""
    header = shape("M5 55V25Q5 5 25 5H237Q257 5 257 25V55Z", "#F4F4F4", 7, 4, side=0)
    return fill(PICTURE, WHITE) + header


def card_light(ground):
    """Lies over the tinted picture area: pales it to a sky with beams, above a patch of ground."""
    sky = fill(PICTURE, linear((0, WHITE, 0.68), (1, WHITE, 0.3))) + sunburst(170, 0.28).at(131, 136)
    land = shape(ellipse(131, 218, 170, 54), ground, 2, 0, rim=5, side=0)
    return (sky + land).clipped(PICTURE) + line(PICTURE, INK, 3.5)


def tile_frame():
    """A cream frame around an open middle, through which a menu card's colour shows."""
    opening = rect(14, 14, 68, 64, 14)
    lip = fill("M0 70Q0 86 24 86H72Q96 86 96 70V96H0Z", darker(CREAM))
    frame = flat(inner_rect(96, 96, 22) + opening, CREAM, 0, lip)
    return frame + line(opening, INK, 4) + line(inner_rect(96, 96, 22), INK, EDGE)


def avatar_frame(colour):
    """A metal frame, open in the middle."""
    frame = shape(inner_rect(224, 224, 46, 4) + rect(27, 27, 170, 170, 30), colour, 6, 8, rim=8)
    return frame + group(rivet(x, y, 5.5) for x in (26, 198) for y in (26, 198))


def empty_slot():
    """A dashed hollow with the ghost of a chest."""
    area = inner_rect(SLOT_WIDTH, SLOT_HEIGHT - 8, 28)
    ghost = fill("M-56-4C-58-40-44-46-30-46H30C44-46 58-40 56-4ZM-54 4H54L49 44H-49Z", darker(EMPTY_SLOT))
    ghost += fill(cog(20, 8, 0.2), LAVENDER, 0.8)
    return (
        flat(area, EMPTY_SLOT, EDGE, fill(rect(0, 0, SLOT_WIDTH, 18), INK, 0.25))
        + line(rect(19, 26, 208, 196, 18), LAVENDER, 4, dashes=(14, 13.05))
        + ghost.at(123, 104)
    )


def lit_slot(colour):
    """A bright plate with a glow for a chest to stand in."""
    light = sunburst(190, 0.14).at(123, 104) + halo(123, 104, 118, SUNSHINE, 0.9)
    return panel(SLOT_WIDTH, SLOT_HEIGHT, colour, 28, light)


def sprites():
    yield sliced("ui/card", card_body(), 80, 96, (30, 32, 30, 44))
    yield Sprite("ui/card_face", card_face(), (0, 0, CARD_WIDTH, CARD_HEIGHT))
    for name, ground in (("grass", GRASS), ("sea", SEA)):
        yield Sprite(f"ui/card_light_{name}", card_light(ground), (0, 0, CARD_WIDTH, CARD_HEIGHT))
    selection = inner_rect(96, 96, 30, 10)
    glow = line(selection, GOLD, 20, 0.35) + line(selection, GOLD, 12)
    glow += line(selection, lighter(GOLD, 0.9), 4)
    yield sliced("ui/selection", glow, 96, 96, 44)
    yield sliced("ui/tile_frame", tile_frame(), 96, 96, 34)
    tile_light = sunburst(200, 0.2).clipped(rect(-110, -130, 220, 260)) + halo(0, 0, 110, opacity=0.75)
    yield Sprite("ui/tile_light", tile_light, (-110, -130, 220, 260))
    for name, colour in (("avatar_frame", BRASS), ("avatar_frame_green", GO)):
        yield Sprite(f"ui/{name}", avatar_frame(colour), (0, 0, 224, 224))
    bust = fill(ellipse(100, 80, 38), EMPTY_SLOT) + fill(ellipse(100, 196, 70), EMPTY_SLOT)
    yield Sprite("ui/avatar_unknown", flat(rect(0, 0, 200, 200, 36), INSET, 0, bust), (0, 0, 200, 200))
    ready = lit_slot(GO) + sparkle(34, 52, 15) + sparkle(214, 36, 11)
    for name, slot in (("empty", empty_slot()), ("ready", ready), ("timer", lit_slot(BLUE))):
        yield Sprite(f"ui/slot_{name}", slot, (0, 0, SLOT_WIDTH, SLOT_HEIGHT))

"""The harvester dials in their moving parts. The opponent's is a plain one, drawn for the small board."""

from kit.art import group
from kit.ornaments import gear, rivet
from kit.paint import fill, flat, line, shape
from kit.palette import BRASS, COPPER, CREAM, ENEMY, GOLD, INK, PLAYER, STEEL, WHITE, lighter
from kit.paths import arc, cog, ellipse, polar, rect
from kit.sprite import Sprite, centred
from sprites.board import ENEMY_SCALE

RADIUS = 184
PEWTER = "#C9B9A6"
GLEAM = "#FFF6C8"
RUBBER = "#5C4252"
TRACK_WIDTH = 24
TRACK_REPEAT = 40


def _ring(metal):
    spokes = "M-175 0H175M0-175V175"
    band = ellipse(0, 0, RADIUS + 11) + ellipse(0, 0, RADIUS - 11)
    return line(spokes, INK, 12) + line(spokes, metal, 5) + shape(band, metal, 5, 5)


def _drop_shadow():
    return line(ellipse(5, 9, RADIUS), INK, 30, 0.28)


def _player_ring():
    teeth = flat(cog(RADIUS + 23, 36, 0.065) + ellipse(0, 0, RADIUS), COPPER, 4)
    rivets = group(rivet(*polar(RADIUS, 30 * index + 15), 4.5) for index in range(12))
    return _drop_shadow() + teeth + _ring(BRASS) + line(arc(RADIUS, 205, 245), GLEAM, 6) + rivets


def _hand(colour):
    """The hand pointing up. It is light, so that a tint colours it and taking the tint away flashes it."""
    outline = "M-10 0V-46H-24L0-86L24-46H10V0Z"
    return flat(outline, colour, 4, fill("M2-90H30V0H2Z", INK, 0.16)).outlined()


def _hub(metal, jewel):
    stone = flat(ellipse(0, 0, 9), jewel) + fill(ellipse(-2.5, -3, 2.5), lighter(jewel, 0.8))
    return (shape(ellipse(0, 0, 20), metal, 4) + stone).outlined(4)


def _track():
    """A length of belt that repeats from top to bottom."""
    belt = flat(rect(-10, -TRACK_REPEAT, 20, 2 * TRACK_REPEAT), RUBBER, 4)
    return belt + group(line("M-5 3L0-3L5 3", GOLD, 3.5).at(0, y) for y in (-10, 10))


def sprites():
    yield Sprite("dial/ring", _player_ring())
    yield Sprite("dial/gear_gold", gear(40, GOLD, 9).outlined())
    yield Sprite("dial/gear_steel", gear(34, STEEL, 8).outlined())
    yield Sprite("dial/hand", _hand(WHITE))
    yield Sprite("dial/hub", _hub(GOLD, PLAYER))
    yield Sprite("dial/track", _track(), centred(TRACK_WIDTH, TRACK_REPEAT))
    block = shape(rect(-17, -17, 34, 34, 9), BRASS, 4) + flat(ellipse(0, 0, 7), CREAM)
    yield Sprite("dial/track_end", block.outlined(4))
    yield Sprite("dial/enemy_ring", (_drop_shadow() + _ring(PEWTER)).at(scale=ENEMY_SCALE))
    yield Sprite("dial/enemy_hand", _hand(CREAM).at(scale=ENEMY_SCALE * 1.1))
    yield Sprite("dial/enemy_hub", _hub(PEWTER, ENEMY).at(scale=ENEMY_SCALE * 1.1))
